#pragma once
// The look-up behind a double-click: the dictionary is read into an index on first use
// and read again whenever its size or modification time differs from what was read, so
// an edited file is never answered from the old index. A file that is gone, or cannot be
// read, throws the program's I/O error just as a search does, and the index is dropped.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_line.h"
#include "dictionary_index.h"

namespace lookup {

inline constexpr const char* kNotFound = "Ne trovita en la vortaro";

struct LookupResult {
  std::vector<std::string> heads;    // every head tried that the dictionary holds, best first
  std::vector<LookupEntry> entries;  // their lines, head by head, each head in file order
};

class WordLookup {
 public:
  explicit WordLookup(std::string fileName = dictionary::kDictionaryFileName)
      : fileName_(std::move(fileName)) {}

  LookupResult lookUp(std::string_view word);

  // How many times the file was read into the index (for the tests of the refresh).
  int readCount() const { return reads_; }

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::chrono::nanoseconds modified{0};
    bool operator==(const Stamp&) const = default;
  };
  std::optional<Stamp> stampNow() const;
  const DictionaryIndex& current();

  std::string fileName_;
  std::optional<DictionaryIndex> index_;
  std::optional<Stamp> stamp_;
  int reads_ = 0;
};

// The pop-up's lines: per entry its head, then "»»» " with the label and the translation,
// as the occurrence view shows them; the not-found line when there is no entry.
std::vector<std::string> popupLines(const LookupResult& result);

}  // namespace lookup
