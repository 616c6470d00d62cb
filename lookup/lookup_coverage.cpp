// How many Esperanto words of the lesson pages the look-up finds in the dictionary:
//   tavoko_lookup_coverage [--heads] DICTIONARY LESSON_SOURCE...
// The lesson sources are the UTF-8 files of the course; prints the share and every word
// missed, most frequent first; with --heads also every word found and its heads.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "lesson_words.h"
#include "text/course_text.h"
#include "text/io_error.h"
#include "word_lookup.h"

int main(int argc, char** argv) {
  const bool listHeads = argc > 1 && std::string(argv[1]) == "--heads";
  const int first = listHeads ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: %s [--heads] DICTIONARY LESSON_SOURCE...\n", argv[0]);
    return 2;
  }
  lookup::WordLookup words(argv[first]);
  lookup::Coverage cover;
  try {
    for (int a = first + 1; a < argc; ++a) lookup::measureFile(words, argv[a], cover);
  } catch (const text::IoError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("%d of %d Esperanto words found: %.2f %%\n", cover.found, cover.words,
              100.0 * cover.share());
  std::vector<std::pair<std::string, int>> missed(cover.missed.begin(), cover.missed.end());
  std::stable_sort(missed.begin(), missed.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [word, count] : missed)
    std::printf("%5d  %s\n", count, text::toUtf8(word).c_str());
  if (!listHeads) return 0;
  for (const auto& [word, heads] : cover.heads) {
    std::string line = text::toUtf8(word) + " ->";
    for (const auto& h : heads) line += " " + text::toUtf8(h);
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
