#pragma once
// The "Tajpilo" tab: a pad for Esperanto typing, "Purigu" and "Kopiu".
#include <QStatusBar>
#include <QToolButton>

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

  QToolButton* clearButton;
  QToolButton* copyButton;
  QToolButton* xSystemButton;  // checkable, off at start
  XSystemPad* pad;
  QStatusBar* statusBar;

 private:
  platform::EventBoundary& boundary_;
};

}  // namespace typing
