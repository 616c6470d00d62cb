#pragma once
// What the learner sees of the progress: "Daŭrigu" on the lesson tab, the marks of what is
// done in the lesson and set selectors, and "Ripetu miajn erarojn" on the quiz tab. It
// listens to the pages' own handlers and records what they showed; the pages know nothing
// of the store.
#include <QIcon>
#include <QPushButton>
#include <memory>
#include <optional>

#include "platform/event_boundary.h"
#include "platform/platform.h"
#include "progress/progress_store.h"
#include "progress/reading_place.h"

namespace lessons {
class LessonsPage;
struct LessonState;
}  // namespace lessons
namespace exercises {
class ExercisesPage;
struct ExerciseState;
}  // namespace exercises
namespace quiz {
class QuizPage;
struct QuizRound;
}  // namespace quiz

namespace app {

// Item data of a lesson selector entry whose every page was seen (which also shows a tick);
// a property of a set selector button: "opened", "done" (a drill with every answer
// revealed), or empty, shown in the number's colour.
inline constexpr int kLessonDoneRole = Qt::UserRole + 1;
inline constexpr const char* kSetMarkProperty = "progressMark";

class ProgressView {
 public:
  // Without services the program runs without the store: the new controls stay disabled.
  ProgressView(platform::Platform& platform, platform::EventBoundary& boundary,
               std::optional<progress::StoreServices> services, QObject* owner);
  ~ProgressView();

  void attachLessons(lessons::LessonsPage* page, lessons::LessonState& state);
  void attachExercises(exercises::ExercisesPage* page, exercises::ExerciseState& state);
  void attachQuiz(quiz::QuizPage* page);

  // The store, opened at the first page that needs it; null when the run goes without.
  progress::ProgressStore* store();

  // "Daŭrigu" and "Ripetu miajn erarojn" once their pages exist.
  QPushButton* continueButton = nullptr;
  QPushButton* reviewButton = nullptr;

  void onContinue();
  void onReview();

 private:
  // The round's question is the quiz page's round word, which every round shown sets.
  struct Asked {
    int line = 0;
    bool review = false;
  };
  void roundStarted(const quiz::QuizRound& round, bool review);
  void tell();
  void showContinue();
  void showLessonMarks();
  void showSetMarks();
  void showReview();

  platform::Platform& platform_;
  platform::EventBoundary& boundary_;
  std::optional<progress::StoreServices> services_;
  QObject* owner_;
  std::unique_ptr<progress::ProgressStore> store_;
  lessons::LessonsPage* lessons_ = nullptr;
  lessons::LessonState* lessonState_ = nullptr;
  exercises::ExercisesPage* exercises_ = nullptr;
  exercises::ExerciseState* exerciseState_ = nullptr;
  quiz::QuizPage* quiz_ = nullptr;
  progress::DrillReveals reveals_;
  std::optional<std::pair<int, int>> drill_;  // lesson and set of the drill shown
  Asked asked_;
  QIcon doneIcon_;
};

}  // namespace app
