#pragma once
// The "Ekzercoj" tab: lesson and set selectors, a reading view, and the question drill
// whose answer stays white on white until revealed.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "exercise_state.h"
#include "platform/event_boundary.h"
#include "platform/platform.h"
#include "text/data_file.h"

namespace exercises {

class ExercisesPage : public QWidget {
 public:
  ExercisesPage(QWidget* parent, platform::EventBoundary& boundary, platform::Platform& platform,
                ExerciseState& state, text::DataFile& dataFile);

  void onSetChosen();
  void onLessonChosen();

  // What the create handler did to this page, recorded while the page may not exist yet.
  struct StartUp {
    bool lessonChosen = false;                         // "Leciono 1"
    bool setChosen = false;                            // set 1, whose handler loaded "*0101"
    std::optional<std::vector<ExerciseBlock>> blocks;  // what that load read
  };
  // Shows what the create handler left, as it would have shown it; runs no handler.
  void applyStartUp(const StartUp& startUp);
  void onNextQuestion();
  void onShowAnswer();

  // Shows blocks loaded by loadExerciseSet: titles, reading text, or the drill's question.
  void showExerciseBlocks(const std::vector<ExerciseBlock>& blocks);

  bool answerRevealed() const;
  std::vector<QWidget*> drillControls() const;

  // Runs once a set the learner chose has been shown (with the blocks it found), and once
  // the drill's answer has been revealed.
  std::function<void(const std::vector<ExerciseBlock>& blocks)> onSetShown;
  std::function<void()> onAnswerShown;

  controls::ComboBox* lessonSelector;
  controls::RadioGroup* setSelector;
  QLabel* setHeading;
  controls::LineView* readingView;
  QLineEdit* questionField;
  QLineEdit* answerField;
  QLabel* questionNumber;
  QPushButton* nextButton;
  QPushButton* answerButton;
  QLabel* questionCaption;
  QLabel* answerCaption;

 private:
  void showQuestion();
  void setAnswerColor(const QColor& c);

  platform::EventBoundary& boundary_;
  platform::Platform& platform_;
  ExerciseState& state_;
  text::DataFile& dataFile_;
};

}  // namespace exercises
