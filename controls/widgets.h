#pragma once
// Small builders shared by the pages: colours, coloured panels, children with form names;
// with them the fonts, the course-text labels and the lazily drawn icons.
#include <QColor>
#include <QFrame>
#include <QRect>
#include <utility>

#include "course_labels.h"
#include "fonts.h"
#include "lazy_icon.h"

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
// Red and teal a shade darker, where text and its ground must stand 4.5:1 apart (yellow
// on red or teal, red on the pale pages).
inline const QColor kDeepRed{200, 0, 0};
inline const QColor kDeepTeal{0, 118, 118};
}  // namespace colors

// Sets a widget's background and text colours.
void setColors(QWidget* w, const QColor& background, const QColor& text);
// Sets the text colour; a view or field (anything painting a base) gets a white base with
// it, so that the colour stays readable on a dark desktop theme.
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
}  // namespace controls
