#pragma once
// The page selector: a whole number between bounds, changed only by its buttons and the
// arrow keys (its field takes no typing, cutting or pasting). Every change of the shown
// number, also one made by the program, runs the change handler at once; a step beyond
// a bound or setting the shown value runs nothing. Holding a button repeats the step.
#include <QSpinBox>

#include "platform/event_boundary.h"

namespace controls {

class SpinEdit : public QSpinBox {
 public:
  SpinEdit(QWidget* parent, int minimum, int maximum, int value);
  void setOnChange(platform::Handler handler) { onChange_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  platform::Handler onChange_;
};

}  // namespace controls
