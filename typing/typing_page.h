#pragma once
// The "Tajpilo" tab: a pad for Esperanto typing, "Purigu" and "Kopiu".
#include <QStatusBar>
#include <QToolButton>
#include <vector>

#include "controls/reading_places.h"
#include "platform/event_boundary.h"
#include "x_system_pad.h"

namespace typing {

class TypingPage : public QWidget {
 public:
  TypingPage(QWidget* parent, platform::EventBoundary& boundary,
             const controls::KeyPressHandler& keyPress);

  void onClear();
  void onCopy();
  void onXSystemToggled();

  // The pad's text for the clipboard: hard breaks as CR LF, wrapped lines as one.
  QString clipboardText() const;
  controls::ReadingPlaces readingPlaces() const { return {{pad}, {}}; }
  // The views whose text follows the window's text-size keys.
  std::vector<QWidget*> textViews() const { return {pad}; }
  // The row of "Purigu", "Kopiu" and "x-sistemo", where a feature may add a button of its
  // own; `button`, made on topRow(), comes first in the row's tab order,
  // as it stands leftmost.
  QWidget* topRow() const { return clearButton->parentWidget(); }
  void joinTopRow(QWidget* button) { QWidget::setTabOrder(pad, button); }

  QToolButton* clearButton;
  QToolButton* copyButton;
  QToolButton* xSystemButton;  // checkable, off at start
  XSystemPad* pad;
  QStatusBar* statusBar;

 private:
  platform::EventBoundary& boundary_;
};

}  // namespace typing
