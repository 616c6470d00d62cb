#include "dictionary_index.h"

#include <algorithm>

#include "text/data_file.h"
#include "text/substring.h"
#include "word_forms.h"

namespace lookup {

namespace {

// The trimmed head, positions 1..p-2, in lower case, built into `key`.
void foldedHead(const std::string& line, long long p, std::string& key) {
  key.clear();
  size_t b = 0, e = static_cast<size_t>(std::clamp<long long>(p - 2, 0, ssize(line)));
  while (b < e && static_cast<unsigned char>(line[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(line[e - 1]) <= 0x20) --e;
  key.assign(lowerCase(std::string_view(line).substr(b, e - b)));
}

}  // namespace

DictionaryIndex DictionaryIndex::read(const std::string& fileName) {
  DictionaryIndex index;
  text::DataFile file(fileName);
  dictionary::MarkerPositions markers;
  std::string line, key;
  while (file.readLine(line)) {
    dictionary::updateMarkers(line, markers);
    foldedHead(line, markers.percentAt, key);
    if (key.empty()) continue;  // found by no word
    const auto at = static_cast<int32_t>(index.lines_.size());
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

}  // namespace lookup
