#pragma once
// What the word analyser's files share: the answer a reading is gathered in, the word's
// stem, and the rules they hand each other. Callers use word_analyser.h.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "word_analyser.h"

namespace lookup::detail {

// Endings a root is tried with, the word's own class first.
inline constexpr std::string_view kNounOrder = "oaie";
inline constexpr std::string_view kAdjectiveOrder = "aoie";
inline constexpr std::string_view kAdverbOrder = "eaoi";
inline constexpr std::string_view kVerbOrder = "iaoe";

inline constexpr size_t kMinRoot = 2;  // shorter roots would mostly meet letter names

class Answer {
 public:
  explicit Answer(const HeadTest& isHead) : isHead_(isHead) {}
  // Adds `head` when the dictionary holds it; true if it does.
  bool tryHead(const std::string& head) {
    if (head.empty() || !isHead_(head)) return false;
    if (std::find(heads_.begin(), heads_.end(), head) == heads_.end()) heads_.push_back(head);
    return true;
  }
  // The root with the first ending of `order` that makes a head ("iris": iri, not iro
  // too), else alone when `alone`: "ekster", "laŭ" are words.
  bool tryRoot(const std::string& root, std::string_view order, bool alone = true) {
    for (char v : order)
      if (tryHead(root + v)) return true;
    return alone && tryHead(root);
  }
  bool empty() const { return heads_.empty(); }
  const HeadTest& test() const { return isHead_; }
  std::vector<std::string> take() { return std::move(heads_); }

 private:
  const HeadTest& isHead_;
  std::vector<std::string> heads_;
};

struct Dictionary {
  const HeadTest& isHead;
  const LabelTest& hasLabel;
  bool interjection(const std::string& head) const {
    return hasLabel && hasLabel(head, "(interj.)");
  }
  bool verb(const std::string& head) const {
    return isHead(head) && (!hasLabel || hasLabel(head, "(v.t.)") || hasLabel(head, "(v.i.)"));
  }
};

// "-ej-", "mal-", "-o": an affix or ending as the dictionary writes it.
inline std::string affixHead(std::string_view before, std::string_view core,
                             std::string_view after) {
  std::string h;
  h.reserve(before.size() + core.size() + after.size());
  h.append(before).append(core).append(after);
  return h;
}

inline bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

inline std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " + ") + p;
  return out;
}

// Endings (word_endings.cpp).

struct Stem {
  std::string root;
  std::string_view order;
  std::vector<std::string> endings;  // the endings taken off, as heads ("-o", "-j", "-n")
};

Stem splitEnding(const std::string& word, const std::string& bare);

// Sets `bare` to the word without its -n and -j.
std::optional<std::vector<Reading>> asWrittenOrInflected(const std::string& word,
                                                         const Dictionary& d, std::string& bare);

// Word building (word_building.cpp).

bool peelAffixes(const Stem& stem, Answer& answer);
std::optional<Reading> participle(const Stem& stem, const Dictionary& d);
bool tryAffix(const std::string& word, Answer& answer);
bool splitCompound(const Stem& stem, Answer& answer);

// Numerals (numeral_readings.cpp).

std::optional<Reading> numeralCompound(const Stem& stem, const HeadTest& isHead);
std::optional<Reading> numeralWord(const std::string& word, const HeadTest& isHead);

}  // namespace lookup::detail
