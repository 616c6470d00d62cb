#pragma once
// The one window: seven tabs over a fixed 557 x 418 client area, the shared state, and
// the create handler that brings everything into its first state.
#include <QTabWidget>
#include <QWidget>

#include "controls/event_boundary.h"
#include "controls/platform.h"
#include "module_state.h"

namespace lessons {
class LessonsPage;
class CorrelativesPage;
}  // namespace lessons
namespace exercises {
class ExercisesPage;
}
namespace dictionary {
class DictionaryPage;
}
namespace quiz {
class QuizPage;
}
namespace typing {
class TypingPage;
}

namespace app {

class InfoPage;

inline constexpr int kClientWidth = 557;
inline constexpr int kClientHeight = 418;
inline constexpr const char* kCaption = "Tavoko (Portugala Lingvo) - Brelunda (1.31b)";

class TForm1 : public QWidget {
 public:
  explicit TForm1(controls::Platform& platform);
  ~TForm1() override;

  // Runs the create handler at the event boundary, as the window's creation does.
  void create();
  void FormCreate();
  void PageControl1Change();
  char Edit3KeyPress(QObject* sender, char key);

  ModuleState& state() { return state_; }
  controls::EventBoundary& boundary() { return boundary_; }

  QTabWidget* PageControl1;
  InfoPage* info;
  lessons::LessonsPage* lessons;
  exercises::ExercisesPage* exercises;
  lessons::CorrelativesPage* correlatives;
  dictionary::DictionaryPage* dictionary;
  quiz::QuizPage* quiz;
  typing::TypingPage* typing;

 private:
  controls::Platform& platform_;
  controls::EventBoundary boundary_;
  ModuleState state_;
};

}  // namespace app
