#pragma once
// The typing pad with x-system typing that the learner switches on: "cx" typed becomes
// "ĉ", a second x gives "cx" back, and Backspace erases the letter as it erases any.
// A key typed over a selection pairs with nothing. Off, the pad types as any key field does.
#include <functional>

#include "controls/key_input.h"
#include "text/x_system.h"

namespace typing {

class XSystemPad : public controls::KeyTextPad {
 public:
  explicit XSystemPad(QWidget* parent);

  void setXSystem(bool on);
  bool xSystem() const { return on_; }

 protected:
  void insertTypedText(const QString& typed) override;

 private:
  void apply(QTextCursor& cursor, const text::CaretEdit& edit);
  // Our own edit at the caret, one undo step: its caret and text signals keep the conversion.
  void editAtCaret(const std::function<void(QTextCursor&)>& body);

  text::XSystemTyping typing_;
  bool on_ = false;
  bool editing_ = false;  // our own edit: its caret and text signals keep the conversion
};

}  // namespace typing
