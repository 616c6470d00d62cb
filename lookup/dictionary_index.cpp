/*
 * Reads the dictionary once into a single string and chains the lines that share a folded head
 * through their indices. A look-up finds the chain by its head, follows it, and only then cuts
 * each line into fields, using the markers saved when that line was read.
 */
#include "dictionary_index.h"

#include "text/data_file.h"
#include "text/substring.h"
#include "word_forms.h"

namespace lookup {

namespace {

// The trimmed head, positions 1..p-2, in lower case.
std::string foldedHead(const std::string& line, long long p) {
  return lowerCase(text::trim(text::copy(line, 1, p - 2)));
}

}  // namespace

DictionaryIndex DictionaryIndex::read(const std::string& fileName) {
  DictionaryIndex index;
  text::DataFile file(fileName);
  dictionary::MarkerPositions markers;
  std::string line;
  while (file.readLine(line)) {
    // Runs for skipped lines too, since the marker state carries over from line to line.
    dictionary::updateMarkers(line, markers);
    const std::string key = foldedHead(line, markers.percentAt);
    if (key.empty()) continue;  // found by no word
    const auto at = static_cast<int32_t>(index.lines_.size());
    // The offset is the text's size before this line is appended, so this must precede the append.
    index.lines_.push_back({static_cast<uint32_t>(index.text_.size()),
                            static_cast<uint32_t>(line.size()), markers, -1});
    index.text_ += line;
    const auto [it, fresh] = index.byHead_.try_emplace(key, Chain{at, at});
    if (!fresh) {
      index.lines_[static_cast<size_t>(it->second.last)].next = at;
      it->second.last = at;
    }
  }
  return index;
}

std::vector<LookupEntry> DictionaryIndex::entries(const std::string& foldedHead) const {
  std::vector<LookupEntry> out;
  // The match is exact, so the caller must fold the head first.
  const auto it = byHead_.find(foldedHead);
  if (it == byHead_.end()) return out;
  for (int32_t at = it->second.first; at >= 0; at = lines_[static_cast<size_t>(at)].next) {
    const Line& l = lines_[static_cast<size_t>(at)];
    const std::string line = text_.substr(l.offset, l.length);
    dictionary::DictionaryFields f =
        dictionary::cutFields(line, dictionary::TranslationStart::KeepBlank, false, l.markers);
    out.push_back({text::trim(f.head), std::move(f.middle), std::move(f.translation)});
  }
  return out;
}

bool DictionaryIndex::hasLabel(const std::string& foldedHead, std::string_view label) const {
  for (const auto& e : entries(foldedHead))
    if (text::trim(e.middle) == label) return true;
  return false;
}

}  // namespace lookup
