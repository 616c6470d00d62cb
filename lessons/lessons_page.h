#pragma once
// The "Lecionoj" tab: lesson and page selectors, the title field, the lesson text view,
// and the correlative panel that covers the view on three pages of lesson 6.
#include <QFrame>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>

#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/spin_edit.h"
#include "correlative_panel.h"
#include "lesson_file.h"
#include "lesson_state.h"
#include "platform/event_boundary.h"

namespace lessons {

class LessonsPage : public QWidget {
 public:
  // What the create handler did to this page, recorded while the page may not exist yet.
  struct StartUp {
    bool pageSelectorReset = false;  // the page selector from 10 to 0
    std::string pageKey;             // the key that reset asked for
    std::optional<PageScan> page;    // what the reader found for it
    bool informationChosen = false;  // "Informoj" in the lesson selector
  };

  LessonsPage(QWidget* parent, platform::EventBoundary& boundary, LessonState& state);

  // Handlers.
  void onLessonChosen();
  void onPageChanged();
  // The tab control's change: reloads the first information page where it applies.
  void onTabChanged();
  void onPrefixChosen();
  void onSuffixChosen();

  void ShowLessonPage(controls::LineView* view, QLineEdit* title, const std::string& key);
  // The second half of ShowLessonPage, after the view was emptied and the file read.
  void showScannedPage(controls::LineView* view, QLineEdit* title, const std::string& key,
                       const PageScan& page);
  void ShowCorrelativePanel(const std::string& key);
  // Shows what the create handler left, as it would have shown it; runs no handler.
  void applyStartUp(const StartUp& startUp);
  void setTitle(QLineEdit* title, const std::string& course);

  // Runs once a page the learner chose has been shown: after the lesson selector's or the
  // page selector's handler, never for the page shown on the way inside the former.
  std::function<void()> onPageShown;

  controls::ComboBox* lessonSelector;
  controls::SpinEdit* pageSelector;
  QLineEdit* lessonTitle;
  controls::LineView* lessonView;
  CorrelativePanel* correlativePanel;

 private:
  platform::EventBoundary& boundary_;
  LessonState& state_;
  bool choosingLesson_ = false;
};

}  // namespace lessons
