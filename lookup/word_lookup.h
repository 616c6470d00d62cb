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
#include <unordered_set>
#include <vector>

#include "dictionary/dictionary_line.h"
#include "dictionary_index.h"
#include "text/file_stamp.h"
#include "word_analyser.h"
#include "word_language.h"

namespace lookup {

inline constexpr const char* kNotFound = "Ne trovita en la vortaro";

// Where the word stands, as far as the place that looks it up knows.
struct WordPlace {
  bool insideSentence = false;  // after another word of its sentence
  bool portuguese = false;      // in the Portuguese half of its line
  // The Portuguese spelling dictionary, when loaded: a word it knows that the Esperanto
  // dictionary knows only in pieces is Portuguese ("domingo", "Ontem").
  const SpellingChecker* portugueseSpelling = nullptr;
};

struct ReadingEntries {
  std::string note;                  // how the word is made, when the heads do not say it
  std::vector<LookupEntry> entries;  // its heads' lines, head by head, each in file order
};

struct LookupResult {
  std::vector<std::string> heads;        // every head of every reading, best first, once
  std::vector<LookupEntry> entries;      // their lines, head by head, each head in file order
  std::vector<ReadingEntries> readings;  // the same, reading by reading
};

class WordLookup {
 public:
  // The names of the course come from `courseFiles`; none when they cannot be read.
  explicit WordLookup(std::string fileName = dictionary::kDictionaryFileName,
                      std::vector<std::string> courseFiles = {text::kLessonFileName,
                                                              text::kExerciseFileName})
      : fileName_(std::move(fileName)), courseFiles_(std::move(courseFiles)) {}

  LookupResult lookUp(std::string_view word, WordPlace place = {});
  // Reads the dictionary again if the file changed, as a look-up does: once before a run
  // of isHead(), which does not look at the file.
  void refresh() { current(); }
  // Whether the dictionary has the head (folded), as last read; read first if it never was.
  bool isHead(const std::string& foldedHead) {
    const DictionaryIndex* index = index_.last();
    return (index ? *index : current()).contains(foldedHead);
  }

  // How many times the file was read into the index (for the tests of the refresh).
  int readCount() const { return reads_; }

 private:
  const DictionaryIndex& current();
  std::optional<Reading> nameReading(std::string_view word, const DictionaryIndex& index,
                                     const std::vector<Reading>& readings, WordPlace place) const;

  std::string fileName_;
  std::vector<std::string> courseFiles_;
  text::StampedCopy<DictionaryIndex> index_;
  std::unordered_set<std::string> names_;
  int reads_ = 0;
};

// The pop-up's lines: per reading its note, then per entry its head and "»»» " with the
// label and the translation, as the occurrence view shows them; the not-found line when
// there is nothing. `notes`, when given, marks the lines that are notes.
std::vector<std::string> popupLines(const LookupResult& result, std::vector<bool>* notes = nullptr);

}  // namespace lookup
