/*
 * Reads a number from the front of a folded word, then explains what follows it. The first step
 * adds up the roots and counts the bytes they take; the second expects as `rest` the word from
 * that byte on. It strips a suffix and endings in a fixed order, and gives up if anything is left
 * over.
 */
#include "numeral_words.h"

namespace lookup {

namespace {

struct Root {
  std::string_view text;
  int value;
};
constexpr Root kDigits[] = {{"unu", 1}, {"du", 2},  {"tri", 3}, {"kvar", 4},  {"kvin", 5},
                            {"ses", 6}, {"sep", 7}, {"ok", 8},  {"na\xFD", 9}};  // naŭ
constexpr Root kPowers[] = {{"dek", 10}, {"cent", 100}, {"mil", 1000}};

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " + ") + p;
  return out;
}

}  // namespace

// A digit waits in `digit` (0: none) until a power multiplies it or the reading stops.
// "dumiltricentdek": 2 * 1000, then 3 * 100 + 10, makes 2310.
NumeralStart readNumeral(std::string_view folded) {
  NumeralStart n;
  long thousands = 0, group = 0;
  int digit = 0;
  int lastPower = 1000000;  // the powers of one group fall: "cent dek", never "dek cent"
  size_t at = 0;
  while (at < folded.size()) {
    const std::string_view rest = folded.substr(at);
    const Root* root = nullptr;
    bool power = false;
    for (const Root& r : kDigits)
      if (rest.starts_with(r.text)) root = &r;
    // No root begins another, so at most one in both tables matches and their order does not
    // matter.
    for (const Root& r : kPowers)
      if (rest.starts_with(r.text)) root = &r, power = true;
    if (!root) break;
    if (!power) {
      if (digit) break;  // two digits in a row say no number
      digit = root->value;
    } else if (root->value == 1000) {
      if (thousands) break;
      // All that was read so far counts thousands: "dekdumil" is (10 + 2) * 1000, a bare "mil" 1 *
      // 1000.
      thousands = (group + digit ? group + digit : 1) * 1000;
      group = digit = 0;
      lastPower = 1000;
    } else {
      // Stopping before `at` moves keeps parts, value and length in step: "dekdudek" ends as 12
      // after five bytes.
      if (root->value >= lastPower) break;
      group += static_cast<decltype(group)>(digit ? digit : 1) * root->value;
      digit = 0;
      lastPower = root->value;
    }
    n.parts.emplace_back(root->text);
    at += root->text.size();
  }
  n.value = thousands + group + digit;
  n.length = at;
  return n;
}

std::string numeralParts(const NumeralStart& start) {
  std::string out = join(start.parts);
  if (start.parts.size() > 1) out += " (" + std::to_string(start.value) + ")";
  return out;
}

std::optional<NumeralWord> readNumeralWord(const NumeralStart& start, std::string_view rest) {
  if (start.parts.empty()) return std::nullopt;
  const std::string value = std::to_string(start.value);
  NumeralWord w;
  std::vector<std::string> pieces = start.parts;
  std::string meaning;
  // A fraction, a multiple or a group: "duono", "trioble", "kvarope".
  const struct {
    std::string_view text;
    std::string meaning;
  } suffixes[] = {{"obl", "\xD7" + value},  // ×
                  {"on", "1/" + value},
                  {"op", "em grupos de " + value}};
  for (const auto& s : suffixes) {
    if (!rest.starts_with(s.text)) continue;
    w.suffix = "-" + std::string(s.text) + "-";
    pieces.push_back(w.suffix);
    meaning = s.meaning;
    rest.remove_prefix(s.text.size());
    break;
  }
  char ending = 0;
  if (!rest.empty() && (rest[0] == 'a' || rest[0] == 'e' || rest[0] == 'o')) {
    ending = rest[0];
    pieces.push_back(std::string("-") + ending);
    rest.remove_prefix(1);
  }
  // An adverb has no plural, so a -j after -e stays in `rest` and the word is refused below.
  if (ending != 0 && ending != 'e' && rest.starts_with("j")) {
    pieces.emplace_back("-j");
    rest.remove_prefix(1);
  }
  if (ending != 0 && rest.starts_with("n")) {
    pieces.emplace_back("-n");
    rest.remove_prefix(1);
  }
  // Another word follows the number, as "jara" does in "trijara".
  if (!rest.empty()) return std::nullopt;
  // A suffix has already set the meaning, whatever the ending: "duono" and "duona" both say 1/2.
  if (w.suffix.empty()) {
    if (ending == 0 && start.parts.size() < 2) return std::nullopt;  // a root alone is a head
    meaning = ending == 'a'   ? value + ".\xBA"                      // 12.º
              : ending == 'e' ? "em " + value + ".\xBA lugar"
              : ending == 'o' ? "grupo de " + value
                              : value;
  }
  w.note = join(pieces) + " = " + meaning;
  return w;
}

}  // namespace lookup
