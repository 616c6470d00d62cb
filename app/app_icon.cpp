/*
 * Paints the program's icon in code: a crocodile on a 64-unit grid, scaled to the requested number
 * of pixels. The icon engine repeats the drawing for each paint or pixmap request, so no bitmap is
 * stored and a large icon is not an enlarged small one. Within the drawing the order matters,
 * since later shapes cover earlier ones.
 */
#include "app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace app {

QImage crocodile(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the 64-unit grid used below to the image: at size 32 the factor is 0.5, so the water's 60
  // units cover 30 pixels.
  p.scale(size / 64.0, size / 64.0);

  // Water.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 110, 200));
  p.drawRoundedRect(QRectF(2, 34, 60, 28), 8, 8);

  // Back and head above the water line.
  QPainterPath body;
  body.moveTo(4, 40);
  body.cubicTo(10, 30, 22, 28, 30, 30);
  body.lineTo(56, 33);
  body.cubicTo(61, 34, 61, 39, 56, 40);
  body.lineTo(4, 40);
  p.setBrush(QColor(40, 150, 50));
  p.setPen(QPen(QColor(10, 80, 20), 1.6));
  p.drawPath(body);

  // Ridges on the back.
  p.setBrush(QColor(25, 110, 35));
  for (int i = 0; i < 4; ++i) {
    const qreal x = 8 + i * 5.5;
    QPainterPath ridge;
    ridge.moveTo(x, 36);
    // The two middle ridges peak at 29.5 and the outer two at 30.5, which rounds the back.
    ridge.lineTo(x + 2.5, 30.5 - (i == 1 || i == 2 ? 1 : 0));
    ridge.lineTo(x + 5, 35);
    p.drawPath(ridge);
  }

  // Eye.
  p.setBrush(QColor(250, 230, 60));
  p.setPen(QPen(QColor(10, 80, 20), 1.2));
  p.drawEllipse(QPointF(33, 28.5), 4, 3.5);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(34, 28.5), 1.1, 2.4);

  // Teeth and nostril.
  p.setBrush(Qt::white);
  for (int i = 0; i < 4; ++i) {
    QPainterPath tooth;
    const qreal x = 40 + i * 4;
    tooth.moveTo(x, 40);
    tooth.lineTo(x + 1.5, 43);
    tooth.lineTo(x + 3, 40);
    p.drawPath(tooth);
  }
  p.setBrush(QColor(10, 60, 15));
  p.drawEllipse(QPointF(56, 35), 1.2, 1);

  // Ripples.
  p.setPen(QPen(QColor(170, 215, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row < 2; ++row) {
    QPainterPath wave;
    const qreal y = 48 + row * 7;
    wave.moveTo(8, y);
    // Four arcs of 12 units run from x = 8 to 56; the control point 3 units up lifts the middle of
    // each arc by 1.5.
    for (int k = 0; k < 4; ++k) wave.quadTo(8 + k * 12 + 6, y - 3, 8 + (k + 1) * 12, y);
    p.drawPath(wave);
  }
  return img;
}

namespace {

// Draws the crocodile at whatever size is asked for, when it is asked for.
class CrocodileEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->drawImage(rect, crocodile(std::min(rect.width(), rect.height())));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The drawing is square, so the shorter side decides: a request for 48 x 32 gives a 32 x 32
    // pixmap.
    return QPixmap::fromImage(crocodile(std::min(size.width(), size.height())));
  }
  QIconEngine* clone() const override { return new CrocodileEngine; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  }
};

}  // namespace

QIcon appIcon() {
  // QIcon takes ownership of the engine and deletes it.
  return QIcon(new CrocodileEngine);
}

}  // namespace app
