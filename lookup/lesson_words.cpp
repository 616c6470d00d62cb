#include "lesson_words.h"

#include "word_forms.h"
#include "word_lookup.h"

namespace lookup {

namespace {
constexpr std::string_view kDash = "\x97";  // — in course text
constexpr std::string_view kSpacedDash = " \x97 ";
}  // namespace

std::vector<std::string> esperantoWords(std::string_view line) {
  if (!line.starts_with("  ")) return {};
  line.remove_prefix(line.find_first_not_of(' ') == std::string_view::npos
                         ? line.size()
                         : line.find_first_not_of(' '));
  if (line.starts_with(kDash) && line.substr(1).starts_with(" ")) line.remove_prefix(2);
  const size_t dash = line.find(kSpacedDash);
  if (dash == std::string_view::npos) return {};
  line = line.substr(0, dash);
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    // A gloss in brackets is Portuguese: "tie (lá)".
    if (line[i] == '(') {
      const size_t close = line.find(')', i);
      i = close == std::string_view::npos ? line.size() : close + 1;
      continue;
    }
    while (i < line.size() && !isLetter(static_cast<unsigned char>(line[i])) && line[i] != '(') ++i;
    if (i < line.size() && line[i] == '(') continue;
    const size_t from = i;
    while (i < line.size() && isLetter(static_cast<unsigned char>(line[i]))) ++i;
    if (i > from) words.emplace_back(line.substr(from, i - from));
  }
  return words;
}

void measureLine(WordLookup& lookup, std::string_view line, Coverage& coverage) {
  for (const auto& w : esperantoWords(line)) {
    ++coverage.words;
    LookupResult r = lookup.lookUp(w);
    if (r.entries.empty()) {
      ++coverage.missed[foldWord(w)];
      continue;
    }
    ++coverage.found;
    coverage.heads[foldWord(w)] = std::move(r.heads);
  }
}

}  // namespace lookup
