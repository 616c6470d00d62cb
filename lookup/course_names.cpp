/*
 * Gathers, into one set of folded words, what stands capitalised in mid-sentence in the course
 * files. Each file is read whole and cut into lines, and each line is scanned for runs of letters,
 * with the text before a run deciding whether its capital counts. Nothing is kept between lines,
 * so a sentence that runs on to a new line counts as starting there.
 */
#include "course_names.h"

#include <fstream>
#include <iterator>

#include "word_forms.h"

namespace lookup {

namespace {

constexpr std::string_view kSentenceEnds = ".!?:;/\x95\x85\x97\x96\"\x93\xAB(";  // • … — – " “ «

bool isBlank(char c) {
  // Without the cast, a signed char would make accented letters negative and so blank.
  return static_cast<unsigned char>(c) <= 0x20;
}

void namesOfLine(std::string_view line, std::unordered_set<std::string>& names) {
  // Keys, titles and kind lines: a title is capitalised as a whole.
  if (line.starts_with("*") || line.starts_with("-x-") || line.starts_with("T:")) return;
  size_t i = 0;
  while (i < line.size()) {
    if (!isLetter(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    const size_t from = i;
    while (i < line.size() && isLetter(static_cast<unsigned char>(line[i]))) ++i;
    const std::string_view word = line.substr(from, i - from);
    // Capitalised, not in capitals: "a-MI-ko" marks a stress.
    if (word.size() > 1 && isCapitalised(word) && !isCapitalised(word.substr(1)) &&
        !startsSentence(line.substr(0, from))) {
      // "Markon" adds both "markon" and "marko"; a three-letter name ending in n stays whole.
      const std::string name = foldWord(word);
      names.insert(name);
      // "Markon": the name is Marko.
      if (name.size() > 3 && name.back() == 'n') names.insert(name.substr(0, name.size() - 1));
    }
  }
}

}  // namespace

bool startsSentence(std::string_view before) {
  size_t e = before.size();
  while (e > 0 && isBlank(before[e - 1])) --e;
  return e == 0 || kSentenceEnds.find(before[e - 1]) != std::string_view::npos;
}

bool isCapitalised(std::string_view word) {
  if (word.empty()) return false;
  const std::string first(word.substr(0, 1));
  // A character that lowerCase leaves alone, such as a digit, is no capital.
  return lowerCase(first) != first;
}

std::unordered_set<std::string> readCourseNames(const std::vector<std::string>& fileNames) {
  std::unordered_set<std::string> names;
  for (const auto& name : fileNames) {
    std::ifstream in(name, std::ios::binary);
    if (!in) continue;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t from = 0;
    while (from < bytes.size()) {
      // Either byte ends a line, so "\r\n" yields an extra empty line, which adds no names.
      size_t to = bytes.find_first_of("\r\n", from);
      if (to == std::string::npos) to = bytes.size();
      namesOfLine(std::string_view(bytes).substr(from, to - from), names);
      from = to + 1;
    }
  }
  return names;
}

}  // namespace lookup
