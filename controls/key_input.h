#pragma once
// Fields whose typed characters pass a key-press handler before they are inserted: the
// handler returns the character to insert, or 0 to swallow the keystroke. Characters
// arrive from key events and from input-method commits (dead keys, compose). Editing
// keys (Backspace, Enter, Ctrl+V...) pass their control character through the handler
// and then act as usual; pasted text itself is not filtered.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace controls {

using KeyPressHandler = std::function<char(QObject* sender, char key)>;

// The course text of typed text after the handler; shared by both fields.
QString filterTyped(QObject* sender, const QString& typed, const KeyPressHandler& handler);

class KeyLineEdit : public QLineEdit {
 public:
  explicit KeyLineEdit(QWidget* parent);
  void setOnKeyPress(KeyPressHandler h) { onKeyPress_ = std::move(h); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  KeyPressHandler onKeyPress_;
};

class KeyTextPad : public QPlainTextEdit {
 public:
  explicit KeyTextPad(QWidget* parent);
  void setOnKeyPress(KeyPressHandler h) { onKeyPress_ = std::move(h); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // Pasted text is kept as course text, unfiltered.
  void insertFromMimeData(const QMimeData* source) override;

 private:
  KeyPressHandler onKeyPress_;
};

}  // namespace controls
