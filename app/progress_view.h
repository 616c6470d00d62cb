#pragma once
// What the learner sees of the progress: "Daŭrigu" on the lesson tab, the marks of what is
// done in the lesson and set selectors, and "Ripetu miajn erarojn" on the quiz tab. It
// listens to the pages' signals, records what they showed, and hands each page what it is
// to show; the pages know nothing of the store.
#include <memory>
#include <optional>
#include <string>

#include "platform/event_boundary.h"
#include "platform/platform.h"
#include "progress/progress_store.h"
#include "progress/reading_place.h"
#include "review_view.h"
#include "text/word_key.h"

class QObject;

namespace lessons {
class LessonsPage;
}  // namespace lessons
namespace exercises {
class ExercisesPage;
enum class Grade;
}  // namespace exercises
namespace quiz {
class QuizPage;
struct QuizRound;
}  // namespace quiz

namespace app {

class ProgressView {
 public:
  // Without services the program runs without the store: the new controls stay disabled.
  ProgressView(platform::Platform& platform, platform::EventBoundary& boundary,
               std::optional<progress::StoreServices> services, QObject* owner);
  ~ProgressView();

  void attachLessons(lessons::LessonsPage* page);
  void attachExercises(exercises::ExercisesPage* page);
  void attachQuiz(quiz::QuizPage* page);

  // The store, opened at the first page that needs it; null when the run goes without.
  progress::ProgressStore* store();
  // The spaced review on the quiz tab, once that tab exists.
  ReviewView* review() { return review_.get(); }
  // The store's time, seconds since 1970: the system clock unless the services give one.
  int64_t now() const;
  // Every mark and button shown anew, after the whole store changed under them (a new
  // start, or a copy taken back).
  void showAll();

 private:
  // The word the round shown asks, as the dictionary holds it.
  struct Asked {
    text::WordKey word;
    bool review = false;
  };
  void onPageShown(const std::string& pageKey);
  void onContinue();
  void onSetShown(int lesson, int set, bool found, int drillQuestions);
  void onAnswerShown(int number);
  void onAnswerGraded(const std::string& setKey, const std::string& question,
                      exercises::Grade grade);
  void onAnswerChosen(bool right);
  void onReview();
  void roundStarted(const text::WordKey& asked, bool review);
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
  exercises::ExercisesPage* exercises_ = nullptr;
  quiz::QuizPage* quiz_ = nullptr;
  progress::DrillReveals reveals_;
  std::optional<std::pair<int, int>> drill_;  // lesson and set of the drill shown
  Asked asked_;
  std::function<int64_t()> clock_;  // the store's, kept once the services are handed over
  std::unique_ptr<ReviewView> review_;
};

}  // namespace app
