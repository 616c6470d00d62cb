#include "widgets.h"

#include <QGraphicsDropShadowEffect>
#include <QPalette>

#include "qt_text.h"
#include "text/course_text.h"

namespace controls {

namespace {
QStringList families(FontFace face) {
  // DejaVu is the fallback: it holds ĉ ĝ ĥ ĵ ŝ ŭ where the course fonts are missing.
  switch (face) {
    case FontFace::Course:
      return {"Vuvovu Vo", "DejaVu Sans"};
    case FontFace::Exercise:
      return {"Riravoz Ozi De", "DejaVu Sans"};
    case FontFace::Heading:
      return {"Arial", "Liberation Sans", "DejaVu Sans"};
    case FontFace::Window:
    default:
      return {"MS Sans Serif", "DejaVu Sans"};
  }
}
}  // namespace

QFont font(FontFace face, qreal points, bool bold) {
  QFont f;
  f.setFamilies(families(face));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont pixelFont(FontFace face, int pixels, bool bold) {
  QFont f;
  f.setFamilies(families(face));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

void setColors(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::ButtonText, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void setTextColor(QWidget* w, const QColor& text) {
  QPalette p = w->palette();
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

QLabel* label(QWidget* parent, const char* name, const QRect& geometry,
              const std::string& courseText, const QFont& font, const QColor& color,
              Qt::Alignment align) {
  auto* l = make<QLabel>(parent, name, geometry);
  l->setFont(font);
  l->setAlignment(align);
  setTextColor(l, color);
  setCourseText(l, courseText);
  return l;
}

void setCourseText(QLabel* l, const std::string& courseText) {
  l->setTextFormat(Qt::PlainText);
  l->setText(toQt(courseText));
}

std::string courseText(const QLabel* l) {
  return fromQt(l->text());
}

void addShadow(QWidget* w, const QColor& color) {
  auto* shadow = new QGraphicsDropShadowEffect(w);
  shadow->setColor(color);
  shadow->setOffset(1.5, 1.5);
  shadow->setBlurRadius(0);
  w->setGraphicsEffect(shadow);
}

std::string tr8(const char* utf8) {
  return text::fromUtf8(utf8);
}

}  // namespace controls
