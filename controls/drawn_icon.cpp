/*
 * An icon engine that holds a drawing function instead of pixels and runs it anew for each pixmap.
 * Painting goes through the same pixmap method, so both routes share the drawing and its disabled
 * and selected looks.
 */
#include "drawn_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>

namespace controls {

namespace {

class DrawnIconEngine : public QIconEngine {
 public:
  DrawnIconEngine(int side, std::function<void(QPainter&)> draw)
      : side_(side), draw_(std::move(draw)) {}

  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const QSize size = r.size() * ratio;
    QPixmap pm = pixmap(size, mode, state);
    // The pixmap is sized in device pixels, and the ratio brings it back to logical size: a 16 x
    // 16 rectangle at ratio 2 is drawn from 32 x 32 pixels.
    pm.setDevicePixelRatio(ratio);
    p->drawPixmap(r.topLeft(), pm);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    {
      // The inner block ends this painter before the pixmap is passed to the style or returned.
      QPainter p(&pm);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(qreal(size.width()) / side_, qreal(size.height()) / side_);
      draw_(p);
    }
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      QStyleOption option;
      option.palette = QApplication::palette();
      return QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }
    return pm;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new DrawnIconEngine(side_, draw_); }

 private:
  int side_;
  std::function<void(QPainter&)> draw_;
};

}  // namespace

QIcon drawnIcon(int side, std::function<void(QPainter&)> draw) {
  // The icon takes ownership of the engine.
  return QIcon(new DrawnIconEngine(side, std::move(draw)));
}

}  // namespace controls
