#pragma once
// A field for a written answer (the drill's, the review's): the dead keys of the shared key
// filter, and the x-system as the learner types ("cx" becomes "ĉ", a second x gives "cx" back), as
// the typing pad has it, so an answer reads as it will be compared.
#include <functional>

#include "controls/key_input.h"
#include "text/x_system.h"

namespace typing {

class WrittenAnswerField : public controls::KeyLineEdit {
 public:
  explicit WrittenAnswerField(QWidget* parent);

  // F5 and Shift+F5 in the field: hear again, slowly with Shift. Unset, the keys act as
  // they do in any field.
  std::function<void(bool slowly)> onListen;

 protected:
  void insertTypedText(const QString& typed) override;
  bool event(QEvent* event) override;

 private:
  char characterBefore() const;
  void apply(const text::CaretEdit& edit);

  text::XSystemTyping typing_;
  bool editing_ = false;  // our own edit: its caret and text signals keep the conversion
};

}  // namespace typing
