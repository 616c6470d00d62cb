/*
 * Cuts a dictionary line into head, middle and translation at its last percent and hash signs.
 * updateMarkers records where the signs are and cutFields cuts by the recorded positions, so the
 * order of lines matters: one that lacks a sign is cut at the position an earlier line left in the
 * same markers.
 */
#include "dictionary_line.h"

#include <cstring>

#include "text/substring.h"

namespace dictionary {

namespace {

// 1-based position of the last `c` in the line, or 0.
long long lastOf(const std::string& line, char c) {
#ifdef __GLIBC__
  // Adding 1 makes the offset 1-based and keeps 0 free for "not found": a marker in the first
  // column gives 1.
  const void* at = memrchr(line.data(), c, line.size());
  return at ? static_cast<const char*>(at) - line.data() + 1 : 0;
#else
  const size_t at = line.rfind(c);
  return at == std::string::npos ? 0 : static_cast<long long>(at) + 1;
#endif
}

}  // namespace

void updateMarkers(const std::string& line, MarkerPositions& markers) {
  // A marker the line lacks keeps the position of the line split before it.
  if (const long long p = lastOf(line, '%')) markers.percentAt = p;
  if (const long long q = lastOf(line, '#')) markers.hashAt = q;
}

DictionaryFields SplitDictionaryLine(const std::string& line, TranslationStart start, bool trimmed,
                                     MarkerPositions& markers) {
  updateMarkers(line, markers);
  return cutFields(line, start, trimmed, markers);
}

DictionaryFields cutFields(const std::string& line, TranslationStart start, bool trimmed,
                           const MarkerPositions& markers) {
  const auto len = static_cast<long long>(line.size());
  const long long p = markers.percentAt, q = markers.hashAt;
  const long long from = start == TranslationStart::KeepBlank ? q + 1 : q + 2;
  // For "kato % besto # gato", p is 6 and q is 14: the head is 4 characters from 1, the middle 5
  // from 8. The translation starts at 15 with its blank or at 16 without it.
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
