#include "text_zoom.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace controls {

namespace {

const char* const kFirstFont = "tavokoFirstFont";
const char* const kFirstWrap = "tavokoFirstWrap";
const char* const kScale = "tavokoTextScale";

QFont scaled(const QFont& first, qreal scale) {
  QFont f = first;
  if (f.pixelSize() > 0)
    f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * scale)));
  else
    f.setPointSizeF(f.pointSizeF() * scale);
  return f;
}

// Whether the text of a label or a one-line field fits its place at `font`.
bool fits(const QWidget* w, const QFont& font) {
  const QFontMetricsF m(font);
  if (auto* field = qobject_cast<const QLineEdit*>(w)) return m.height() + 4 <= field->height();
  auto* label = qobject_cast<const QLabel*>(w);
  if (!label || label->text().isEmpty()) return true;
  const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                   -label->margin(), -label->margin());
  const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QRectF needed =
      m.boundingRect(QRectF(box.x(), box.y(), box.width(), 1e6), flags, label->text());
  return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
}

}  // namespace

void zoomText(QWidget* w, qreal scale) {
  if (!w->property(kFirstFont).isValid()) w->setProperty(kFirstFont, w->font());
  w->setProperty(kScale, scale);
  const QFont first = w->property(kFirstFont).value<QFont>();
  if (auto* view = qobject_cast<QPlainTextEdit*>(w)) {
    if (!view->property(kFirstWrap).isValid())
      view->setProperty(kFirstWrap, int(view->lineWrapMode()));
    // At the first size the view shows as built; enlarged, it wraps at its edge.
    view->setLineWrapMode(scale > 1
                              ? QPlainTextEdit::WidgetWidth
                              : QPlainTextEdit::LineWrapMode(view->property(kFirstWrap).toInt()));
    view->setFont(scaled(first, scale));
    return;
  }
  // The largest size up to `scale` that fits, never below the first size.
  for (qreal s = scale; s > 1; s -= 0.125) {
    const QFont f = scaled(first, s);
    if (fits(w, f)) {
      w->setFont(f);
      return;
    }
  }
  w->setFont(scale < 1 ? scaled(first, scale) : first);
}

void refitZoomedText(QWidget* w) {
  const QVariant scale = w->property(kScale);
  if (scale.isValid() && scale.toReal() != 1) zoomText(w, scale.toReal());
}

}  // namespace controls
