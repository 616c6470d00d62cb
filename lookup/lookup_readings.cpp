// Every reading the look-up gives for every word of some texts:
//   tavoko_lookup_readings DICTIONARY [TEXT...]
// The texts are UTF-8 (stdin when none is given); each distinct word is printed once, in
// the order first met, with its readings best first: "word: heads [note] | heads …".
// The course's names come from the lesson and exercise files beside the dictionary; the
// Portuguese spelling dictionary, when installed, tells the Portuguese words.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "hunspell_checker.h"
#include "text/course_text.h"
#include "text/data_file_names.h"
#include "text/io_error.h"
#include "word_forms.h"
#include "word_lookup.h"

namespace {

std::string readingsLine(const std::string& word, const lookup::LookupResult& result) {
  std::string line = text::toUtf8(word) + ":";
  if (result.readings.empty()) return line + " -";
  bool first = true;
  for (const auto& r : result.readings) {
    line += first ? " " : " | ";
    first = false;
    std::string heads;
    for (const auto& e : r.entries)
      if (heads.find(text::toUtf8(e.head) + " ") == std::string::npos)
        heads += text::toUtf8(e.head) + " ";
    line += heads;
    if (!r.note.empty()) line += "[" + text::toUtf8(r.note) + "]";
  }
  return line;
}

void lookUpText(lookup::WordLookup& words, const lookup::SpellingChecker* portuguese,
                std::istream& in, std::set<std::string>& seen) {
  for (std::string utf8; std::getline(in, utf8);) {
    const std::string line = text::fromUtf8(utf8);
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && !lookup::isLetter(static_cast<unsigned char>(line[i]))) ++i;
      const size_t from = i;
      // A hyphen between letters joins one word, as the look-up takes it ("dudek-unua").
      while (i < line.size() && (lookup::isLetter(static_cast<unsigned char>(line[i])) ||
                                 (line[i] == '-' && i > from && i + 1 < line.size() &&
                                  lookup::isLetter(static_cast<unsigned char>(line[i + 1])))))
        ++i;
      if (i == from) continue;
      if (i < line.size() && (line[i] == '\'' || line[i] == '\x92')) ++i;  // "l'", as selected
      const std::string word = line.substr(from, i - from);
      if (!seen.insert(word).second) continue;
      lookup::WordPlace place;
      place.portugueseSpelling = portuguese;
      std::printf("%s\n", readingsLine(word, words.lookUp(word, place)).c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DICTIONARY [TEXT...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]).parent_path();
  lookup::WordLookup words(
      argv[1], {(dir / text::kLessonFileName).string(), (dir / text::kExerciseFileName).string()});
  const auto portuguese = lookup::loadPortugueseSpelling();
  std::set<std::string> seen;
  try {
    if (argc == 2) lookUpText(words, portuguese.get(), std::cin, seen);
    for (int a = 2; a < argc; ++a) {
      std::ifstream in(argv[a], std::ios::binary);
      if (!in) throw text::IoError(std::string("cannot read ") + argv[a]);
      lookUpText(words, portuguese.get(), in, seen);
    }
  } catch (const text::IoError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
