/*
 * Converts course bytes to Qt's UTF-16 and back through the lookups in text.
 */
#include "qt_text.h"

#include "text/course_text.h"

namespace platform {

QString toQt(const std::string& course) {
  // One unit per byte, so the length is known beforehand.
  QString s(static_cast<qsizetype>(course.size()), Qt::Uninitialized);
  QChar* out = s.data();
  for (size_t i = 0; i < course.size(); ++i)
    out[i] = QChar(static_cast<char16_t>(text::toCodePoint(static_cast<unsigned char>(course[i]))));
  return s;
}

std::string fromQt(const QString& s) {
  std::string out;
  out.reserve(static_cast<size_t>(s.size()));
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    // Skips the second half of a surrogate pair, so the pair gives one replacement byte, not two.
    if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
    const int b = c.isSurrogate() ? -1 : text::fromCodePoint(c.unicode());
    out += b < 0 ? text::kReplacement : static_cast<char>(b);
  }
  return out;
}

}  // namespace platform
