#pragma once
// A dictionary word as the learner's history knows it, whatever line it stands on in an
// edition of the dictionary: its head folded to lower case, and its translation only
// where another line shares that head.
#include <string>

namespace text {

struct WordKey {
  std::string head;         // trimmed and folded, course text
  std::string translation;  // trimmed, course text; empty for a head of one line
  bool operator==(const WordKey&) const = default;
  auto operator<=>(const WordKey&) const = default;
};

}  // namespace text
