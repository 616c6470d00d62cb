#pragma once
// Fields whose typed characters pass a key-press handler before they are inserted: the
// handler returns the character to insert, or 0 to swallow the keystroke. Characters
// arrive from key events and from input-method commits (dead keys, compose). Editing
// keys (Backspace, Enter, Ctrl+V...) pass their control character through the handler
// and then act as usual; pasted text itself is not filtered.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <optional>

namespace controls {

using KeyPressHandler = std::function<char(QObject* sender, char key)>;

// The course text of typed text after the handler; shared by both fields.
QString filterTyped(QObject* sender, const QString& typed, const KeyPressHandler& handler);

// Runs editing keys' control characters through the handler; returns the text to insert
// for a printable key, or nothing when the key is to act as usual.
std::optional<QString> filterKeyEvent(QObject* sender, QKeyEvent* event,
                                      const KeyPressHandler& handler);
// An input-method commit with its characters passed through the handler.
void filterCommit(QObject* sender, QInputMethodEvent* event, const KeyPressHandler& handler,
                  const std::function<void(QInputMethodEvent*)>& base);

inline void insertTyped(QLineEdit* field, const QString& s) {
  field->insert(s);
}
inline void insertTyped(QPlainTextEdit* pad, const QString& s) {
  pad->insertPlainText(s);
}

// The key filtering shared by the one-line field and the pad.
template <typename Field>
class KeyInput : public Field {
 public:
  explicit KeyInput(QWidget* parent) : Field(parent) {}
  void setOnKeyPress(KeyPressHandler h) { onKeyPress_ = std::move(h); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const std::optional<QString> typed = filterKeyEvent(this, event, onKeyPress_);
    if (!typed) {
      if (!takeEditingKey(event)) return Field::keyPressEvent(event);
    } else if (!typed->isEmpty()) {
      insertTypedText(*typed);
    }
    event->accept();
  }
  // What the handler let through of a key press, inserted at the caret; a field that
  // rewrites the text before the caret as the learner types overrides it.
  virtual void insertTypedText(const QString& typed) { insertTyped(this, typed); }
  // An editing key (Backspace...) after the handler saw it; true when handled here, so it
  // does not act as usual.
  virtual bool takeEditingKey(QKeyEvent*) { return false; }
  void inputMethodEvent(QInputMethodEvent* event) override {
    filterCommit(this, event, onKeyPress_,
                 [this](QInputMethodEvent* e) { Field::inputMethodEvent(e); });
  }

 private:
  KeyPressHandler onKeyPress_;
};

class KeyLineEdit : public KeyInput<QLineEdit> {
 public:
  explicit KeyLineEdit(QWidget* parent);
};

class KeyTextPad : public KeyInput<QPlainTextEdit> {
 public:
  using KeyInput::KeyInput;

 protected:
  // Pasted text is kept as course text, unfiltered.
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace controls
