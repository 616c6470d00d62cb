/*
 * Narrows a QSpinBox to single steps between its bounds and passes value changes to one handler.
 * The line edit is read-only, and keyPressEvent hands on just the up, down and tab keys.
 */
#include "spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

SpinEdit::SpinEdit(QWidget* parent, int minimum, int maximum, int value) : QSpinBox(parent) {
  // The range comes first because setValue clamps to it: under the default 0 to 99, a start value
  // of 120 would become 99.
  setRange(minimum, maximum);
  setValue(value);
  setSingleStep(1);
  setAlignment(Qt::AlignCenter);
  setWrapping(false);
  setAccelerated(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  lineEdit()->setReadOnly(true);
  lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QSpinBox::valueChanged, this, [this](int) {
    if (onChange_) onChange_();
  });
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      QSpinBox::keyPressEvent(event);
      return;
    default:
      // Page keys, Home/End and typing would change the value other ways than stepping.
      event->ignore();
  }
}

}  // namespace controls
