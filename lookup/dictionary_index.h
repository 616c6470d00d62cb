#pragma once
// The dictionary in memory for the word look-up: every line under its head in lower
// case (lowerCase), in file order. The lines are kept as read, one after another, and
// cut into fields only for the heads a look-up asks for.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary_line.h"

namespace lookup {

// The fields as the occurrence view shows them: the head, then the word-class label and
// the translation with the blank that follows "#".
struct LookupEntry {
  std::string head;
  std::string middle;
  std::string translation;
};

class DictionaryIndex {
 public:
  // Reads the whole file, one marker state for the run; throws text::IoError when the
  // file cannot be opened or read.
  static DictionaryIndex read(const std::string& fileName);

  bool contains(const std::string& foldedHead) const { return byHead_.count(foldedHead) != 0; }
  // The lines of a head, in file order; none when the dictionary lacks it.
  std::vector<LookupEntry> entries(const std::string& foldedHead) const;
  // Whether some line of the head carries the word-class label ("(interj.)").
  bool hasLabel(const std::string& foldedHead, std::string_view label) const;

 private:
  struct Line {
    uint32_t offset, length;              // in text_
    dictionary::MarkerPositions markers;  // as the run stood after this line
    int32_t next;                         // the next line of the same head, or -1
  };
  struct Chain {
    int32_t first, last;
  };
  std::string text_;
  std::vector<Line> lines_;
  std::unordered_map<std::string, Chain> byHead_;
};

}  // namespace lookup
