#pragma once
// The 45 correlatives, built from five prefixes and nine suffixes, and their Portuguese
// meanings. Index i = prefix * 9 + suffix.
#include <array>
#include <string>

namespace lessons {

inline constexpr int kPrefixCount = 5;
inline constexpr int kSuffixCount = 9;
inline constexpr int kCorrelativeCount = kPrefixCount * kSuffixCount;

// Course text, indexed by correlative index.
const std::array<std::string, kCorrelativeCount>& CorrelativeWords();
const std::array<std::string, kCorrelativeCount>& CorrelativeMeanings();

const std::string& prefixText(int prefix);  // "Ki", "Ti", "Ĉi", "I", "Neni"
const std::string& suffixText(int suffix);  // "o", "a", "u", "es", "e", "el", "al", "am", "om"

// Both indexes must be selected (0-based); anything else has no correlative.
bool validCorrelative(int prefix, int suffix);
int correlativeIndex(int prefix, int suffix);

}  // namespace lessons
