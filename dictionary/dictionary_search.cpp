#include "dictionary_search.h"

#include <algorithm>

#include "text/data_file.h"

namespace dictionary {

namespace {

// The ASCII capitals and the six Esperanto ones: a capitalised Esperanto word ("Ĉambro",
// "ĈAMBRO" from "CXAMBRO") finds its head as "Hundo" finds "hundo". Accented Latin
// capitals stay as they are.
inline char foldChar(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xC6:  // Ĉ
    case 0xD8:  // Ĝ
    case 0xDD:  // Ŭ
    case 0xDE:  // Ŝ
      return static_cast<char>(c + 0x20);
    case 0xA6:  // Ĥ
    case 0xAC:  // Ĵ
      return static_cast<char>(c + 0x10);
    default:
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  }
}

// Whether the L bytes of `line` from 1-based `at` fold to `folded`. A window that would
// run past the end of the line is shorter than the search text and so never equal.
inline bool windowMatches(const std::string& line, long long at, const std::string& folded) {
  const auto L = static_cast<long long>(folded.size());
  if (L > 0 && at + L - 1 > static_cast<long long>(line.size())) return false;
  const size_t base = static_cast<size_t>(at - 1);
  for (size_t k = 0; k < folded.size(); ++k)
    if (foldChar(line[base + k]) != folded[k]) return false;
  return true;
}

// The trimmed head of a line, positions 1..p-2, compared without building it.
bool trimmedHeadEquals(const std::string& line, long long p, const std::string& folded) {
  long long b = 0, e = std::min<long long>(p - 2, static_cast<long long>(line.size()));
  if (e <= 0) return folded.empty();
  while (b < e && static_cast<unsigned char>(line[static_cast<size_t>(b)]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(line[static_cast<size_t>(e - 1)]) <= 0x20) --e;
  if (e - b != static_cast<long long>(folded.size())) return false;
  return windowMatches(line, b + 1, folded);
}

}  // namespace

const std::string& separatorLine() {
  static const std::string line(28, '_');
  return line;
}

std::string foldCase(std::string s) {
  for (char& c : s) c = foldChar(c);
  return s;
}

std::vector<SearchEntry> FindExactMatches(const std::string& searchText, MarkerPositions& markers,
                                          const std::string& fileName) {
  const std::string folded = foldCase(searchText);
  std::vector<SearchEntry> entries;
  text::DataFile file(fileName);
  std::string line;
  while (file.readLine(line)) {
    updateMarkers(line, markers);
    if (!trimmedHeadEquals(line, markers.percentAt, folded)) continue;
    const DictionaryFields f = cutFields(line, TranslationStart::KeepBlank, true, markers);
    entries.push_back({f.head, kArrows + f.middle + f.translation});
  }
  return entries;
}

std::vector<SearchEntry> FindOccurrences(const std::string& searchText, Language language,
                                         MarkerPositions& markers, const std::string& fileName) {
  const std::string folded = foldCase(searchText);
  const auto L = static_cast<long long>(folded.size());
  const bool esperanto = language == Language::Esperanto;
  const TranslationStart start =
      esperanto ? TranslationStart::KeepBlank : TranslationStart::SkipBlank;
  std::vector<SearchEntry> entries;
  text::DataFile file(fileName);
  std::string line;
  while (file.readLine(line)) {
    updateMarkers(line, markers);
    const auto len = static_cast<long long>(line.size());
    // Heads: windows inside positions 1..p-2; translations: from the "#" to the end.
    const long long first = esperanto ? 1 : markers.hashAt;
    long long last = esperanto ? markers.percentAt - 1 - L : len + 1 - L;
    if (L > 0) last = std::min(last, len + 1 - L);  // later windows run past the line
    for (long long s = first; s <= last; ++s) {
      // A start before position 1 copies from position 1, as every substring does.
      if (!windowMatches(line, std::max(s, 1LL), folded)) continue;
      const DictionaryFields f = cutFields(line, start, false, markers);
      if (esperanto) {
        entries.push_back({f.head, kArrows + f.middle + f.translation, separatorLine()});
      } else {
        entries.push_back({f.translation, std::string(kArrows) + kArrows + f.middle + " " + f.head,
                           separatorLine()});
      }
      if (static_cast<int>(entries.size()) > kOccurrenceLimit) return entries;
    }
  }
  return entries;
}

}  // namespace dictionary
