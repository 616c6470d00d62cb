#pragma once
// A dictionary line: head " % " middle " # " translation. The fields are cut at fixed
// offsets from the last "%" (p) and the last "#" (q) of the line; a line without a
// marker keeps the position the previous split of the same run found.
#include <string>

#include "text/data_file_names.h"

namespace dictionary {

using text::kDictionaryFileName;

// One per reader run: one search click (both passes) or one quiz round.
struct MarkerPositions {
  long long percentAt = 0;  // 1-based position of the last "%" seen, 0 before any
  long long hashAt = 0;     // 1-based position of the last "#" seen, 0 before any
};

enum class TranslationStart {
  KeepBlank,  // from just after the "#", keeping the blank that follows it
  SkipBlank,  // one further on
};

struct DictionaryFields {
  std::string head;
  std::string middle;
  std::string translation;
};

DictionaryFields SplitDictionaryLine(const std::string& line, TranslationStart start, bool trimmed,
                                     MarkerPositions& markers);

// The two halves of a split, for readers that cut fields only for the lines they keep.
void updateMarkers(const std::string& line, MarkerPositions& markers);
DictionaryFields cutFields(const std::string& line, TranslationStart start, bool trimmed,
                           const MarkerPositions& markers);

}  // namespace dictionary
