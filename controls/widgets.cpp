#include "widgets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include "qt_text.h"
#include "text/course_text.h"

namespace controls {

namespace {

// The first installed family of the list. Asking for missing families sends every font
// request through the fallback search, which costs far more than the request itself.
QString installed(std::initializer_list<const char*> candidates) {
  static const QStringList all = QFontDatabase::families();
  for (const char* family : candidates)
    if (all.contains(QString::fromLatin1(family), Qt::CaseInsensitive))
      return QString::fromLatin1(family);
  return QString::fromLatin1(*candidates.begin());
}

QStringList families(FontFace face) {
  // DejaVu is the fallback: it holds ĉ ĝ ĥ ĵ ŝ ŭ where the course fonts are missing.
  static const QString course = installed({"Vuvovu Vo", "DejaVu Sans"});
  static const QString exercise = installed({"Riravoz Ozi De", "DejaVu Sans"});
  static const QString heading = installed({"Arial", "Liberation Sans", "DejaVu Sans"});
  static const QString window = installed({"MS Sans Serif", "DejaVu Sans"});
  switch (face) {
    case FontFace::Course:
      return {course, "DejaVu Sans"};
    case FontFace::Exercise:
      return {exercise, "DejaVu Sans"};
    case FontFace::Heading:
      return {heading, "DejaVu Sans"};
    case FontFace::Window:
    default:
      return {window, "DejaVu Sans"};
  }
}

QFont faceFont(FontFace face, bool bold) {
  QFont f;
  const QStringList list = families(face);
  f.setFamilies(list);
  // DejaVu holds every character course text can carry, and none of them needs shaping:
  // such a font is used without the search for fallbacks and without the shaper, which
  // draws the same pixels and costs far less the first time each size is used.
  if (list.front() == QLatin1String("DejaVu Sans"))
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
  f.setBold(bold);
  // The fonts' own hinting, as on the platform the window was drawn for: with DejaVu the
  // same pixels as light hinting, and glyphs come out of the rasterizer faster.
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace

QFont font(FontFace face, qreal points, bool bold) {
  QFont f = faceFont(face, bold);
  f.setPointSizeF(points);
  return f;
}

QFont pixelFont(FontFace face, int pixels, bool bold) {
  QFont f = faceFont(face, bold);
  f.setPixelSize(pixels);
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
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(false);
    layout.endLayout();
    if (!line.isValid()) return;
    const QRectF r = contentsRect();
    const qreal textWidth = line.naturalTextWidth();
    qreal x = r.left();
    if (alignment() & Qt::AlignHCenter)
      x += (r.width() - textWidth) / 2;
    else if (alignment() & Qt::AlignRight)
      x += r.width() - textWidth;
    const qreal y = r.top() + (r.height() - line.height()) / 2;
    QPainter p(this);
    p.setPen(shadow_);
    layout.draw(&p, QPointF(x + 1, y + 1));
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

namespace {

class LazyStyleIconEngine : public QIconEngine {
 public:
  explicit LazyStyleIconEngine(QStyle::StandardPixmap which) : which_(which) {}
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(p, r, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new LazyStyleIconEngine(which_); }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      icon_ = QApplication::style()->standardIcon(which_);
      loaded_ = true;
    }
    return icon_;
  }
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool loaded_ = false;
};

}  // namespace

QIcon lazyStyleIcon(QStyle::StandardPixmap which) {
  return QIcon(new LazyStyleIconEngine(which));
}

std::string courseLiteral(const char* utf8) {
  return text::fromUtf8(utf8);
}

}  // namespace controls
