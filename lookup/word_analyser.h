#pragma once
// From a word as it stands in course text to the dictionary heads it comes from. A word
// may be read more than one way ("helpon": the accusative of helpo, or the interjection);
// every plausible reading is given, the most likely first.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lookup {

// Whether a head, in the lower case of foldWord, stands in the dictionary.
using HeadTest = std::function<bool(const std::string&)>;

struct Reading {
  // The heads it is made of, the main one first, in the lower case of foldWord; an affix
  // stands as the dictionary writes it ("mal-", "-ej-"), an ending alone as "-o", "-n".
  std::vector<std::string> heads;
  // How the word is made, where the heads alone do not say it: "dek + tri = 13". Empty
  // for a word that is a head or a plain form of one.
  std::string note;
  // Found only by taking affixes off or by splitting a compound: the dictionary does not
  // know the word itself ("domingo" as domo + -ing-).
  bool pieced = false;
  bool operator==(const Reading&) const = default;
};

// Whether some line of a head carries a word-class label ("(interj.)", "(v.t.)").
using LabelTest = std::function<bool(const std::string& head, std::string_view label)>;

// `hasLabel`, when given, tells an interjection, which yields to an inflected common word
// of the same letters, and a verb, the only root of a participle; without it every head
// may be either.
std::vector<Reading> analyseReadings(std::string_view word, const HeadTest& isHead,
                                     const LabelTest& hasLabel = {});

// Every head of every reading, best first, each once.
std::vector<std::string> analyseWord(std::string_view word, const HeadTest& isHead);

}  // namespace lookup
