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
#include <vector>

#include "controls/die.h"
#include "controls/radio_group.h"
#include "platform/event_boundary.h"
#include "quiz_round.h"
#include "quiz_state.h"
#include "review_controls.h"

namespace quiz {

class QuizPage : public QWidget {
  Q_OBJECT

 public:
  // The die's creation seeds the quiz's one generator.
  QuizPage(QWidget* parent, platform::EventBoundary& boundary, QuizState& state, uint64_t seed);

  void onNewRound();
  // Shows a drawn round: steps 4 to 11 of a new round, the same for every way of drawing.
  // A review round (of the missed words or of the day's schedule) leaves the score line to
  // the rounds of "Nova Demando": its answer counts in the review tally instead.
  enum class Round { New, Review };
  void showRound(const QuizRound& round, Round kind = Round::New);
  void onAnswerChosen();
  void onResetScore();
  // The Esperanto word the round asks about; empty before the first round.
  const std::string& roundWord() const { return roundWord_; }
  // The texts that follow the window's text-size keys: the question, options and reveals.
  std::vector<QWidget*> textViews() const {
    std::vector<QWidget*> views{prompt};
    views.insert(views.end(), options.begin(), options.end());
    views.insert(views.end(), reveals.begin(), reveals.end());
    return views;
  }
  // The score line read as one sentence: "Jen viaj rezultoj 1 en 2 (50.0 %)".
  QString scoreSentence() const;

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
  // Draws the round of the die and "Nova Demando"; the whole dictionary when unset.
  void setRoundDraw(std::function<QuizRound(QuizRandom&)> draw) { roundDraw_ = std::move(draw); }
  // A card that asks the Portuguese: the prompt shows it, the written answer replaces the
  // five options until the next round of five.
  void showWrittenRound(const std::string& question);
  // "Ripetu miajn erarojn": how many mistakes are left to review, and what the button says.
  void showReviewOffer(int64_t left, const QString& hint);
  // Whether "Ripetu miajn erarojn" has mistakes to offer now.
  bool reviewOffered() const { return reviewButton->isEnabled(); }
  // A control a feature adds beside the question, in the tab order after the review button.
  void joinQuestionRow(QWidget* control) { QWidget::setTabOrder(reviewButton, control); }
  // The key filter of the field the learner writes a review answer in.
  void setOnKeyPress(controls::KeyPressHandler handler);
  // After a written answer: the focus on the next due card's button, or else on the die.
  void focusNext();
  // The review answers of this run, apart from the score line: "Ripeto: 2 el 3 ĝustaj".
  QString reviewSentence() const;
  // Tells the learner, in the tally's place and to a screen reader, that no mistake is left.
  void tellReviewDone(const QString& told);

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
  QPushButton* reviewButton;
  QLabel* reviewScore;  // the review tally, shown from the first review answer
  ReviewControls* reviewControls;

 signals:
  // The die or "Nova Demando" drew a round, now shown.
  void roundDrawn(const quiz::QuizRound& round);
  // An answer was chosen and scored; true when right.
  void answerChosen(bool right);
  void reviewAsked();

 protected:
  // The keys 1 to 5 answer at once, from wherever the focus is on the page.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Option rows: the answer item, the translation, and under it the reveal line.
  void buildOptionRows(const QFont& course, const QFont& bold);
  void buildScoreLine(const QFont& bold);
  // Each answer item is named by its number and its option, for a screen reader.
  void nameAnswers();
  // The score line's first part carries the whole line as its accessible name.
  void nameScore();
  QLabel* scoreHead_ = nullptr;
  platform::EventBoundary& boundary_;
  QuizState& state_;
  std::unique_ptr<QuizRandom> random_;
  std::string roundWord_;
  std::function<QuizRound(QuizRandom&)> roundDraw_;
  Round round_ = Round::New;
  int reviewAsked_ = 0;
  int reviewRight_ = 0;
};

}  // namespace quiz
