#include "key_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

#include "platform/qt_text.h"

namespace controls {

namespace {

// Keeps a line edit's content to what course text can hold, also for pasted text.
class CourseTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    const QString held = platform::toQt(platform::fromQt(input));
    if (held != input) input = held;
    return Acceptable;
  }
};

bool isPrintable(const QString& t) {
  for (QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return !t.isEmpty();
}

}  // namespace

QString filterTyped(QObject* sender, const QString& typed, const KeyPressHandler& handler) {
  QString out;
  for (char c : platform::fromQt(typed)) {
    const char k = handler(sender, c);
    if (k != 0) out += platform::toQt(std::string(1, k));
  }
  return out;
}

std::optional<QString> filterKeyEvent(QObject* sender, QKeyEvent* event,
                                      const KeyPressHandler& handler) {
  if (!handler) return {};
  const QString t = event->text();
  if (t.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return {};
  if (!isPrintable(t) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // Only control characters reach the handler, as a typed character; Delete has none.
    for (QChar c : t)
      if (c.unicode() < 0x20) handler(sender, static_cast<char>(c.unicode()));
    return {};  // the key then acts as usual
  }
  return filterTyped(sender, t, handler);
}

// Characters committed by an input method (dead keys, compose) pass the handler as typed
// ones do; the pre-edit text passes untouched.
void filterCommit(QObject* sender, QInputMethodEvent* event, const KeyPressHandler& handler,
                  const std::function<void(QInputMethodEvent*)>& base) {
  if (!handler || event->commitString().isEmpty()) return base(event);
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(filterTyped(sender, event->commitString(), handler),
                           event->replacementStart(), event->replacementLength());
  base(&filtered);
}

KeyLineEdit::KeyLineEdit(QWidget* parent) : KeyInput(parent) {
  setValidator(new CourseTextValidator(this));
}

void KeyTextPad::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText())
    insertPlainText(platform::toQt(platform::fromQt(source->text())));
}

}  // namespace controls
