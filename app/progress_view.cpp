/*
 * Stands between the pages and the progress store. Attaching a page connects its signals, opens
 * the store if it is not open yet, and shows the page its present state. From then on a signal
 * leads to a record in the store, then tell() for any notice, then a refresh of the marks it may
 * have changed. The on... handlers call store(), which may open it, while the show... methods look
 * at store_ and do nothing, or show the empty state, when it is null. The quiz keeps the word
 * being asked in asked_ between a round's start and its answer.
 */
#include "progress_view.h"

#include <QDateTime>

#include <QTimer>
#include <cctype>
#include <utility>

#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "platform/qt_text.h"
#include "progress/drill_grades.h"
#include "progress/mistakes.h"
#include "progress/review_store.h"
#include "progress/store_overview.h"
#include "quiz/quiz_page.h"
#include "quiz/review_draw.h"

namespace app {

namespace {

// How often the store writes what waited for a lock and leaves everything in its main file.
constexpr int kStoreIdleMs = 3000;

const char* const kNothingToContinue = "Ankoraŭ nenio por daŭrigi: elektu lecionon kaj paĝon.";
const char* const kReviewHint = "Demandoj pri la vortoj, kiujn vi plej ofte maltrafis.";
const char* const kAllReviewed = "Vi ripetis ĉiujn viajn erarojn: neniu restas.";
const char* const kNothingToReview =
    "Ankoraŭ neniu eraro por ripeti: unue ludu per \"Nova Demando\".";

// The card of a drill item: its answer line written for its question, in its set's lesson.
review::Card drillCard(const std::string& setKey, const std::string& question,
                       const std::string& answer) {
  // Reads the two digits after the key's first character: "*0312" gives lesson 3. A short key,
  // other characters or a number above kLessonCount give lesson 0 instead of an error.
  int lesson = 0;
  if (setKey.size() >= 3 && std::isdigit(static_cast<unsigned char>(setKey[1])) &&
      std::isdigit(static_cast<unsigned char>(setKey[2])))
    lesson = (setKey[1] - '0') * 10 + (setKey[2] - '0');
  if (lesson > progress::kLessonCount) lesson = 0;
  return review::newCard({answer, review::Direction::DrillItem}, question, lesson);
}

QString qt(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

ProgressView::ProgressView(platform::Platform& platform, platform::EventBoundary& boundary,
                           std::optional<progress::StoreServices> services, QObject* owner)
    : platform_(platform), boundary_(boundary), services_(std::move(services)), owner_(owner) {
  // Taken now because store() drops the services once it has opened the store, and the clock is
  // needed after that.
  if (services_) clock_ = services_->now;
}

ProgressView::~ProgressView() = default;

// Opens the store on the first call. Resetting services_ is safe for later calls because store_ is
// then set, and without services every call returns null. The two callbacks below use store_
// unchecked: they are set up only after it exists, and nothing here clears it again.
progress::ProgressStore* ProgressView::store() {
  if (!store_ && services_) {
    store_ = std::make_unique<progress::ProgressStore>(*services_);
    services_.reset();
    tell();
    // Reading the whole file waits for a quiet moment, after what is being built now.
    platform::runLater(owner_, boundary_, [this] {
      // The deep check may change what the store can tell, so what the pages took from it before
      // is shown again. Pages not attached yet are skipped by the show methods themselves.
      store_->checkDeeply();
      tell();
      showContinue();
      showLessonMarks();
      showSetMarks();
      showReview();
    });
    auto* idle = new QTimer(owner_);
    platform::connectHandler(idle, &QTimer::timeout, boundary_, [this] {
      store_->idle();
      tell();
    });
    idle->start(kStoreIdleMs);
  }
  return store_.get();
}

// Called after work on the store, so that a notice appears next to the action that caused it. An
// empty notice, or no store, shows no box.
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
  // Opened for its effect: showContinue and showLessonMarks below read store_ and do not open it
  // themselves.
  store();
  showContinue();
  showLessonMarks();
}

void ProgressView::onPageShown(const std::string& pageKey) {
  // A key that stands for no lesson page gives no place and is left unrecorded.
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
  // The place is read again at the click, so the jump goes to the last page recorded by then.
  const auto at = store_ ? store_->lastPage() : std::nullopt;
  if (at) lessons_->goTo(at->lesson, at->page);
}

void ProgressView::showLessonMarks() {
  if (!lessons_ || !store_) return;
  lessons_->showLessonProgress(progress::pagesRead(*store_));
}

void ProgressView::attachExercises(exercises::ExercisesPage* page) {
  exercises_ = page;
  platform::connectHandler(page, &exercises::ExercisesPage::setShown, boundary_,
                           [this](int lesson, int set, bool found, int drillQuestions) {
                             onSetShown(lesson, set, found, drillQuestions);
                           });
  platform::connectHandler(page, &exercises::ExercisesPage::answerShown, boundary_,
                           [this](int number) { onAnswerShown(number); });
  platform::connectHandler(
      page, &exercises::ExercisesPage::answerGraded, boundary_,
      [this](const std::string& setKey, const std::string& question, exercises::Grade grade) {
        onAnswerGraded(setKey, question, grade);
      });
  // The marks follow the lesson the selector shows.
  platform::connectHandler(page, &exercises::ExercisesPage::lessonShown, boundary_,
                           [this] { showSetMarks(); });
  store();
  showSetMarks();
}

void ProgressView::onSetShown(int lesson, int set, bool found, int drillQuestions) {
  // Cleared before any return, so that after a set that was not found, or has no drill,
  // onAnswerShown cannot credit the drill shown earlier.
  drill_.reset();
  if (!found || lesson < 1 || !store()) return;
  // The set counts as opened even without drill questions; only a set with some starts the count
  // of revealed answers.
  store_->recordSetOpened(lesson, set);
  if (drillQuestions > 0) {
    drill_.emplace(lesson, set);
    reveals_.start(drillQuestions);
  }
  tell();
  showSetMarks();
}

void ProgressView::onAnswerGraded(const std::string& setKey, const std::string& question,
                                  exercises::Grade grade) {
  if (!store()) return;
  using G = progress::DrillGrade;
  // Any grade not named here is kept as DidNotKnow.
  const G kept = grade == exercises::Grade::Right   ? G::Right
                 : grade == exercises::Grade::Near  ? G::Near
                 : grade == exercises::Grade::Knew  ? G::Knew
                 : grade == exercises::Grade::Wrong ? G::Wrong
                                                    : G::DidNotKnow;
  progress::recordDrillGrade(*store_, setKey, question, kept, clock_());
  // An item answered in writing becomes a card of the review, asked again in "Ripeto".
  const std::string answer = exercises_->shownAnswer();
  // Knew and DidNotKnow are kept as grades above but make no card, since nothing was written that
  // could be judged.
  if (kept == G::Right || kept == G::Near || kept == G::Wrong)
    progress::recordReview(*store_, drillCard(setKey, question, answer),
                           kept == G::Right  ? review::Answer::Right
                           : kept == G::Near ? review::Answer::Near
                                             : review::Answer::Wrong,
                           clock_());
  tell();
  if (review_) review_->refresh();
}

void ProgressView::onAnswerShown(int number) {
  // The order matters: reveals_ is started only together with drill_, so it is not asked unless a
  // drill is shown. A drill is recorded as done only when reveal() returns true.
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
    // Marks for all lessons lie in one row: set 1 of lesson 2 is at index kSetsPerLesson. A lesson
    // below 1 skips this and clears every mark. Done wins over Opened, as a set can be both.
    for (size_t i = 0; i < shown.size(); ++i) {
      const progress::SetMark& m =
          marks[static_cast<size_t>(lesson - 1) * progress::kSetsPerLesson + i];
      shown[i] = m.drillDone ? Mark::Done : m.opened ? Mark::Opened : Mark::None;
    }
  }
  exercises_->showSetMarks(shown);
}

void ProgressView::showAll() {
  showContinue();
  showLessonMarks();
  showSetMarks();
  // Only review_ needs a test here; the other calls check for their own page.
  if (review_) review_->storeReplaced();
  showReview();
}

int64_t ProgressView::now() const {
  // No services means no clock, so the system's time stands in; both count seconds since 1970.
  return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch();
}

void ProgressView::attachQuiz(quiz::QuizPage* page) {
  quiz_ = page;
  platform::connectHandler(page, &quiz::QuizPage::reviewAsked, boundary_, [this] { onReview(); });
  // Gets functions, not the store itself, so that it can be made before the store is open. It must
  // exist before the round handlers below run, because they use it unchecked.
  review_ = std::make_unique<ReviewView>(
      boundary_, [this] { return store(); }, [this] { return now(); });
  platform::connectHandler(page, &quiz::QuizPage::roundDrawn, boundary_,
                           [this](const quiz::QuizRound& round) {
                             review_->onRoundDrawn(round);
                             // A round drawn by the page is no review, hence false; onReview
                             // passes true for its own.
                             roundStarted(quiz::askedWord(round), false);
                           });
  platform::connectHandler(page, &quiz::QuizPage::answerChosen, boundary_,
                           [this](bool right) { onAnswerChosen(right); });
  store();
  review_->attach(page);
  showReview();
}

void ProgressView::onAnswerChosen(bool right) {
  // Taken and cleared in one step, so a second answer to the same round finds an empty word and is
  // not recorded twice.
  const Asked asked = std::exchange(asked_, Asked{});
  // A card of the review schedule is recorded there alone.
  const bool card = review_->onAnswered(right);
  // An empty slot asks nothing that could be reviewed.
  if (!card && !asked.word.head.empty() && store()) {
    store_->recordAnswer(asked.word, right, asked.review);
    tell();
  }
  // Must be read before showReview renews the offer. With one mistake left and answered right, the
  // offer stands here and is gone after the call, and that change is what triggers the closing
  // message. A wrong answer does not get there.
  const bool hadMistakes = quiz_->reviewOffered();
  showReview();
  // The last mistake put right: said once, where the review tally stands.
  if ((asked.review || card) && right && hadMistakes && !quiz_->reviewOffered())
    quiz_->tellReviewDone(qt(kAllReviewed));
}

void ProgressView::showReview() {
  if (!quiz_) return;
  // With nothing left, the count of review answers picks the hint: 0 says there is nothing to
  // review yet, 1 or more says all is done.
  const int64_t left = store_ ? progress::mistakesLeft(*store_) : 0;
  // Once a review has been answered, nothing left means every mistake was put right.
  const bool reviewed = store_ && store_->quizTotals().reviewAnswers > 0;
  quiz_->showReviewOffer(left, qt(left > 0   ? kReviewHint
                                  : reviewed ? kAllReviewed
                                             : kNothingToReview));
}

void ProgressView::onReview() {
  if (!store()) return;
  // The missed words in the schedule first, then those missed before it began.
  if (review_->askMissed()) {
    // The card's answer is recorded by review_, so the word of an earlier round must not stay here
    // to be recorded with it.
    asked_ = {};
    return;
  }
  // The missed words are fetched in portions by offset and limit, and the quiz page's own random
  // source is used for the draw.
  const auto review = quiz::DrawReviewRound(
      [this](size_t offset, size_t limit) { return store_->missedWords(offset, limit); },
      quiz_->randomSource());
  if (!review) {
    showReview();  // every missed word was gone from the dictionary
    return;
  }
  quiz_->showRound(review->round, quiz::QuizPage::Round::Review);
  roundStarted(review->asked, true);
}

void ProgressView::roundStarted(const text::WordKey& asked, bool review) {
  // Set even without a store; onAnswerChosen makes its own check before recording.
  asked_ = {asked, review};
  if (store()) store_->recordRoundStarted(review);
  tell();
}

}  // namespace app
