#pragma once
// The dictionary by word: which line holds a word the learner was asked, in whatever
// edition of the dictionary is there now. Read in one pass, as a quiz round reads it.
#include <string>
#include <unordered_map>
#include <vector>

#include "text/data_file_names.h"
#include "text/word_key.h"

namespace quiz {

class WordIndex {
 public:
  // Throws text::IoError when the file cannot be opened or read, as a round does.
  static WordIndex read(const std::string& fileName = text::kDictionaryFileName);
  // The index of the file as it is now: read again only when the file's size or time
  // changed, so that every quiz round does not read the whole dictionary once more.
  static const WordIndex& current(const std::string& fileName = text::kDictionaryFileName);

  // The word that line `line` (from 1) holds; an empty head for no line or an empty head.
  text::WordKey keyOf(int line) const;
  // The line that holds the word now, 0 when none does. A head of one line is found
  // whatever its translation has become; a shared head needs its translation (none
  // stands for its first line).
  int lineOf(const text::WordKey& key) const;

 private:
  struct Entry {
    std::string head;
    std::string translation;
  };
  std::vector<Entry> lines_;                                  // by line number - 1
  std::unordered_map<std::string, std::vector<int>> byHead_;  // line numbers, in file order
};

}  // namespace quiz
