/*
 * Colours widgets through their palettes: each function copies the palette, changes some roles and
 * sets it back, so the roles it does not name keep their colours.
 */
#include "widgets.h"

#include <QPalette>

namespace controls {

void setColors(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  // Plain widgets paint Window while views and fields paint Base, so both take the colour.
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::ButtonText, text);
  w->setPalette(p);
  // Without this a plain child leaves its Window colour unpainted and shows its parent's ground.
  w->setAutoFillBackground(true);
}

void setTextColor(QWidget* w, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, colors::kWhite);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::ButtonText, text);
  w->setPalette(p);
}

void setCaptionColor(QWidget* w, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

QFrame* panel(QWidget* parent, const char* name, const QRect& geometry, const QColor& color) {
  auto* p = make<QFrame>(parent, name, geometry);
  p->setFrameShape(QFrame::NoFrame);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, color);
  p->setPalette(pal);
  p->setAutoFillBackground(true);
  return p;
}

}  // namespace controls
