#include "progress_view.h"

#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include "controls/widgets.h"
#include "exercises/exercise_state.h"
#include "exercises/exercises_page.h"
#include "lessons/lesson_state.h"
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

// A tick beside a lesson whose every page was seen.
QIcon drawnIcon() {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 140, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(2, 6.5), QPointF(5, 9.5), QPointF(10, 2.5)}));
  return QIcon(pixmap);
}

QString qt(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

ProgressView::ProgressView(platform::Platform& platform, platform::EventBoundary& boundary,
                           std::optional<progress::StoreServices> services, QObject* owner)
    : platform_(platform), boundary_(boundary), services_(std::move(services)), owner_(owner) {}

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
    QTimer::singleShot(0, owner_, [this] {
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

void ProgressView::attachLessons(lessons::LessonsPage* page, lessons::LessonState& state) {
  lessons_ = page;
  lessonState_ = &state;
  // In the free space of the top bar, right of the page selector.
  auto* bar = page->findChild<QFrame*>("SpeedBar1");
  continueButton = controls::make<QPushButton>(bar ? static_cast<QWidget*>(bar) : page,
                                               "continueButton", QRect(440, 6, 100, 24));
  continueButton->setText(qt("Daŭrigu"));
  continueButton->setAccessibleName(qt("Daŭrigu de la lasta paĝo"));
  platform::connectHandler(continueButton, &QPushButton::clicked, boundary_,
                           [this] { onContinue(); });
  page->onPageShown = [this] {
    const auto at = progress::lessonPageOfKey(lessonState_->PageKey);
    if (!at || !store()) return;
    store_->recordPageShown(*at);
    tell();
    showContinue();
    showLessonMarks();
  };
  store();
  showContinue();
  showLessonMarks();
}

void ProgressView::showContinue() {
  if (!continueButton) return;
  const auto at = store_ ? store_->lastPage() : std::nullopt;
  continueButton->setEnabled(at.has_value());
  continueButton->setToolTip(at ? platform::toQt(progress::continueHint(*at))
                                : qt(kNothingToContinue));
}

void ProgressView::onContinue() {
  const auto at = store_ ? store_->lastPage() : std::nullopt;
  if (!at) return;
  // As the learner would: the lesson first (nothing runs when it is chosen already), then
  // the page.
  lessons_->lessonSelector->setCurrentIndex(at->lesson);
  emit lessons_->lessonSelector->activated(at->lesson);
  lessons_->pageSelector->setValue(at->page);
}

void ProgressView::showLessonMarks() {
  if (!lessons_ || !store_) return;
  if (doneIcon_.isNull()) doneIcon_ = drawnIcon();
  const std::vector<bool> done = store_->lessonsDone();
  for (int lesson = 1; lesson <= progress::kLessonCount; ++lesson) {
    const bool mark = done[static_cast<size_t>(lesson - 1)];
    lessons_->lessonSelector->setItemIcon(lesson, mark ? doneIcon_ : QIcon());
    lessons_->lessonSelector->setItemData(lesson, mark, kLessonDoneRole);
  }
}

void ProgressView::attachExercises(exercises::ExercisesPage* page,
                                   exercises::ExerciseState& state) {
  exercises_ = page;
  exerciseState_ = &state;
  page->onSetShown = [this](const std::vector<exercises::ExerciseBlock>& blocks) {
    drill_.reset();
    const int lesson = exercises_->lessonSelector->itemIndex() + 1;
    const int set = exercises_->setSelector->itemIndex() + 1;
    if (blocks.empty() || lesson < 1 || !store()) return;
    store_->recordSetOpened(lesson, set);
    if (blocks.back().drill) {
      drill_.emplace(lesson, set);
      reveals_.start(exerciseState_->DrillCount);
    }
    tell();
    showSetMarks();
  };
  page->onAnswerShown = [this] {
    if (!drill_ || !store() || !reveals_.reveal(exerciseState_->QuestionNumber)) return;
    store_->recordDrillDone(drill_->first, drill_->second);
    tell();
    showSetMarks();
  };
  // The marks follow the lesson the selector shows.
  platform::connectHandler(page->lessonSelector, &QComboBox::currentIndexChanged, boundary_,
                           [this] { showSetMarks(); });
  platform::connectHandler(page->lessonSelector, &QComboBox::editTextChanged, boundary_,
                           [this] { showSetMarks(); });
  store();
  showSetMarks();
}

void ProgressView::showSetMarks() {
  if (!exercises_ || !store_) return;
  const int lesson = exercises_->lessonSelector->itemIndex() + 1;
  const std::vector<progress::SetMark> marks = store_->setMarks();
  auto* sets = exercises_->setSelector;
  // The ten numbers stand too close for a picture: the mark is the number's colour.
  const QColor plain = sets->palette().color(QPalette::WindowText);
  for (int i = 0; i < sets->count(); ++i) {
    progress::SetMark m;
    if (lesson >= 1 && i < progress::kSetsPerLesson)
      m = marks[static_cast<size_t>(lesson - 1) * progress::kSetsPerLesson +
                static_cast<size_t>(i)];
    QRadioButton* b = sets->button(i);
    const char* mark = m.drillDone ? "done" : m.opened ? "opened" : "";
    b->setProperty(kSetMarkProperty, mark);
    QPalette p = b->palette();
    p.setColor(QPalette::WindowText, m.drillDone ? QColor(150, 240, 150)
                                     : m.opened  ? QColor(255, 255, 255)
                                                 : plain);
    b->setPalette(p);
    b->setAccessibleDescription(m.drillDone ? qt("farita") : m.opened ? qt("malfermita") : "");
  }
}

void ProgressView::attachQuiz(quiz::QuizPage* page) {
  quiz_ = page;
  // Under "Nova Demando", above the signs.
  reviewButton = controls::make<QPushButton>(page, "reviewButton", QRect(392, 106, 150, 30));
  reviewButton->setText("Ripetu miajn erarojn");
  reviewButton->setAccessibleName("Ripetu miajn erarojn");
  platform::connectHandler(reviewButton, &QPushButton::clicked, boundary_, [this] { onReview(); });
  page->onRoundShown = [this](const quiz::QuizRound& round) { roundStarted(round, false); };
  page->onAnswered = [this](bool right) {
    const Asked asked = std::exchange(asked_, Asked{});
    const std::string& word = quiz_->roundWord();
    // An empty slot asks nothing that could be reviewed.
    if (asked.line < 1 || word.empty() || !store()) return;
    store_->recordAnswer(asked.line, word, right, asked.review);
    tell();
    showReview();
  };
  store();
  showReview();
}

void ProgressView::showReview() {
  if (!reviewButton) return;
  const bool any = store_ && store_->anythingToReview();
  reviewButton->setEnabled(any);
  reviewButton->setToolTip(qt(any ? kReviewHint : kNothingToReview));
}

void ProgressView::onReview() {
  if (!store()) return;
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
