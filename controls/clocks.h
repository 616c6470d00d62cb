#pragma once
// Decorative clocks: they redraw on their own timer and touch nothing else.
#include <QLabel>
#include <QWidget>

namespace controls {

class DigitalClock : public QLabel {
 public:
  explicit DigitalClock(QWidget* parent);
};

class AnalogClock : public QWidget {
 public:
  explicit AnalogClock(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace controls
