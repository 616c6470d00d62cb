#include "word_analyser.h"

#include <algorithm>
#include <optional>

#include "analyser_parts.h"
#include "text/x_system.h"
#include "word_forms.h"

namespace lookup {

namespace detail {
namespace {

// The Esperanto letters beyond ASCII, as lower-case course bytes.
constexpr std::string_view kEsperantoLetters = "\xE6\xF8\xB6\xBC\xFE\xFD";  // ĉ ĝ ĥ ĵ ŝ ŭ

// Letters and pairs that Esperanto never writes, and a final m outside the correlatives'
// -om: "senhoras", "Ontem", "ação" are Portuguese, whatever pieces they seem to hold.
bool isEsperantoSpelling(const std::string& word) {
  for (char c : word)
    if ((static_cast<unsigned char>(c) >= 0x80 &&
         kEsperantoLetters.find(c) == std::string_view::npos) ||
        c == 'q' || c == 'w' || c == 'y')
      return false;
  for (std::string_view pair : {"nh", "lh", "qu", "ch"})
    if (word.find(pair) != std::string::npos) return false;
  return !(endsWith(word, "m") && !endsWith(word, "om"));
}

std::vector<Reading> single(Answer& answer, std::string note = {}) {
  if (answer.empty()) return {};
  return {Reading{answer.take(), std::move(note)}};
}

std::vector<Reading> analyseFolded(const std::string& word, const Dictionary& d) {
  std::string bare;
  if (auto readings = asWrittenOrInflected(word, d, bare)) return *readings;
  Answer answer(d.isHead);
  // Letters such as á or ç belong to Portuguese words: their endings are not ours.
  if (tryAffix(word, answer) || !isEsperantoSpelling(word)) return single(answer);

  const Stem stem = splitEnding(word, bare);
  if (stem.root.empty()) {  // nothing but an ending: "-oj" or else its parts
    if (!answer.tryHead(affixHead("-", word, "")))
      for (const auto& e : stem.endings) answer.tryHead(e);
    return single(answer);
  }
  if (auto n = numeralWord(word, d.isHead)) return {*n};
  std::vector<Reading> out;
  if (stem.order == kAdverbOrder || stem.order == kAdjectiveOrder) {
    if (auto p = participle(stem, d)) out.push_back(*p);
    if (!out.empty() && stem.order == kAdverbOrder) return out;
  }
  if (stem.root.size() >= kMinRoot && answer.tryRoot(stem.root, stem.order)) {
    Reading r{answer.take(), {}};
    // A word without its ending ("el" for "ela") is a head in pieces: a preposition takes
    // no ending, a Portuguese word often looks so.
    r.pieced = r.heads.front() == stem.root && word != stem.root;
    out.push_back(std::move(r));
    return out;
  }
  if (!out.empty()) return out;
  // "leginto", "kaptitoj": one who does or undergoes it, where the dictionary has no head.
  if (stem.order == kNounOrder)
    if (auto p = participle(stem, d)) return {*p};
  // A root written alone, as lessons show them: "lern", "instru".
  if (word.size() > kMinRoot && answer.tryRoot(word, kVerbOrder)) return single(answer);
  if (auto n = numeralCompound(stem, d.isHead)) return {*n};
  if (!peelAffixes(stem, answer)) splitCompound(stem, answer);
  std::vector<Reading> pieces = single(answer);
  for (auto& r : pieces) r.pieced = true;
  return pieces;
}

// "l'", "hund'": the elided article and the elided noun ending.
bool elided(std::string_view word) {
  size_t e = word.size();
  while (e > 0 && !isLetter(static_cast<unsigned char>(word[e - 1]))) --e;
  return e < word.size() && (word[e] == '\'' || word[e] == '\x92');  // ' or ’
}

bool hasX(const std::string& folded) {
  return folded.find('x') != std::string::npos;
}

std::vector<Reading> readingsOf(const std::string& folded, const Dictionary& d) {
  std::vector<Reading> readings = analyseFolded(folded, d);
  if (!readings.empty() || folded.find('-') == std::string::npos) return readings;
  // "dudek-unua": a number written in parts is one number.
  std::string whole = folded;
  std::erase(whole, '-');
  if (auto n = numeralWord(whole, d.isHead)) return {*n};
  // "Esperanto-Asocio": the parts one by one.
  size_t from = 0;
  while (from <= folded.size()) {
    size_t to = std::min(folded.find('-', from), folded.size());
    if (to > from)
      for (auto& r : analyseFolded(folded.substr(from, to - from), d))
        readings.push_back(std::move(r));
    from = to + 1;
  }
  return readings;
}

}  // namespace
}  // namespace detail

std::vector<Reading> analyseReadings(std::string_view word, const HeadTest& isHead,
                                     const LabelTest& hasLabel) {
  const std::string folded = foldWord(word);
  if (folded.empty()) return {};
  const detail::Dictionary d{isHead, hasLabel};
  // A noun's root needs two letters: "d'" is no "do".
  if (detail::elided(word) && (folded == "l" || folded.size() >= detail::kMinRoot)) {
    const std::string full = folded == "l" ? "la" : folded + "o";
    std::vector<Reading> readings = detail::readingsOf(full, d);
    for (auto& r : readings)
      if (r.note.empty()) r.note = folded + "' = " += full;
    if (!readings.empty()) return readings;
  }
  // The x-system as the search field takes it: "cxevalo" is ĉevalo. Portuguese has x
  // of its own, so a word that gives nothing converted is tried as written.
  if (detail::hasX(folded)) {
    std::vector<Reading> readings = detail::readingsOf(lowerCase(text::fromXSystem(folded)), d);
    if (!readings.empty()) return readings;
  }
  return detail::readingsOf(folded, d);
}

std::vector<std::string> analyseWord(std::string_view word, const HeadTest& isHead) {
  std::vector<std::string> heads;
  for (const auto& r : analyseReadings(word, isHead))
    for (const auto& h : r.heads)
      if (std::find(heads.begin(), heads.end(), h) == heads.end()) heads.push_back(h);
  return heads;
}

}  // namespace lookup
