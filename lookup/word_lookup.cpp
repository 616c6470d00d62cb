#include "word_lookup.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "dictionary/dictionary_search.h"
#include "word_analyser.h"

namespace lookup {

std::optional<WordLookup::Stamp> WordLookup::stampNow() const {
  std::error_code sizeError, timeError;
  const auto size = std::filesystem::file_size(fileName_, sizeError);
  const auto modified = std::filesystem::last_write_time(fileName_, timeError);
  if (sizeError || timeError) return std::nullopt;
  return Stamp{size,
               std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch())};
}

const DictionaryIndex& WordLookup::current() {
  const std::optional<Stamp> now = stampNow();
  if (index_ && now && now == stamp_) return *index_;
  // Changed, gone or never read: read it again. The stamp is taken before the read, so a
  // change during the read shows at the next look-up. A file that cannot be opened throws
  // here with the message a search would give, and no old index is left behind.
  index_.reset();
  stamp_.reset();
  DictionaryIndex fresh = DictionaryIndex::read(fileName_);
  ++reads_;
  index_ = std::move(fresh);
  stamp_ = now;
  return *index_;
}

LookupResult WordLookup::lookUp(std::string_view word) {
  const DictionaryIndex& index = current();
  LookupResult result;
  result.heads = analyseWord(word, [&index](const std::string& h) { return index.contains(h); });
  for (const auto& head : result.heads) {
    std::vector<LookupEntry> entries = index.entries(head);
    std::move(entries.begin(), entries.end(), std::back_inserter(result.entries));
  }
  return result;
}

std::vector<std::string> popupLines(const LookupResult& result) {
  if (result.entries.empty()) return {kNotFound};
  std::vector<std::string> lines;
  for (const auto& e : result.entries) {
    lines.push_back(e.head);
    lines.push_back(dictionary::kArrows + e.middle + e.translation);
  }
  return lines;
}

}  // namespace lookup
