#include "widgets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>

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

namespace {

// Draws its text once in the shadow colour, offset, then in its own colour: the look of a
// drop shadow without an offscreen effect pass.
class ShadowLabel : public QLabel {
 public:
  ShadowLabel(QWidget* parent, const QColor& shadow) : QLabel(parent), shadow_(shadow) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    const QRect r = contentsRect();
    p.setPen(shadow_);
    p.drawText(r.translated(1, 1), static_cast<int>(alignment()), text());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, static_cast<int>(alignment()), text());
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

std::string tr8(const char* utf8) {
  return text::fromUtf8(utf8);
}

}  // namespace controls
