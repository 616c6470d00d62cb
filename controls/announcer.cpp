/*
 * Speaks a message by storing it on a one-pixel child of the window and raising accessibility
 * events there. announce finds or creates that child and calls say; say stores the message, then
 * sends the events. An assistive tool that reacts reads the message back through the interface the
 * factory makes, so the message must be stored before the first event goes out.
 */
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace controls {

namespace {

// The notice as assistive tools see it: a notification whose name and text are the last
// message.
class NoticeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit NoticeAccessible(Announcer* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? notice()->message() : QString();
  }
  // The caller gets a bare void pointer, and the text interface is the second base, so the cast
  // must name that base to hand over the right address. Without this override the base class would
  // answer for the text interface.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : QAccessibleWidget::interface_cast(type);
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    // `end` is exclusive: start 2 and end 5 give the three characters from index 2.
    return notice()->message().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(notice()->message().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }

 private:
  Announcer* notice() const { return static_cast<Announcer*>(widget()); }
};

// Null tells Qt to go on to its other factories, as this one is asked about objects of other
// classes too. The cast is dynamic because Announcer declares no meta-object.
QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<Announcer*>(object)) return new NoticeAccessible(notice);
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
  // The static initializer installs the factory once per process, however many windows get a
  // notice.
  static const bool installed = (QAccessible::installFactory(noticeFactory), true);
  (void)installed;
  setObjectName("announcer");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);  // nothing to see: the words are for the ear
}

void Announcer::say(const QString& message) {
  // The text update event carries both the removed and the inserted text, so the old message is
  // kept before it is overwritten.
  const QString before = message_;
  message_ = message;
  // message() is up to date even when no assistive tool is active; only the events are skipped.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleTextUpdateEvent changed(this, 0, before, message_);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

Announcer* announcerOf(QWidget* window) {
  // Looked up by name as a plain QWidget, then cast, since findChild needs a meta-object to tell
  // the class. Only direct children count, so the notice of a dialog owned by this window is not
  // taken for its own.
  return dynamic_cast<Announcer*>(
      window->findChild<QWidget*>("announcer", Qt::FindDirectChildrenOnly));
}

void announce(QWidget* from, const QString& message) {
  QWidget* window = from->window();
  Announcer* notice = announcerOf(window);
  if (!notice) {
    notice = new Announcer(window);
    // A child added to a window already on screen stays hidden until it is shown.
    notice->show();
  }
  notice->say(message);
}

}  // namespace controls
