#pragma once
// The window's own keys, beyond what each control takes: Ctrl+Tab and Ctrl+Shift+Tab step
// through the tabs and Ctrl+1 ... Ctrl+7 choose one; Ctrl and "+", "-" or "0" enlarge,
// shrink or reset the text of the reading views and the typing pad, whose places in the
// layout stay as they are (the views scroll). Every page, as it is built, also gets
// Return on its buttons beside Space. Shift+F10 opens the focused control's context menu
// at its text cursor, as the Menu key does; Ctrl+D looks up the word at the text cursor.
#include <QObject>
#include <QTabWidget>
#include <vector>

#include "platform/event_boundary.h"

namespace app {

class WindowKeys : public QObject {
 public:
  WindowKeys(QWidget* window, QTabWidget* tabs, platform::EventBoundary& boundary);

  void preparePage(QWidget* page, const std::vector<QWidget*>& textViews);
  // Steps of text size from the first size: 0, or kSmallest ... kLargest.
  int textStep() const { return step_; }
  void stepText(int delta);
  void resetText();

  static constexpr int kSmallest = -3;
  static constexpr int kLargest = 8;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyTextSize(QWidget* view) const;

  QTabWidget* tabs_;
  std::vector<QWidget*> views_;
  int step_ = 0;
};

}  // namespace app
