/*
 * Builds the main window and its seven tabs, making each page except the first only when it is
 * needed. The constructor lays out empty sheets, and create runs the start-up steps and notes
 * their results in startUp_. buildPage makes a page on a tab change, on a call to its accessor or
 * in idle time, connects speech, look-up, keys and progress to it, and gives it the noted state.
 * The state that must outlast or precede a page lives in state_, not in the page.
 */
#include "main_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include "app_icon.h"
#include "controls/focus_ring.h"
#include "controls/tab_captions.h"
#include "data_check.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercise_state.h"
#include "exercises/exercises_page.h"
#include "info_page.h"
#include "lessons/correlatives_page.h"
#include "lessons/lesson_keys.h"
#include "lessons/lessons_page.h"
#include "listening_places.h"
#include "lookup/spelling_loader.h"
#include "lookup/word_hooks.h"
#include "lookup/word_lookup.h"
#include "platform/qt_text.h"
#include "progress_page.h"
#include "quiz/quiz_page.h"
#include "text/key_filter.h"
#include "typing/typing_page.h"
#include "window_keys.h"

namespace app {

MainWindow::MainWindow(platform::Platform& platform,
                       std::optional<progress::StoreServices> progress,
                       speech::SpeechService* speech, const QString& moduleDir)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      boundary_(platform),
      progress_(platform, boundary_, std::move(progress), this),
      speech_(speech) {
  // Without a speech service this stays empty, and buildPage then leaves out the listening places.
  if (speech) pronunciation_ = std::make_unique<speech::Pronunciation>(*speech, platform);
  setObjectName("Form1");
  setWindowTitle(kCaption);
  setWindowIcon(appIcon());
  setFixedSize(kClientWidth, kClientHeight);

  tabs = new QTabWidget(this);
  tabs->setObjectName("PageControl1");
  tabs->setGeometry(0, 0, kClientWidth, kClientHeight);
  tabs->setDocumentMode(false);
  tabs->setUsesScrollButtons(false);
  tabs->setAccessibleName("Langetoj");
  controls::keepTabCaptionsWhole(tabs);
  new controls::FocusRing(this);  // owned by the window

  // Entry i of both lists belongs to sheets_[i], so their order must match the tab constants.
  const char* names[] = {"TabSheet1", "Lecionoj",  "TabSheet3", "TabSheet2",
                         "TabSheet4", "TabSheet5", "TabSheet6"};
  const char* captions[] = {"Informoj", "Lecionoj",     "Ekzercoj", "Korelativoj",
                            "Vortaro",  "Vortara Ludo", "Tajpilo"};
  info = new InfoPage(tabs);
  // This page is its own sheet and exists from the start, so pageBuilt is true for it and
  // buildPage never makes it.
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
  // The currentChanged handlers are connected further down, so neither filling the tabs nor this
  // call builds a page.
  tabs->setCurrentIndex(0);
  keys = new WindowKeys(this, tabs, boundary_);
  keys->preparePage(info, info->textViews());
  progressPage_ = new ProgressPage(platform, progress_, this, nullptr, moduleDir);
  auto* progressKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
  progressKey->setContext(Qt::WindowShortcut);
  platform::connectHandler(info, &InfoPage::progressAsked, boundary_,
                           [this] { progressPage_->open(); });
  platform::connectHandler(progressKey, &QShortcut::activated, boundary_,
                           [this] { progressPage_->open(); });
  // The page is built before the handler runs, whatever the handler does.
  platform::connectHandler(tabs, &QTabWidget::currentChanged, boundary_,
                           [this](int index) { buildPage(index); });
  // Qt calls handlers in the order they were connected, so this one must stay second.
  platform::connectHandler(tabs, &QTabWidget::currentChanged, boundary_,
                           [this] { onTabChanged(); });

  // The hooks take the look-up by reference, so it is made first. Both must exist before any page
  // is built, as attachWordLookup uses the hooks without a test.
  wordLookup_ = std::make_unique<lookup::WordLookup>();
  lookupHooks_ = new lookup::WordLookupHooks(
      this, boundary_, *wordLookup_, [this](const std::string& head) { openInDictionary(head); },
      // The folder is found here: the loading thread runs the function.
      [dir = moduleDir.isEmpty() ? QCoreApplication::applicationDirPath() : moduleDir] {
        return lookup::sharedPortugueseSpelling(dir);
      });
}

MainWindow::~MainWindow() = default;

// Runs the start-up steps, then shows their results on the pages that exist already. Pages built
// later get theirs from buildPage, which looks at created_; between the two, each page is given
// its start-up state once.
void MainWindow::create() {
  boundary_.setCreating(true);
  boundary_.run([this] { onCreate(); });
  boundary_.setCreating(false);
  created_ = true;
  for (int tab = kLessons; tab <= kTyping; ++tab)
    if (pageBuilt(tab)) applyStartUp(tab);
}

void MainWindow::onCreate() {
  // The steps in their order; what a step does to a page is noted for the page to show
  // when it exists. The reads and the check run here, so a failure ends the handler at
  // its step, with the steps before it already noted.
  startUp_.exercises.lessonChosen = true;  // "Leciono 1"
  startUp_.exercises.setChosen = true;     // set 1, whose handler loads "*0101"
  // Lesson and set count from 0 here, so 0, 0 is lesson 1, set 1. The blocks wait in startUp_
  // because the exercises page may not exist yet.
  startUp_.exercises.blocks =
      exercises::loadExerciseSet(state_.exercises, state_.sharedFile, 0, 0, {});
  // An I/O error here ends the handler: the exercises are noted by then, but the correlatives,
  // lessons and quiz steps below are not.
  CheckDataFiles(platform_);
  startUp_.correlatives.firstCorrelativeShown = true;
  startUp_.lessons.pageSelectorReset = true;  // from 10 to 0: asks for the key "*00"
  startUp_.lessons.pageKey = lessons::selectPage(state_.lessons, 0);
  startUp_.lessons.page = lessons::readLessonPage(state_.lessons, startUp_.lessons.pageKey);
  startUp_.lessons.informationChosen = true;
  // Set last, because the two calls above also work on state_.lessons. The first page's key then
  // stands, whichever key was selected for reading.
  state_.lessons.PageKey = lessons::kFirstPageKey;
  startUp_.quiz.answersDisabled = true;
}

// Needs the tab's page to exist. The dictionary and the typing pad have nothing noted and fall to
// the default.
void MainWindow::applyStartUp(int tab) {
  switch (tab) {
    case kLessons:
      return lessons_->applyStartUp(startUp_.lessons);
    case kExercises:
      return exercises_->applyStartUp(startUp_.exercises);
    case kCorrelatives:
      return correlatives_->applyStartUp(startUp_.correlatives);
    case kQuiz:
      return quiz_->applyStartUp(startUp_.quiz);
    default:
      return;
  }
}

// Makes the page of a tab once; later calls return at the first line. The order of the steps
// matters: the helpers use the page's own pointer, the start-up state goes in before the progress,
// and the page is shown last, when it is complete.
void MainWindow::buildPage(int tab) {
  // Also covers the index -1, which QTabWidget reports when no tab is current.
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
      exercises_->setOnKeyPress(keyPress);
      // Without speech the dictation says why, as the listening places would.
      exercises_->soundMissing = [] {
        return speech::noSoundMessage(speech::Missing::SoundModule);
      };
      break;
    case kCorrelatives:
      page = correlatives_ = new lessons::CorrelativesPage(sheet, boundary_);
      break;
    case kDictionary:
      page = dictionary_ = new dictionary::DictionaryPage(sheet, boundary_, keyPress);
      break;
    case kQuiz:
      page = quiz_ = new quiz::QuizPage(sheet, boundary_, state_.quiz, platform_.randomSeed());
      quiz_->setOnKeyPress(keyPress);
      break;
    case kTyping:
      page = typing_ = new typing::TypingPage(sheet, boundary_, keyPress);
      break;
  }
  // Recorded before the steps below, so a nested request for the same tab finds it built and does
  // not make a second page.
  pages_[tab] = page;
  if (pronunciation_) addListeningPlaces(tab);
  attachWordLookup(tab);
  keys->preparePage(page, textViews(tab));
  // Before create has finished, the notes in startUp_ are incomplete; create then applies them
  // itself.
  if (created_) applyStartUp(tab);
  // The progress only adds to a page, after it shows what the create handler left.
  if (tab == kLessons) progress_.attachLessons(lessons_);
  if (tab == kExercises) progress_.attachExercises(exercises_);
  if (tab == kQuiz) progress_.attachQuiz(quiz_);
  sheet->layout()->addWidget(page);
  // A widget added to a parent that is already visible stays hidden until it is shown explicitly.
  page->show();
}

void MainWindow::attachWordLookup(int tab) {
  // The places a learner reads Esperanto in, and the drill's answer once it is revealed;
  // not the dictionary's own results.
  controls::ReadingPlaces places;
  // Correlatives, dictionary and quiz leave through the default and get no look-up. The drill's
  // answer is attached on its own, since it needs a condition that the other places do not.
  switch (tab) {
    case kLessons:
      places = lessons_->readingPlaces();
      break;
    case kExercises:
      places = exercises_->readingPlaces();
      // The answer only once it is revealed: never a look-up that gives it away.
      lookupHooks_->attach(exercises_->answerPlace(),
                           [page = exercises_] { return page->answerRevealed(); });
      break;
    case kTyping:
      places = typing_->readingPlaces();
      break;
    default:
      return;
  }
  for (auto* view : places.views) lookupHooks_->attach(view);
  for (auto* field : places.fields) lookupHooks_->attach(field);
}

void MainWindow::openInDictionary(const std::string& head) {
  tabs->setCurrentIndex(kDictionary);
  // The accessor builds the page if the tab change has not, so there is a page to search in even
  // when the dictionary was already the current tab.
  dictionary()->searchFor(head);
}

// Uses the page pointers directly, so the tab's page must have been built; buildPage calls it
// after that.
std::vector<QWidget*> MainWindow::textViews(int tab) const {
  switch (tab) {
    case kLessons:
      return lessons_->textViews();
    case kExercises:
      return exercises_->textViews();
    case kCorrelatives:
      return correlatives_->textViews();
    case kDictionary:
      return dictionary_->textViews();
    case kQuiz:
      return quiz_->textViews();
    case kTyping:
      return typing_->textViews();
    default:
      return {};
  }
}

bool MainWindow::pageBuilt(int tab) const {
  // Indexes outside the tabs count as built, so callers leave them alone. The range is tested
  // first, which keeps -1 from reaching the array.
  return tab < 0 || tab > kTyping || pages_[tab];
}

void MainWindow::buildAllPages() {
  for (int i = kLessons; i <= kTyping; ++i) buildPage(i);
}

void MainWindow::buildPagesWhenIdle() {
  // Building waits for the first tab's first paint, so the window appears before the time goes
  // into the other pages.
  info->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == info && event->type() == QEvent::Paint) {
    // Removed at once, so one paint starts one chain of building. The event itself is passed on
    // and the page paints as usual.
    info->removeEventFilter(this);
    buildNextPageLater();  // after this paint, and after whatever input is waiting
  }
  return QWidget::eventFilter(watched, event);
}

// Builds one page per turn of the event loop and then queues itself again, so that input can be
// handled in between. If the learner has already opened the exercises, the turns build lessons,
// correlatives, dictionary, quiz and typing; one more turn finds nothing left and prepares the
// speech.
void MainWindow::buildNextPageLater() {
  platform::runLater(this, boundary_, [this] {
    for (int tab = kLessons; tab <= kTyping; ++tab) {
      if (pageBuilt(tab)) continue;
      buildPage(tab);
      buildNextPageLater();
      return;
    }
    // Every page is there: the speech can get ready before the learner asks for it.
    if (speech_) speech_->prepare();
  });
}

template <typename Page>
Page* MainWindow::built(int tab, Page* const& page) {
  // The pointer comes in by reference because buildPage sets it. Passed by value, it would still
  // be null on the first call, copied before the page was made.
  buildPage(tab);
  return page;
}

lessons::LessonsPage* MainWindow::lessons() {
  return built(kLessons, lessons_);
}
exercises::ExercisesPage* MainWindow::exercises() {
  return built(kExercises, exercises_);
}
lessons::CorrelativesPage* MainWindow::correlatives() {
  return built(kCorrelatives, correlatives_);
}
dictionary::DictionaryPage* MainWindow::dictionary() {
  return built(kDictionary, dictionary_);
}
quiz::QuizPage* MainWindow::quiz() {
  return built(kQuiz, quiz_);
}
typing::TypingPage* MainWindow::typing() {
  return built(kTyping, typing_);
}

void MainWindow::onTabChanged() {
  // Runs for every tab change, also between two other tabs. The accessor builds the lessons page
  // if need be, so the first change of tab makes that page too.
  lessons()->onTabChanged();
}

char MainWindow::onKeyTyped(QObject*, char key) {
  // A dead key waits in state_ until the next key, and the flag is shared by all the pages given
  // this handler. A returned '\0' means that the key inserts nothing.
  const text::FilteredKey out = text::FilterTypedKey(key, state_.DeadKeyPending);
  state_.DeadKeyPending = out.deadKeyPending;
  return out.insert ? out.character : '\0';
}

}  // namespace app
