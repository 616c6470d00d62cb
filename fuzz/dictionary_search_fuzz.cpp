// The dictionary search against a direct reading of its rules, built on the plain line
// split: the exact pass keeps the lines whose trimmed head folds to the search text, the
// occurrence passes keep one hit per matching window, and a click's passes share markers.
#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/dictionary_search.h"
#include "fuzz_support.h"
#include "text/data_file.h"
#include "text/substring.h"

namespace {

using namespace dictionary;

const std::string kArrows = "\xBB\xBB\xBB ";

std::vector<SearchEntry> modelExact(const std::vector<std::string>& lines,
                                    const std::string& folded, MarkerPositions& m) {
  std::vector<SearchEntry> out;
  for (const auto& line : lines) {
    const DictionaryFields f = SplitDictionaryLine(line, TranslationStart::KeepBlank, true, m);
    if (foldCase(f.head) == folded) out.push_back({f.head, kArrows + f.middle + f.translation});
  }
  return out;
}

// Windows start at 1..p-1-L in the head, at q..len+1-L in the translation; a start
// before 1 reads from 1.
std::vector<SearchEntry> modelOccurrences(const std::vector<std::string>& lines,
                                          const std::string& folded, Language language,
                                          MarkerPositions& m) {
  const auto L = static_cast<long long>(folded.size());
  const bool eo = language == Language::Esperanto;
  std::vector<SearchEntry> out;
  for (const auto& line : lines) {
    const DictionaryFields f = SplitDictionaryLine(
        line, eo ? TranslationStart::KeepBlank : TranslationStart::SkipBlank, false, m);
    const std::string lower = foldCase(line);
    const auto len = static_cast<long long>(line.size());
    const long long first = eo ? 1 : m.hashAt;
    const long long last = eo ? m.percentAt - 1 - L : len + 1 - L;
    for (long long s = first; s <= last; ++s) {
      if (text::copy(lower, s, L) != folded) continue;
      if (eo) {
        out.push_back({f.head, kArrows + f.middle + f.translation, separatorLine()});
      } else {
        out.push_back(
            {f.translation, kArrows + kArrows + f.middle + " " + f.head, separatorLine()});
      }
      if (out.size() > static_cast<size_t>(kOccurrenceLimit)) return out;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first line is the search text, the rest the dictionary file.
  const std::string_view input = fuzz::asText(data, size);
  const size_t nl = std::min(input.find('\n'), input.size());
  const std::string searchText(input.substr(0, nl));
  const std::string& name = fuzz::writeScratch(input.substr(std::min(nl + 1, input.size())));
  const std::vector<std::string> lines = text::readAllLines(name);
  const std::string folded = foldCase(searchText);

  // The Esperanto click: exact matches, then occurrences, on one marker state.
  MarkerPositions m, mm;
  FUZZ_CHECK(FindExactMatches(searchText, m, name) == modelExact(lines, folded, mm));
  FUZZ_CHECK(m.percentAt == mm.percentAt && m.hashAt == mm.hashAt);
  const auto eo = FindOccurrences(searchText, Language::Esperanto, m, name);
  FUZZ_CHECK(eo == modelOccurrences(lines, folded, Language::Esperanto, mm));
  FUZZ_CHECK(eo.size() <= static_cast<size_t>(kOccurrenceLimit) + 1);

  // The Portuguese click starts from fresh markers.
  MarkerPositions p, pm;
  const auto pt = FindOccurrences(searchText, Language::Portuguese, p, name);
  FUZZ_CHECK(pt == modelOccurrences(lines, folded, Language::Portuguese, pm));
  FUZZ_CHECK(pt.size() <= static_cast<size_t>(kOccurrenceLimit) + 1);
  return 0;
}
