#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>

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

}  // namespace controls
