// Readings of numeral words: a number written as one word, and a numeral before a word.
#include <string>

#include "analyser_parts.h"
#include "numeral_words.h"

namespace lookup::detail {

namespace {

// The roots as the dictionary has them: "dudek" + "unu", where it has "dudek".
NumeralStart asHeads(NumeralStart n, const HeadTest& isHead) {
  std::vector<std::string> heads;
  for (size_t i = 0; i < n.parts.size(); ++i) {
    if (i + 1 < n.parts.size() && isHead(n.parts[i] + n.parts[i + 1])) {
      heads.push_back(n.parts[i] + n.parts[i + 1]);
      ++i;
    } else {
      heads.push_back(n.parts[i]);
    }
  }
  n.parts = std::move(heads);
  return n;
}

}  // namespace

// A numeral root before another word is the number: "trijara" is tri + jara, never tria.
std::optional<Reading> numeralCompound(const Stem& stem, const HeadTest& isHead) {
  const NumeralStart n = asHeads(readNumeral(stem.root), isHead);
  // A root of two letters after a numeral is mostly a look-alike: "triplo" is no tri + pli.
  if (n.parts.empty() || stem.root.size() <= n.length + kMinRoot) return std::nullopt;
  for (const auto& p : n.parts)
    if (!isHead(p)) return std::nullopt;
  Answer tail(isHead);
  if (!tail.tryRoot(stem.root.substr(n.length), stem.order, false)) return std::nullopt;
  Reading r{n.parts, {}};
  r.pieced = true;
  for (auto& h : tail.take()) {
    r.note = numeralParts(n) + " + " + h;
    r.heads.push_back(std::move(h));
  }
  return r;
}

// Nothing after the numeral roots but an ending or a numeral suffix: "dektri", "dekdua".
std::optional<Reading> numeralWord(const std::string& word, const HeadTest& isHead) {
  const NumeralStart n = asHeads(readNumeral(word), isHead);
  const std::optional<NumeralWord> w = readNumeralWord(n, std::string_view(word).substr(n.length));
  if (!w) return std::nullopt;
  // A number the dictionary has as one head ("dudek") is that head.
  const std::string number = word.substr(0, n.length);
  Reading r{isHead(number) ? std::vector<std::string>{number} : n.parts, w->note};
  for (const auto& p : r.heads)
    if (!isHead(p)) return std::nullopt;
  if (!w->suffix.empty() && isHead(w->suffix)) r.heads.push_back(w->suffix);
  return r;
}

}  // namespace lookup::detail
