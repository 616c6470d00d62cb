#pragma once
// A dictionary line: head " % " middle " # " translation. The fields are cut at fixed
// offsets from the last "%" (p) and the last "#" (q) of the line; a line without a
// marker keeps the position the previous split of the same run found.
#include <string>

namespace dictionary {

inline constexpr const char* kDictionaryFileName = "esppor.txt";

// One per reader run: one search click (both passes) or one quiz round.
struct MarkerState {
  long long p = 0;
  long long q = 0;
};

enum class TranslationStart {
  A,  // q + 1: keeps the blank after "#"
  B,  // q + 2
};

struct DictionaryFields {
  std::string head;
  std::string middle;
  std::string translation;
};

DictionaryFields SplitDictionaryLine(const std::string& line, TranslationStart start, bool trimmed,
                                     MarkerState& markers);

// The two halves of a split, for readers that cut fields only for the lines they keep.
void updateMarkers(const std::string& line, MarkerState& markers);
DictionaryFields cutFields(const std::string& line, TranslationStart start, bool trimmed,
                           const MarkerState& markers);

}  // namespace dictionary
