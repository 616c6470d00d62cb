#include "dictionary_line.h"

#include "text/substring.h"

namespace dictionary {

void updateMarkers(const std::string& line, MarkerState& markers) {
  const auto len = static_cast<long long>(line.size());
  for (long long i = 0; i < len; ++i) {
    if (line[static_cast<size_t>(i)] == '%') markers.p = i + 1;
    if (line[static_cast<size_t>(i)] == '#') markers.q = i + 1;
  }
}

DictionaryFields SplitDictionaryLine(const std::string& line, TranslationStart start, bool trimmed,
                                     MarkerState& markers) {
  updateMarkers(line, markers);
  return cutFields(line, start, trimmed, markers);
}

DictionaryFields cutFields(const std::string& line, TranslationStart start, bool trimmed,
                           const MarkerState& markers) {
  const auto len = static_cast<long long>(line.size());
  const long long p = markers.p, q = markers.q;
  const long long from = start == TranslationStart::A ? q + 1 : q + 2;
  DictionaryFields f{text::copy(line, 1, p - 2), text::copy(line, p + 2, q - p - 3),
                     text::copy(line, from, len - from + 1)};
  if (trimmed) {
    f.head = text::trim(f.head);
    f.middle = text::trim(f.middle);
    f.translation = text::trim(f.translation);
  }
  return f;
}

}  // namespace dictionary
