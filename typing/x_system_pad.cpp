#include "x_system_pad.h"

#include <QTextBlock>
#include <QTextCursor>

#include "platform/qt_text.h"

namespace typing {

namespace {

// The course character before the caret; 0 at the start of a line.
char characterBefore(const QTextCursor& c) {
  if (c.positionInBlock() == 0) return '\0';
  const QString block = c.block().text();
  return platform::fromQt(block.mid(c.positionInBlock() - 1, 1)).front();
}

}  // namespace

XSystemPad::XSystemPad(QWidget* parent) : KeyTextPad(parent) {
  // Anything but our own edit ends the chance to undo a conversion.
  auto forget = [this] {
    if (!editing_) typing_.forget();
  };
  connect(this, &QPlainTextEdit::textChanged, this, forget);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, forget);
}

void XSystemPad::setXSystem(bool on) {
  on_ = on;
  typing_.forget();
}

void XSystemPad::apply(QTextCursor& cursor, const text::CaretEdit& edit) {
  cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, edit.erase);
  cursor.insertText(platform::toQt(edit.insert));
}

void XSystemPad::editAtCaret(const std::function<void(QTextCursor&)>& body) {
  editing_ = true;
  QTextCursor c = textCursor();
  c.beginEditBlock();
  body(c);
  c.endEditBlock();
  // This call can signal a caret move too, so editing_ is cleared only afterwards.
  setTextCursor(c);
  editing_ = false;
}

void XSystemPad::insertTypedText(const QString& typed) {
  if (!on_) return KeyTextPad::insertTypedText(typed);
  editAtCaret([&](QTextCursor& c) {
    // What stood before the selection is no part of the typed pair: "cab", "ab" selected,
    // x typed gives "cx".
    bool replaced = c.hasSelection();
    c.removeSelectedText();
    for (char k : platform::fromQt(typed)) {
      apply(c, typing_.type(replaced ? '\0' : characterBefore(c), k));
      replaced = false;
    }
  });
  ensureCursorVisible();
}

}  // namespace typing
