#include "written_answer_field.h"

#include <QKeyEvent>

#include "platform/qt_text.h"

namespace typing {

WrittenAnswerField::WrittenAnswerField(QWidget* parent) : KeyLineEdit(parent) {
  // Anything but our own edit ends the chance to undo a conversion.
  auto forget = [this] {
    if (!editing_) typing_.forget();
  };
  connect(this, &QLineEdit::textChanged, this, forget);
  connect(this, &QLineEdit::cursorPositionChanged, this, forget);
}

char WrittenAnswerField::characterBefore() const {
  const int at = cursorPosition();
  if (at == 0) return '\0';
  return platform::fromQt(text().mid(at - 1, 1)).front();
}

void WrittenAnswerField::apply(const text::CaretEdit& edit) {
  if (edit.erase > 0) setSelection(cursorPosition() - edit.erase, edit.erase);
  insert(platform::toQt(edit.insert));
}

void WrittenAnswerField::insertTypedText(const QString& typed) {
  editing_ = true;
  // What stood before a replaced selection is no part of the typed pair.
  bool replaced = hasSelectedText();
  if (replaced) del();
  for (char k : platform::fromQt(typed)) {
    apply(typing_.type(replaced ? '\0' : characterBefore(), k));
    replaced = false;
  }
  editing_ = false;
}

bool WrittenAnswerField::event(QEvent* event) {
  // Asked for before shortcuts are, so that F5 here is the dictation's, not a view's.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (onListen && key->key() == Qt::Key_F5 &&
        (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
      event->accept();
      if (event->type() == QEvent::KeyPress) onListen(mods == Qt::ShiftModifier);
      return true;
    }
  }
  return KeyLineEdit::event(event);
}

}  // namespace typing
