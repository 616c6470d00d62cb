#include "progress_view.h"

#include <utility>

#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "platform/qt_text.h"
#include "progress/review_draw.h"
#include "progress/sqlite_library.h"
#include "progress/store_notices.h"
#include "quiz/quiz_page.h"

namespace app {

namespace {

const char* const kNothingToContinue = "Ankoraŭ nenio por daŭrigi: elektu lecionon kaj paĝon.";
const char* const kReviewHint = "Demandoj pri la vortoj, kiujn vi plej ofte maltrafis.";
const char* const kNothingToReview =
    "Ankoraŭ neniu eraro por ripeti: unue ludu per \"Nova Demando\".";

QString qt(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

ProgressView::ProgressView(platform::Platform& platform, platform::EventBoundary& boundary,
                           std::optional<progress::StoreServices> services, QObject* owner)
    : platform_(platform), boundary_(boundary), services_(std::move(services)), owner_(owner) {
  if (services_) clock_ = services_->now;
}

ProgressView::~ProgressView() = default;

progress::ProgressStore* ProgressView::store() {
  if (!store_ && services_ && !progress::sql::library()) {
    services_.reset();  // the run goes on without progress, as with --sen-progreso
    platform_.messageDialog(progress::noLibraryNotice());
  }
  if (!store_ && services_) {
    store_ = std::make_unique<progress::ProgressStore>(*services_);
    services_.reset();
    tell();
    // Reading the whole file waits for a quiet moment, after what is being built now.
    platform::runLater(owner_, boundary_, [this] {
      store_->checkDeeply();
      tell();
      showContinue();
      showLessonMarks();
      showSetMarks();
      showReview();
    });
  }
  return store_.get();
}

void ProgressView::tell() {
  const std::string notice = store_ ? store_->takeNotice() : std::string();
  if (!notice.empty()) platform_.messageDialog(notice);
}

void ProgressView::attachLessons(lessons::LessonsPage* page) {
  lessons_ = page;
  platform::connectHandler(page, &lessons::LessonsPage::continueAsked, boundary_,
                           [this] { onContinue(); });
  platform::connectHandler(page, &lessons::LessonsPage::pageShown, boundary_,
                           [this](const std::string& key) { onPageShown(key); });
  store();
  showContinue();
  showLessonMarks();
}

void ProgressView::onPageShown(const std::string& pageKey) {
  const auto at = progress::lessonPageOfKey(pageKey);
  if (!at || !store()) return;
  store_->recordPageShown(*at);
  tell();
  showContinue();
  showLessonMarks();
  if (review_) review_->refresh();  // a lesson reached brings its words
}

void ProgressView::showContinue() {
  if (!lessons_) return;
  const auto at = store_ ? store_->lastPage() : std::nullopt;
  lessons_->showContinue(at.has_value(),
                         at ? platform::toQt(progress::continueHint(*at)) : qt(kNothingToContinue));
}

void ProgressView::onContinue() {
  const auto at = store_ ? store_->lastPage() : std::nullopt;
  if (at) lessons_->goTo(at->lesson, at->page);
}

void ProgressView::showLessonMarks() {
  if (!lessons_ || !store_) return;
  lessons_->showLessonProgress(store_->pagesSeen());
}

void ProgressView::attachExercises(exercises::ExercisesPage* page) {
  exercises_ = page;
  platform::connectHandler(page, &exercises::ExercisesPage::setShown, boundary_,
                           [this](int lesson, int set, bool found, int drillQuestions) {
                             onSetShown(lesson, set, found, drillQuestions);
                           });
  platform::connectHandler(page, &exercises::ExercisesPage::answerShown, boundary_,
                           [this](int number) { onAnswerShown(number); });
  // The marks follow the lesson the selector shows.
  platform::connectHandler(page, &exercises::ExercisesPage::lessonShown, boundary_,
                           [this] { showSetMarks(); });
  store();
  showSetMarks();
}

void ProgressView::onSetShown(int lesson, int set, bool found, int drillQuestions) {
  drill_.reset();
  if (!found || lesson < 1 || !store()) return;
  store_->recordSetOpened(lesson, set);
  if (drillQuestions > 0) {
    drill_.emplace(lesson, set);
    reveals_.start(drillQuestions);
  }
  tell();
  showSetMarks();
}

void ProgressView::onAnswerShown(int number) {
  if (!drill_ || !store() || !reveals_.reveal(number)) return;
  store_->recordDrillDone(drill_->first, drill_->second);
  tell();
  showSetMarks();
}

void ProgressView::showSetMarks() {
  if (!exercises_ || !store_) return;
  using Mark = exercises::ExercisesPage::SetMark;
  const int lesson = exercises_->shownLesson();
  std::vector<Mark> shown(progress::kSetsPerLesson, Mark::None);
  if (lesson >= 1) {
    const std::vector<progress::SetMark> marks = store_->setMarks();
    for (size_t i = 0; i < shown.size(); ++i) {
      const progress::SetMark& m =
          marks[static_cast<size_t>(lesson - 1) * progress::kSetsPerLesson + i];
      shown[i] = m.drillDone ? Mark::Done : m.opened ? Mark::Opened : Mark::None;
    }
  }
  exercises_->showSetMarks(shown);
}

void ProgressView::attachQuiz(quiz::QuizPage* page) {
  quiz_ = page;
  platform::connectHandler(page, &quiz::QuizPage::reviewAsked, boundary_, [this] { onReview(); });
  review_ = std::make_unique<ReviewView>(
      boundary_, [this] { return store(); }, clock_);
  platform::connectHandler(page, &quiz::QuizPage::roundDrawn, boundary_,
                           [this](const quiz::QuizRound& round) {
                             review_->onRoundDrawn(round);
                             roundStarted(round, false);
                           });
  platform::connectHandler(page, &quiz::QuizPage::answerChosen, boundary_,
                           [this](bool right) { onAnswerChosen(right); });
  store();
  review_->attach(page);
  showReview();
}

void ProgressView::onAnswerChosen(bool right) {
  const Asked asked = std::exchange(asked_, Asked{});
  // A card of the review schedule is recorded there alone.
  const bool card = review_->onAnswered(right);
  const std::string& word = quiz_->roundWord();
  // An empty slot asks nothing that could be reviewed.
  if (!card && asked.line >= 1 && !word.empty() && store()) {
    store_->recordAnswer(asked.line, word, right, asked.review);
    tell();
  }
  showReview();
}

void ProgressView::showReview() {
  if (!quiz_) return;
  const bool any = store_ && (store_->anythingToReview() || review_->anyMissed());
  quiz_->showReviewOffer(any, qt(any ? kReviewHint : kNothingToReview));
}

void ProgressView::onReview() {
  if (!store()) return;
  // The missed words in the schedule first, then those missed before it began.
  if (review_->askMissed()) {
    asked_ = {};
    return;
  }
  const auto round = progress::DrawReviewRound(*store_, quiz_->randomSource());
  if (!round) {
    showReview();  // every missed line was gone from the dictionary
    return;
  }
  quiz_->showRound(*round);
  roundStarted(*round, true);
}

void ProgressView::roundStarted(const quiz::QuizRound& round, bool review) {
  asked_ = {round.lineNumbers[0], review};
  if (store()) store_->recordRoundStarted();
  tell();
}

}  // namespace app
