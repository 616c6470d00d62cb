/*
 * Paints a die face from face_ and leads mouse, keyboard and assistive presses to one handler. The
 * die does not change its own face when pressed: the handler's owner picks one, for which nextFace
 * serves, and passes it to setFace, which repaints.
 */
#include "die.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace controls {

namespace {

// To assistive tools the die is the button it works as, pressed by their press action.
class DieAccessible : public QAccessibleWidget {
 public:
  explicit DieAccessible(Die* die) : QAccessibleWidget(die, QAccessible::Button) {}
  QStringList actionNames() const override {
    // The press action comes first, ahead of those the base class offers.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction())
      static_cast<Die*>(widget())->press();
    else
      QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* dieFactory(const QString&, QObject* object) {
  if (auto* die = dynamic_cast<Die*>(object)) return new DieAccessible(die);
  return nullptr;
}

}  // namespace

Die::Die(QWidget* parent, int face) : QWidget(parent), face_(face) {
  // Installed once, with the first die; the factory returns null for other objects, so Qt looks
  // further.
  static const bool installed = (QAccessible::installFactory(dieFactory), true);
  (void)installed;
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void Die::setFace(int face) {
  face_ = face;
  update();
}

int Die::nextFace(int current, int draw) {
  // The five faces other than the current one, in order.
  const int f = draw + 1;
  // Skips the current face by moving up the draws that reach it. With 3 showing, draws 0 to 4 give
  // 1, 2, 4, 5, 6.
  return f >= current ? f + 1 : f;
}

void Die::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The 4 pixels leave at least 2 on each side, just enough for the focus ring: it runs 1 pixel
  // outside the box with a pen 2 wide.
  const qreal s = std::min(width(), height()) - 4;
  const QRectF box((width() - s) / 2, (height() - s) / 2, s, s);
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(QColor(250, 250, 245));
  p.drawRoundedRect(box, s * 0.16, s * 0.16);
  p.setPen(Qt::NoPen);
  p.setBrush(face_ == 1 ? QColor(200, 0, 0) : QColor(20, 20, 20));
  const qreal r = s * 0.09;
  auto pip = [&](qreal fx, qreal fy) {
    p.drawEllipse(QPointF(box.left() + fx * s, box.top() + fy * s), r, r);
  };
  const qreal a = 0.27, m = 0.5, b = 0.73;
  // The steps add up: an odd face has the centre pip, and each further line adds a pair. Five is
  // the centre and two pairs; six is three pairs without a centre.
  if (face_ % 2 == 1) pip(m, m);
  if (face_ >= 2) pip(a, a), pip(b, b);
  if (face_ >= 4) pip(b, a), pip(a, b);
  if (face_ == 6) pip(a, m), pip(b, m);
  if (hasFocus()) {  // a ring around the die, plain to see
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), s * 0.18, s * 0.18);
  }
}

void Die::press() {
  if (onClick_) onClick_();
}

void Die::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the die cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_)
    onClick_();
}

void Die::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && onClick_) {
    onClick_();
    return;
  }
  // Other keys, and these too while no handler is set, take QWidget's usual course, which leaves
  // them to the parent.
  QWidget::keyPressEvent(event);
}

}  // namespace controls
