#pragma once
// The program's fonts: the named faces, with a fallback that carries every Esperanto letter.
#include <QFont>

namespace controls {

enum class FontFace {
  Window,    // the window's default font
  Course,    // most course text
  Exercise,  // exercise question and answer
  Heading,   // titles
};

// The named fonts, with a fallback that carries every Esperanto letter.
QFont font(FontFace face, qreal points, bool bold = false);
QFont pixelFont(FontFace face, int pixels, bool bold = false);

}  // namespace controls
