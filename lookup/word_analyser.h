#pragma once
// From a word as it stands in course text to the dictionary heads it comes from, best
// first: the word itself or without its -j/-n, then its root with the other endings,
// then its parts once the common affixes are peeled off.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lookup {

// Whether a head, in the lower case of foldWord, stands in the dictionary.
using HeadTest = std::function<bool(const std::string&)>;

// The heads are in the lower case of foldWord; an affix stands as the dictionary writes
// it ("mal-", "-ej-"), an ending alone as "-o", "-j", "-n".
std::vector<std::string> analyseWord(std::string_view word, const HeadTest& isHead);

}  // namespace lookup
