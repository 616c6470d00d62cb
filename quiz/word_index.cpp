/*
 * Maps dictionary lines to words and back, so that a word missed earlier can be found after its
 * line has moved. keyOf() makes the keys that lineOf() later looks up.
 */
#include "word_index.h"

#include <filesystem>

#include "dictionary/dictionary_line.h"
#include "text/course_text.h"
#include "text/data_file.h"
#include "text/file_stamp.h"
#include "text/substring.h"

namespace quiz {

WordIndex WordIndex::read(const std::string& fileName) {
  WordIndex index;
  text::DataFile file(fileName);
  dictionary::MarkerPositions markers;
  std::string line;
  while (file.readLine(line)) {
    const dictionary::DictionaryFields f = dictionary::SplitDictionaryLine(
        line, dictionary::TranslationStart::SkipBlank, false, markers);
    Entry e{text::lowerCase(text::trim(f.head)), text::trim(f.translation)};
    const int number = static_cast<int>(index.lines_.size()) + 1;
    // A line with an empty head gets no entry here but is still stored below, so later numbers
    // keep matching the file's lines.
    if (!e.head.empty()) index.byHead_[e.head].push_back(number);
    index.lines_.push_back(std::move(e));
  }
  return index;
}

const WordIndex& WordIndex::current(const std::string& fileName) {
  static text::StampedCopy<WordIndex> cached;
  std::error_code error;
  return cached.of(std::filesystem::absolute(fileName, error), [&] { return read(fileName); });
}

text::WordKey WordIndex::keyOf(int line) const {
  if (line < 1 || line > static_cast<int>(lines_.size())) return {};
  const Entry& e = lines_[static_cast<size_t>(line - 1)];
  if (e.head.empty()) return {};
  // The translation goes into the key just when several lines share the head, to tell them apart.
  const bool shared = byHead_.at(e.head).size() > 1;
  return {e.head, shared ? e.translation : std::string()};
}

int WordIndex::lineOf(const text::WordKey& key) const {
  // Heads are stored trimmed and in lower case, and the key is compared as it stands, so it must
  // have that form already.
  const auto it = byHead_.find(key.head);
  if (it == byHead_.end()) return 0;
  const std::vector<int>& lines = it->second;
  // A word asked while its head stood alone was the first of the lines that share it now.
  if (lines.size() == 1 || key.translation.empty()) return lines[0];
  for (const int line : lines)
    if (lines_[static_cast<size_t>(line - 1)].translation == key.translation) return line;
  return 0;
}

}  // namespace quiz
