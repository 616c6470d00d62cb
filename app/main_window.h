#pragma once
// The one window: seven tabs over a fixed 557 x 418 client area, the shared state, and
// the create handler that brings everything into its first state.
#include <QTabWidget>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/progress_view.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercise_file.h"
#include "exercises/exercises_page.h"
#include "lessons/correlatives_page.h"
#include "lessons/lesson_file.h"
#include "lessons/lessons_page.h"
#include "module_state.h"
#include "platform/event_boundary.h"
#include "platform/platform.h"
#include "progress/store_services.h"
#include "quiz/quiz_page.h"
#include "speech/pronunciation.h"
#include "typing/typing_page.h"

namespace lookup {
class WordLookup;
class WordLookupHooks;
}  // namespace lookup

namespace app {

class InfoPage;
class ProgressPage;
class WindowKeys;

inline constexpr int kClientWidth = 557;
inline constexpr int kClientHeight = 418;
inline constexpr const char* kCaption = "Tavoko (Portugala Lingvo) - Brelunda (1.31b)";

class MainWindow : public QWidget {
 public:
  // Without progress services the run neither reads nor writes the learner's progress;
  // without a speech service the window offers nothing to listen to. `moduleDir` holds the
  // modules the window loads itself (the progress page, the spelling dictionary); empty for
  // the program's own folder.
  explicit MainWindow(platform::Platform& platform,
                      std::optional<progress::StoreServices> progress = progress::chosenServices(),
                      speech::SpeechService* speech = nullptr, const QString& moduleDir = {});
  ~MainWindow() override;

  // Runs the create handler at the event boundary, as the window's creation does.
  void create();
  void onCreate();
  void onTabChanged();
  char onKeyTyped(QObject* sender, char key);
  // The pop-up's "Malfermu en la vortaro": the "Vortaro" tab, the head in the search
  // field, and the search the button runs, as if the learner had typed it there.
  void openInDictionary(const std::string& head);
  lookup::WordLookupHooks* wordLookupHooks() const { return lookupHooks_; }

  ModuleState& state() { return state_; }
  ProgressView& progress() { return progress_; }
  // "Mia progreso", from its button on "Informoj" or Ctrl+P.
  ProgressPage& progressPage() { return *progressPage_; }
  platform::EventBoundary& boundary() { return boundary_; }

  // The pages behind the first tab are built when first needed (shown, or asked for
  // here), so that the window opens without laying out six pages nobody sees yet. A page
  // built after the create handler ran shows what that handler left on it.
  lessons::LessonsPage* lessons();
  exercises::ExercisesPage* exercises();
  lessons::CorrelativesPage* correlatives();
  dictionary::DictionaryPage* dictionary();
  quiz::QuizPage* quiz();
  typing::TypingPage* typing();
  bool pageBuilt(int tab) const;
  void buildAllPages();
  // Once the window has been painted for the first time, builds the pages not built yet,
  // one at each turn of the event loop, so that a first switch to a tab finds its page.
  void buildPagesWhenIdle();

  QTabWidget* tabs;
  InfoPage* info;
  WindowKeys* keys;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Tab { kInfo, kLessons, kExercises, kCorrelatives, kDictionary, kQuiz, kTyping };

  // What the create handler did to the pages, shown by each page when it exists.
  struct StartUp {
    lessons::LessonsPage::StartUp lessons;
    exercises::ExercisesPage::StartUp exercises;
    lessons::CorrelativesPage::StartUp correlatives;
    quiz::QuizPage::StartUp quiz;
  };

  void buildPage(int tab);
  // The views whose text the text-size keys change.
  std::vector<QWidget*> textViews(int tab) const;
  void buildNextPageLater();
  template <typename Page>
  Page* built(int tab, Page* const& page);
  void applyStartUp(int tab);
  void attachWordLookup(int tab);
  void addListeningPlaces(int tab);
  QWidget* sheets_[7] = {};
  QWidget* pages_[7] = {};  // a page once built

  platform::Platform& platform_;
  platform::EventBoundary boundary_;
  ModuleState state_;
  StartUp startUp_;
  ProgressView progress_;
  ProgressPage* progressPage_;
  bool created_ = false;
  lessons::LessonsPage* lessons_ = nullptr;
  exercises::ExercisesPage* exercises_ = nullptr;
  lessons::CorrelativesPage* correlatives_ = nullptr;
  dictionary::DictionaryPage* dictionary_ = nullptr;
  quiz::QuizPage* quiz_ = nullptr;
  typing::TypingPage* typing_ = nullptr;
  std::unique_ptr<lookup::WordLookup> wordLookup_;
  lookup::WordLookupHooks* lookupHooks_ = nullptr;
  speech::SpeechService* speech_ = nullptr;
  std::unique_ptr<speech::Pronunciation> pronunciation_;
};

}  // namespace app
