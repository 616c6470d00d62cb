/*
 * Both clocks read the system time at each timeout of a one-second timer instead of counting
 * seconds, so a late tick leaves no lasting error. The digital one rewrites its label text; the
 * analogue one merely requests a repaint and works out its hands while painting.
 */
#include "clocks.h"

#include <QPainter>
#include <QTime>
#include <QTimer>
#include <cmath>

namespace controls {

DigitalClock::DigitalClock(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  auto tick = [this] { setText(QTime::currentTime().toString("HH:mm:ss")); };
  // Fills the label at once; the first timeout comes a second later.
  tick();
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, tick);
  timer->start(1000);
}

AnalogClock::AnalogClock(QWidget* parent) : QWidget(parent) {
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  timer->start(1000);
}

void AnalogClock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal side = std::min(width(), height()) - 2;
  p.translate(width() / 2.0, height() / 2.0);
  // From here on the face is 200 units across with its origin at the centre, whatever the widget's
  // size.
  p.scale(side / 200.0, side / 200.0);
  p.setPen(QPen(QColor(0, 0, 128), 3));
  p.setBrush(QColor(255, 255, 240));
  p.drawEllipse(QPointF(0, 0), 96, 96);
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.rotate(i * 30.0);
    p.drawLine(QPointF(0, -86), QPointF(0, i % 3 == 0 ? -72 : -80));
    p.restore();
  }
  const QTime t = QTime::currentTime();
  auto hand = [&](qreal degrees, qreal length, qreal width, const QColor& c) {
    p.save();
    p.rotate(degrees);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 10), QPointF(0, -length));
    p.restore();
  };
  // The minutes move the hour hand on between the marks: 15:30 gives 30 * (3 + 0.5) = 105 degrees
  // clockwise from twelve.
  hand(30.0 * (t.hour() % 12 + t.minute() / 60.0), 50, 7, QColor(0, 0, 128));
  hand(6.0 * (t.minute() + t.second() / 60.0), 72, 4, QColor(0, 0, 128));
  hand(6.0 * t.second(), 80, 1.5, QColor(200, 0, 0));
}

}  // namespace controls
