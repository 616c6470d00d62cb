#pragma once
// A solid ring around the focused radio item, read-only view or selectable text: their own
// focus marks (a faint box, a one-pixel caret) are hard to see on the coloured pages. The
// ring is black or white, whichever stands out more from the ground around the control.
#include <QColor>
#include <QPointer>
#include <QWidget>

namespace controls {

class FocusRing : public QWidget {
 public:
  // Follows the focus inside `window` from now on.
  explicit FocusRing(QWidget* window);
  QWidget* target() const { return target_; }
  QColor color() const { return color_; }
  static constexpr int kWidth = 2;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focused);
  void place();

  QWidget* window_;
  QPointer<QWidget> target_;
  QColor color_;
};

// Whether `w` gets the ring when it has the focus.
bool wantsFocusRing(const QWidget* w);

// WCAG 2 contrast of two colours.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace controls
