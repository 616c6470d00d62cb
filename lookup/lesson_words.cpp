/*
 * Cuts the Esperanto words out of example lines and tallies which of them the look-up finds. A
 * file is read line by line, converted to course text and measured into a Coverage that the caller
 * owns, so several files can add to one total.
 */
#include "lesson_words.h"

#include <algorithm>
#include <fstream>

#include "text/course_text.h"
#include "text/io_error.h"
#include "word_forms.h"
#include "word_lookup.h"

namespace lookup {

namespace {
constexpr std::string_view kDialogueDash = "\x97 ";  // "— " in course text
constexpr std::string_view kSpacedDash = " \x97 ";
}  // namespace

std::vector<std::string> esperantoWords(std::string_view line) {
  if (!line.starts_with("  ")) return {};
  // Without this, the dash search would stop at a dialogue's opening dash: "  — Kie? — Onde?" must
  // give Kie. A line of blanks only becomes empty.
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  if (line.starts_with(kDialogueDash)) line.remove_prefix(kDialogueDash.size());
  const size_t dash = line.find(kSpacedDash);
  if (dash == std::string_view::npos) return {};
  line = line.substr(0, dash);
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    // A gloss in brackets is Portuguese: "tie (lá)".
    if (line[i] == '(') {
      const size_t close = line.find(')', i);
      // An unclosed bracket drops the rest of the Esperanto part.
      i = close == std::string_view::npos ? line.size() : close + 1;
      continue;
    }
    while (i < line.size() && !isLetter(static_cast<unsigned char>(line[i])) && line[i] != '(') ++i;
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
      // Misses count each occurrence, while a found word keeps one list of heads, overwritten when
      // it recurs.
      ++coverage.missed[foldWord(w)];
      continue;
    }
    ++coverage.found;
    coverage.heads[foldWord(w)] = std::move(r.heads);
  }
}

void measureFile(WordLookup& lookup, const std::filesystem::path& source, Coverage& coverage) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw text::IoError("cannot read " + source.string());
  for (std::string utf8; std::getline(in, utf8);)
    measureLine(lookup, text::fromUtf8(utf8), coverage);
}

}  // namespace lookup
