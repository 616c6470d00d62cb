#include "word_hooks.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>

#include "controls/context_menu.h"
#include "platform/qt_text.h"
#include "text/course_text.h"
#include "word_forms.h"

namespace lookup {

namespace {

bool isWordChar(QChar c) {
  const int byte = c.isSurrogate() ? -1 : text::fromCodePoint(c.unicode());
  return byte >= 0 && isLetter(static_cast<unsigned char>(byte));
}

// Where a view is, for the pop-up: the word's start at the bottom of its line.
struct Found {
  QString word;
  QPoint below;  // global
};

Found wordInView(QPlainTextEdit* view, const QPoint& pos) {
  const QTextCursor at = view->cursorForPosition(pos);
  int start = 0;
  const QString word = wordAround(at.block().text(), at.positionInBlock(), &start);
  QTextCursor first(at.block());
  first.setPosition(at.block().position() + start);
  const QRect r = view->cursorRect(first);
  return {word, view->viewport()->mapToGlobal(r.bottomLeft() + QPoint(0, 2))};
}

Found wordInField(QLineEdit* field, const QPoint& pos) {
  return {wordAround(field->text(), field->cursorPositionAt(pos)),
          field->mapToGlobal(QPoint(pos.x(), field->height()))};
}

}  // namespace

QString wordAround(const QString& text, int at, int* start) {
  const auto size = static_cast<int>(text.size());
  if (at < 0 || at > size) return {};
  if (at == size || !isWordChar(text.at(at))) {
    if (at == 0 || !isWordChar(text.at(at - 1))) return {};
    --at;
  }
  int b = at, e = at + 1;
  while (b > 0 && isWordChar(text.at(b - 1))) --b;
  while (e < size && isWordChar(text.at(e))) ++e;
  if (start) *start = b;
  return text.mid(b, e - b);
}

WordLookupHooks::WordLookupHooks(QWidget* window, platform::EventBoundary& boundary,
                                 WordLookup& words, LookupPopup::OpenHead openHead)
    : QObject(window), boundary_(boundary), words_(words), openHead_(std::move(openHead)) {}

LookupPopup* WordLookupHooks::popup() {
  // On the window, the hooks' parent.
  if (!popup_) popup_ = new LookupPopup(static_cast<QWidget*>(parent()), boundary_, openHead_);
  return popup_;
}

void WordLookupHooks::attach(QPlainTextEdit* view) {
  view->viewport()->installEventFilter(this);
  addMenuEntry(view);
}

void WordLookupHooks::attach(QLineEdit* field) {
  field->installEventFilter(this);
  addMenuEntry(field);
}

void WordLookupHooks::addMenuEntry(QWidget* view) {
  // The entry looks up the word where the menu was opened: under the pointer, or at the
  // text cursor for a menu opened from the keyboard.
  controls::extendContextMenu(view, [this, view](QMenu& menu, const QPoint& pos) {
    QAction* entry = menu.addAction(QString::fromUtf8(kMenuEntry));
    platform::connectHandler(entry, &QAction::triggered, boundary_,
                             [this, guard = QPointer<QWidget>(view), pos] {
                               if (guard) lookUpLater(guard, pos);
                             });
  });
}

bool WordLookupHooks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonDblClick) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  QWidget* target = qobject_cast<QWidget*>(watched);
  // The viewport's view, for a scrolling one.
  if (auto* view = qobject_cast<QPlainTextEdit*>(target ? target->parentWidget() : nullptr);
      view && view->viewport() == target)
    target = view;
  if (target) lookUpLater(target, mouse->position().toPoint());
  return false;  // the view selects the word as it always does
}

void WordLookupHooks::lookUpLater(QWidget* view, const QPoint& pos) {
  // After the view has handled the click or the menu has closed.
  platform::runLater(this, boundary_, [this, guard = QPointer<QWidget>(view), pos] {
    if (guard) lookUpAt(guard, pos);
  });
}

void WordLookupHooks::lookUpAt(QWidget* view, const QPoint& pos) {
  auto* edit = qobject_cast<QPlainTextEdit*>(view);
  auto* field = qobject_cast<QLineEdit*>(view);
  if (!edit && !field) return;
  const Found found = edit ? wordInView(edit, pos) : wordInField(field, pos);
  if (found.word.isEmpty()) return;
  const LookupResult result = words_.lookUp(platform::fromQt(found.word));
  popup()->showResult(result, found.below, edit);
}

}  // namespace lookup
