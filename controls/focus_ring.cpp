/*
 * Moves one ring widget to whichever suitable control has the focus. A focus change calls follow,
 * which picks the target and colour; place then fits the ring around it, and runs again whenever
 * the event filter sees the target move, resize, show, hide or change parent.
 */
#include "focus_ring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <cmath>

namespace controls {

namespace {

// Relative luminance: each channel is first made linear from sRGB, then weighted, giving 0 for
// black and 1 for white.
double luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// What the ring is drawn on: the nearest ancestor that paints its own background.
QColor groundAround(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
  // Reached when `w` has no parent to look through.
  return w->palette().color(QPalette::Window);
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double x = luminance(a), y = luminance(b);
  // The lighter colour goes on top, so the order of arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21, equal colours 1.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

bool wantsFocusRing(const QWidget* w) {
  if (qobject_cast<const QRadioButton*>(w)) return true;
  // An edit that can be typed in gets no ring, only a read-only one.
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
  if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->isReadOnly();
  if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->isReadOnly();
  return qobject_cast<const QLabel*>(w) != nullptr;
}

FocusRing::FocusRing(QWidget* window) : QWidget(window), window_(window) {
  setObjectName("focusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused) {
  // The old target is let go first, so its later moves no longer shift the ring. target_ is a
  // QPointer and turns null if the control is destroyed.
  if (target_) target_->removeEventFilter(this);
  target_ = nullptr;
  if (!focused || focused->window() != window_ || !wantsFocusRing(focused)) {
    hide();
    return;
  }
  target_ = focused;
  target_->installEventFilter(this);
  const QColor ground = groundAround(focused);
  // On a tie black wins.
  color_ = contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
  place();
}

void FocusRing::place() {
  if (!target_ || !target_->isVisible()) {
    hide();
    return;
  }
  // As a sibling of the target, the ring shares its coordinates and is clipped by the same parent.
  // setParent hides a widget, so show must follow.
  if (parentWidget() != target_->parentWidget()) setParent(target_->parentWidget());
  setGeometry(target_->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
  // Only the band is the ring's own; the control inside keeps taking its clicks and paints.
  const QRect outer = rect();
  // For a target of 100 x 20 the ring is 104 x 24, and the mask cuts out the inner 100 x 20.
  setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
  show();
  // Siblings created or raised later would otherwise cover the band.
  raise();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ParentChange:
        place();
        break;
      default:
        break;
    }
  }
  // The filter only watches: the target still gets its events.
  return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Filling the whole rectangle is enough, as the mask lets only the band through.
  p.fillRect(rect(), color_);
}

}  // namespace controls
