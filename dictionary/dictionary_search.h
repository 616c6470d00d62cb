#pragma once
// The dictionary search: exact matches of a head, and every occurrence of a letter
// combination inside the heads or inside the translations. ASCII A-Z and the Esperanto
// capitals fold.
#include <string>
#include <vector>

#include "dictionary_line.h"

namespace dictionary {

inline constexpr int kOccurrenceLimit = 100;  // a pass stops after hit limit + 1

// Starts a hit's second line, before the word class and translation: "»»» ".
inline constexpr const char* kArrows = "\xBB\xBB\xBB ";

enum class Language { Esperanto, Portuguese };

// The lines one hit appends to its view.
using SearchEntry = std::vector<std::string>;

const std::string& separatorLine();  // 28 underscores

// Reads the dictionary from its first line; `markers` is shared by the passes of a click.
std::vector<SearchEntry> FindExactMatches(const std::string& searchText, MarkerPositions& markers,
                                          const std::string& fileName = kDictionaryFileName);
std::vector<SearchEntry> FindOccurrences(const std::string& searchText, Language language,
                                         MarkerPositions& markers,
                                         const std::string& fileName = kDictionaryFileName);

// Both sides of every comparison: ASCII A-Z and Ĉ Ĝ Ĥ Ĵ Ŝ Ŭ to their small letters.
std::string foldCase(std::string s);

}  // namespace dictionary
