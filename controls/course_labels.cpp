/*
 * Creates labels for course text and converts between that text and Qt's strings. Both kinds of
 * label pass through setCourseText, so they share its plain format and refit; the shadowed kind
 * replaces QLabel's painting with its own.
 */
#include "course_labels.h"

#include <QPainter>
#include <QTextLayout>

#include "platform/qt_text.h"
#include "text/course_text.h"
#include "text_zoom.h"
#include "widgets.h"

namespace controls {

QLabel* label(QWidget* parent, const char* name, const QRect& geometry,
              const std::string& courseText, const QFont& font, const QColor& color,
              Qt::Alignment align) {
  auto* l = make<QLabel>(parent, name, geometry);
  l->setFont(font);
  l->setAlignment(align);
  setTextColor(l, color);
  // The text goes in last, so that the refit at its end finds the geometry, font and colour
  // already set.
  setCourseText(l, courseText);
  return l;
}

void setCourseText(QLabel* l, const std::string& courseText) {
  // Plain format stops QLabel from guessing rich text, so markup characters in a course text
  // appear as written.
  l->setTextFormat(Qt::PlainText);
  l->setText(platform::toQt(courseText));
  refitZoomedText(l);
}

// The label is the only store: what comes back is its present text, converted again.
std::string courseText(const QLabel* l) {
  return platform::fromQt(l->text());
}

namespace {

// Draws its text once in the shadow colour, offset, then in its own colour: the look of a
// drop shadow without an offscreen effect pass. The text is laid out once for both.
class ShadowLabel : public QLabel {
 public:
  ShadowLabel(QWidget* parent, const QColor& shadow) : QLabel(parent), shadow_(shadow) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QTextLayout layout(text(), font());
    layout.beginLayout();
    // No width is set on the line, so the text is not wrapped.
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(false);
    layout.endLayout();
    if (!line.isValid()) return;
    const QRectF r = contentsRect();
    const qreal textWidth = line.naturalTextWidth();
    qreal x = r.left();
    // In a 100-pixel area, a text 40 wide starts 30 from the left when centred and 60 when
    // right-aligned; otherwise it starts at the left edge.
    if (alignment() & Qt::AlignHCenter)
      x += (r.width() - textWidth) / 2;
    else if (alignment() & Qt::AlignRight)
      x += r.width() - textWidth;
    const qreal y = r.top() + (r.height() - line.height()) / 2;
    QPainter p(this);
    p.setPen(shadow_);
    layout.draw(&p, QPointF(x + 1, y + 1));
    // Read at each paint, so a changed palette colour takes effect, while the shadow colour stays
    // as constructed.
    p.setPen(palette().color(QPalette::WindowText));
    layout.draw(&p, QPointF(x, y));
  }

 private:
  QColor shadow_;
};

}  // namespace

QLabel* shadowLabel(QWidget* parent, const char* name, const QRect& geometry,
                    const std::string& courseText, const QFont& font, const QColor& color,
                    const QColor& shadow, Qt::Alignment align) {
  auto* l = new ShadowLabel(parent, shadow);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setFont(font);
  l->setAlignment(align);
  setTextColor(l, color);
  setCourseText(l, courseText);
  return l;
}

std::string courseLiteral(const char* utf8) {
  return text::fromUtf8(utf8);
}

}  // namespace controls
