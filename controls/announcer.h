#pragma once
// Tells a screen reader of a change that does not move the focus: a result shown, a new
// question, a page turned. Qt on Linux passes on no announcement event, so the window
// keeps one small live notice: each message becomes its name and text, and its showing
// again is the cue a screen reader speaks notifications on.
#include <QString>
#include <QWidget>

namespace controls {

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window);
  const QString& message() const { return message_; }
  void say(const QString& message);

 private:
  QString message_;
};

// Announces `message` through the notice of `from`'s window.
void announce(QWidget* from, const QString& message);
// The notice of `window`, or null before its first message.
Announcer* announcerOf(QWidget* window);

}  // namespace controls
