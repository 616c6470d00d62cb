#include "main_window.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "app_icon.h"
#include "data_check.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercise_state.h"
#include "exercises/exercises_page.h"
#include "info_page.h"
#include "lessons/correlatives_page.h"
#include "lessons/lesson_keys.h"
#include "lessons/lessons_page.h"
#include "quiz/quiz_page.h"
#include "text/key_filter.h"
#include "typing/typing_page.h"

namespace app {

namespace {
enum Tab { kInfo, kLessons, kExercises, kCorrelatives, kDictionary, kQuiz, kTyping };

// The create handler's steps, numbered as it takes them.
enum Step {
  kExerciseLesson = 1,  // "Leciono 1" in the exercise lesson selector
  kExerciseSet,         // set 1, which loads exercise set "*0101"
  kCheck,               // the data-file check
  kFirstCorrelative,    // the first correlative on the "Korelativoj" tab
  kPageSelector,        // the page selector from 10 to 0, which asks for the key "*00"
  kLessonSelector,      // "Informoj" in the lesson selector, then PageKey "*I000"
  kQuizGroup,           // the quiz answer group disabled
};
}  // namespace

TForm1::TForm1(platform::Platform& platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      boundary_(platform) {
  setObjectName("Form1");
  setWindowTitle(kCaption);
  setWindowIcon(appIcon());
  setFixedSize(kClientWidth, kClientHeight);

  tabs = new QTabWidget(this);
  tabs->setObjectName("PageControl1");
  tabs->setGeometry(0, 0, kClientWidth, kClientHeight);
  tabs->setDocumentMode(false);
  tabs->setUsesScrollButtons(false);

  const char* names[] = {"TabSheet1", "Lecionoj",  "TabSheet3", "TabSheet2",
                         "TabSheet4", "TabSheet5", "TabSheet6"};
  const char* captions[] = {"Informoj", "Lecionoj",     "Ekzercoj", "Korelativoj",
                            "Vortaro",  "Vortara Ludo", "Tajpilo"};
  info = new InfoPage(tabs);
  sheets_[kInfo] = pages_[kInfo] = info;
  for (int i = kLessons; i <= kTyping; ++i) {
    sheets_[i] = new QWidget;
    auto* layout = new QVBoxLayout(sheets_[i]);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  for (int i = 0; i < 7; ++i) {
    sheets_[i]->setObjectName(names[i]);
    tabs->addTab(sheets_[i], captions[i]);
  }
  tabs->setCurrentIndex(0);
  // The page is built before the handler runs, whatever the handler does.
  connect(tabs, &QTabWidget::currentChanged, this, [this](int index) { buildPage(index); });
  controls::connectHandler(tabs, &QTabWidget::currentChanged, boundary_,
                           [this] { onTabChanged(); });
}

TForm1::~TForm1() = default;

void TForm1::create() {
  boundary_.setCreating(true);
  boundary_.run([this] { onCreate(); });
  boundary_.setCreating(false);
  created_ = true;
  for (int tab = kLessons; tab <= kTyping; ++tab)
    if (pageBuilt(tab)) showStartUp(tab);
}

void TForm1::onCreate() {
  // The pages' own steps are noted and shown on each page as it is built; reading the
  // files and the check happen here, where a failure ends the handler at its step.
  startUp_.reached = kExerciseSet;  // "Leciono 1" was chosen just before
  startUp_.exerciseSet = exercises::loadExerciseSet(state_.exercises, state_.sharedFile, 0, 0, {});
  startUp_.reached = kCheck;
  CheckDataFiles(platform_);
  startUp_.reached = kPageSelector;  // the first correlative was shown just before
  startUp_.pageKey = lessons::selectPage(state_.lessons, 0);
  startUp_.page = lessons::readLessonPage(state_.lessons, startUp_.pageKey);
  state_.lessons.PageKey = "*I000";
  startUp_.reached = kQuizGroup;  // every step ran
}

void TForm1::showStartUp(int tab) {
  const int reached = startUp_.reached;
  switch (tab) {
    case kLessons:
      if (reached >= kPageSelector) {
        const QSignalBlocker quiet(lessons_->pageSelector);
        lessons_->pageSelector->setValue(0);
      }
      if (startUp_.page)
        lessons_->showScannedPage(lessons_->lessonView, lessons_->lessonTitle, startUp_.pageKey,
                                  *startUp_.page);
      if (reached >= kLessonSelector) lessons_->lessonSelector->selectItem(0);
      break;
    case kExercises:
      if (reached >= kExerciseLesson) exercises_->lessonSelector->selectItem(0);
      if (reached >= kExerciseSet) exercises_->setSelector->selectItem(0);
      if (startUp_.exerciseSet) exercises_->showExerciseBlocks(*startUp_.exerciseSet);
      break;
    case kCorrelatives:
      if (reached >= kFirstCorrelative) correlatives_->showFirstCorrelative();
      break;
    case kQuiz:
      if (reached >= kQuizGroup) quiz_->answerGroup->setEnabled(false);
      break;
    default:
      break;
  }
}

void TForm1::buildPage(int tab) {
  if (pageBuilt(tab)) return;
  QWidget* sheet = sheets_[tab];
  auto keyPress = [this](QObject* sender, char key) { return onKeyTyped(sender, key); };
  QWidget* page = nullptr;
  switch (tab) {
    case kLessons:
      page = lessons_ = new lessons::LessonsPage(sheet, boundary_, state_.lessons);
      break;
    case kExercises:
      page = exercises_ = new exercises::ExercisesPage(sheet, boundary_, platform_,
                                                       state_.exercises, state_.sharedFile);
      break;
    case kCorrelatives:
      page = correlatives_ = new lessons::CorrelativesPage(sheet, boundary_);
      break;
    case kDictionary:
      page = dictionary_ = new dictionary::DictionaryPage(sheet, boundary_, keyPress);
      break;
    case kQuiz:
      page = quiz_ = new quiz::QuizPage(sheet, boundary_, state_.quiz, platform_.randomSeed());
      break;
    case kTyping:
      page = typing_ = new typing::TypingPage(sheet, boundary_, keyPress);
      break;
  }
  pages_[tab] = page;
  if (created_) showStartUp(tab);
  sheet->layout()->addWidget(page);
  page->show();
}

bool TForm1::pageBuilt(int tab) const {
  return tab < 0 || tab > kTyping || pages_[tab];
}

void TForm1::buildAllPages() {
  for (int i = kLessons; i <= kTyping; ++i) buildPage(i);
}

void TForm1::buildPagesWhenIdle() {
  info->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == info && event->type() == QEvent::Paint) {
    info->removeEventFilter(this);
    buildNextPageLater();  // after this paint, and after whatever input is waiting
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::buildNextPageLater() {
  QTimer::singleShot(0, this, [this] {
    for (int tab = kLessons; tab <= kTyping; ++tab) {
      if (pageBuilt(tab)) continue;
      buildPage(tab);
      buildNextPageLater();
      return;
    }
  });
}

template <typename Page>
Page* TForm1::built(int tab, Page* const& page) {
  buildPage(tab);
  return page;
}

lessons::LessonsPage* TForm1::lessons() {
  return built(kLessons, lessons_);
}
exercises::ExercisesPage* TForm1::exercises() {
  return built(kExercises, exercises_);
}
lessons::CorrelativesPage* TForm1::correlatives() {
  return built(kCorrelatives, correlatives_);
}
dictionary::DictionaryPage* TForm1::dictionary() {
  return built(kDictionary, dictionary_);
}
quiz::QuizPage* TForm1::quiz() {
  return built(kQuiz, quiz_);
}
typing::TypingPage* TForm1::typing() {
  return built(kTyping, typing_);
}

void TForm1::onTabChanged() {
  lessons()->onTabChanged();
}

char TForm1::onKeyTyped(QObject*, char key) {
  const text::FilteredKey out = text::FilterTypedKey(key, state_.DeadKeyPending);
  state_.DeadKeyPending = out.deadKeyPending;
  return out.insert ? out.character : 0;
}

}  // namespace app
