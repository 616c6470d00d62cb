#pragma once
// The "Vortara Ludo" tab: the die starts a round of five options, the answer group
// scores it, and the score line keeps the running percentage.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "controls/die.h"
#include "controls/radio_group.h"
#include "platform/event_boundary.h"
#include "quiz_round.h"
#include "quiz_state.h"

namespace quiz {

class QuizPage : public QWidget {
 public:
  // The die's creation seeds the quiz's one generator.
  QuizPage(QWidget* parent, platform::EventBoundary& boundary, QuizState& state, uint64_t seed);

  void onNewRound();
  // Shows a drawn round: steps 4 to 11 of a new round, the same for every way of drawing.
  void showRound(const QuizRound& round);
  // Runs once a new round has been shown, and once an answer was scored (true when right).
  std::function<void(const QuizRound& round)> onRoundShown;
  std::function<void(bool right)> onAnswered;
  void onAnswerChosen();
  void onResetScore();
  // The Esperanto word the round asks about; empty before the first round.
  const std::string& roundWord() const { return roundWord_; }

  // What the create handler did to this page, recorded while the page may not exist yet.
  struct StartUp {
    bool answersDisabled = false;  // the answer group disabled
  };
  // Shows what the create handler left, as it would have shown it; runs no handler.
  void applyStartUp(const StartUp& startUp) {
    if (startUp.answersDisabled) answerGroup->setEnabled(false);
  }
  // The die and the rounds draw from here; tests put in draws they choose.
  void setRandomSource(std::unique_ptr<QuizRandom> random) { random_ = std::move(random); }
  QuizRandom& randomSource() { return *random_; }

  controls::Die* die;
  QPushButton* newQuestionButton;
  QLabel* prompt;
  std::array<QLabel*, kSlots> options;  // Label4, Label5, Label118, Label119, Label120
  std::array<QLabel*, kSlots> reveals;  // Label121 .. Label125
  controls::RadioGroup* answerGroup;
  QFrame* wrongSign;  // "Ne ĝuste!"
  QFrame* rightSign;  // "Tre bone!"
  QLabel* rightCount;
  QLabel* roundCount;
  QLabel* percentage;
  QPushButton* resetButton;
  QPlainTextEdit* hiddenMemo;

 private:
  // Option rows: the answer item, the translation, and under it the reveal line.
  void buildOptionRows(const QFont& course, const QFont& bold);
  void buildScoreLine(const QFont& bold);
  platform::EventBoundary& boundary_;
  QuizState& state_;
  std::unique_ptr<QuizRandom> random_;
  std::string roundWord_;
};

}  // namespace quiz
