#pragma once
// Small builders shared by the pages: fonts, coloured panels, labels of course text.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QRect>
#include <QStyle>
#include <string>

namespace controls {

namespace colors {
inline const QColor kNavy{0, 0, 128};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kTeal{0, 128, 128};
inline const QColor kRed{255, 0, 0};
inline const QColor kGreen{0, 128, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kBlue{0, 0, 255};
}  // namespace colors

enum class FontFace {
  Window,    // the window's default font
  Course,    // most course text
  Exercise,  // exercise question and answer
  Heading,   // titles
};

// The named fonts, with a fallback that carries every Esperanto letter.
QFont font(FontFace face, qreal points, bool bold = false);
QFont pixelFont(FontFace face, int pixels, bool bold = false);

// Sets a widget's background and text colours.
void setColors(QWidget* w, const QColor& background, const QColor& text);
void setTextColor(QWidget* w, const QColor& text);
// Captions and item texts only, so that indicators keep their own colours.
void setCaptionColor(QWidget* w, const QColor& text);

// Creates a child with the given form name and geometry.
template <typename W, typename... Args>
W* make(QWidget* parent, const char* name, const QRect& geometry, Args&&... args) {
  auto* w = new W(parent, std::forward<Args>(args)...);
  w->setObjectName(name);
  w->setGeometry(geometry);
  return w;
}

QFrame* panel(QWidget* parent, const char* name, const QRect& geometry, const QColor& color);
QLabel* label(QWidget* parent, const char* name, const QRect& geometry,
              const std::string& courseText, const QFont& font, const QColor& color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
void setCourseText(QLabel* l, const std::string& courseText);
std::string courseText(const QLabel* l);
// A label whose text carries a drop shadow in `shadow`.
QLabel* shadowLabel(QWidget* parent, const char* name, const QRect& geometry,
                    const std::string& courseText, const QFont& font, const QColor& color,
                    const QColor& shadow, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// One of the style's standard icons, loaded when it is first drawn: loading decodes image
// files, which a page not yet shown should not pay for at start-up.
QIcon lazyStyleIcon(QStyle::StandardPixmap which);

// Course text from a UTF-8 literal in the source.
std::string courseLiteral(const char* utf8);

}  // namespace controls
