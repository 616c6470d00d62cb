#pragma once
// The "Ekzercoj" tab: lesson and set selectors, a reading view, and the question drill
// whose answer stays white on white until revealed.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/reading_places.h"
#include "drill_answer.h"
#include "exercise_state.h"
#include "platform/event_boundary.h"
#include "platform/platform.h"
#include "text/data_file.h"

namespace exercises {

// A property of a set selector button: "opened", "done" (a drill with every answer
// revealed), or empty, shown in the number's colour.
inline constexpr const char* kSetMarkProperty = "progressMark";

class ExercisesPage : public QWidget {
  Q_OBJECT

 public:
  enum class SetMark { None, Opened, Done };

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

  // The lesson the lesson selector shows (1-12), 0 when it shows none.
  int shownLesson() const;
  // The marks of the ten sets of the lesson shown.
  void showSetMarks(const std::vector<SetMark>& marks);
  controls::ReadingPlaces readingPlaces() const { return {{readingView}, {questionField}}; }
  // The drill's answer, to be read only once revealed.
  QLineEdit* answerPlace() const { return answerField; }
  // The drill's answer to the question shown, as course text.
  std::string shownAnswer() const;
  // The key filter of the field the learner writes an answer in.
  void setOnKeyPress(controls::KeyPressHandler handler) {
    drillAnswer->field->setOnKeyPress(std::move(handler));
  }
  // The views whose text follows the window's text-size keys.
  std::vector<QWidget*> textViews() const { return {readingView, questionField, answerField}; }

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
  // The learner's written answer under the drill.
  std::unique_ptr<DrillAnswer> drillAnswer;
  // "Diktaĵo": a round of sentences heard and written (exercises_dictation.cpp).
  QPushButton* dictationButton;
  void onDictation();
  bool inDictation() const { return dictation_.has_value(); }
  // Reads course text aloud, slowly when asked; set by the window where there is speech.
  std::function<void(const std::string& course, bool slowly)> sayAloud;
  // Why nothing can be heard (course text), empty while sound works.
  std::function<std::string()> soundMissing;

 signals:
  // A set has been shown: one the learner chose, or the one the create handler loaded once
  // the page is first seen. `found` when the set had any block; `drillQuestions` the
  // questions of its drill, 0 for a reading.
  void setShown(int lesson, int set, bool found, int drillQuestions);
  // The drill's answer to question `number` has been revealed.
  void answerShown(int number);
  // The lesson selector shows another lesson, or none.
  void lessonShown();
  // The learner's answer to a drill question of set `setKey` ("*0102"), checked or graded
  // before the answer was shown; once per question shown.
  void answerGraded(const std::string& setKey, const std::string& question, Grade grade);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void announceSet(const std::vector<ExerciseBlock>& blocks);
  struct Dictation {
    int lesson = 0;
    std::vector<std::string> sentences;  // in the order they are read out
    size_t next = 0;                     // also the number of the sentence on view
    std::string sentence;                // the one being written
  };
  void buildDictationButton(QWidget* panel);
  void nextDictation();
  void sayDictation(bool slowly);
  void endDictation();
  void tellNoSound(const std::string& why);
  void showQuestion();
  // A new answer in the answer field, hidden until shown, and for the learner to write.
  void askHidden(const std::string& answer);
  void setAnswerColor(const QColor& c);

  platform::EventBoundary& boundary_;
  platform::Platform& platform_;
  ExerciseState& state_;
  text::DataFile& dataFile_;
  // What the create handler showed, until the page is first seen or a set is chosen.
  std::optional<std::vector<ExerciseBlock>> startUpUnseen_;
  std::optional<Dictation> dictation_;
};

}  // namespace exercises
