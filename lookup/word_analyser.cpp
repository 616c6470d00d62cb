#include "word_analyser.h"

#include <algorithm>

#include <optional>

#include "numeral_words.h"
#include "text/x_system.h"
#include "word_forms.h"

namespace lookup {

namespace {

// Lower-case course bytes of the Esperanto letters used in the affixes below.
#define EO_CX "\xE6"
#define EO_GX "\xF8"
#define EO_JX "\xBC"
constexpr std::string_view kEsperantoLetters = "\xE6\xF8\xB6\xBC\xFE\xFD";  // ĉ ĝ ĥ ĵ ŝ ŭ

constexpr std::string_view kPrefixes[] = {"mal", "re", "ek",  "ge",  "bo", "dis",
                                          "eks", "fi", "for", "mis", "ne", "pra"};

struct Suffix {
  std::string_view text;
  bool verbal;  // mostly follows a verb root: its root is tried with -i first
};
constexpr Suffix kSuffixes[] = {
    {"eg", false},   {"et", false},      {"in", false},      {"ej", true},       {"ist", false},
    {"ig", false},   {"i" EO_GX, false}, {"ul", false},      {"ar", false},      {"ad", true},
    {"ebl", true},   {"em", true},       {"ec", false},      {"a" EO_JX, false}, {"a" EO_CX, false},
    {"an", false},   {"ant", true},      {"int", true},      {"ont", true},      {"at", true},
    {"it", true},    {"ot", true},       {EO_CX "j", false}, {"nj", false},      {"er", false},
    {"estr", false}, {"id", false},      {"il", true},       {"ind", true},      {"end", true},
    {"ing", false},  {"ism", false},     {"obl", false},     {"on", false},      {"op", false},
    {"uj", false},   {"um", false},
};
#undef EO_CX
#undef EO_GX
#undef EO_JX

// Endings a root is tried with, the word's own class first.
constexpr std::string_view kNounOrder = "oaie";
constexpr std::string_view kAdjectiveOrder = "aoie";
constexpr std::string_view kAdverbOrder = "eaoi";
constexpr std::string_view kVerbOrder = "iaoe";

constexpr size_t kMinRoot = 2;  // shorter roots would mostly meet letter names
constexpr int kMaxAffixes = 4;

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

// "-ej-", "mal-", "-o": an affix or ending as the dictionary writes it.
std::string affixHead(std::string_view before, std::string_view core, std::string_view after) {
  std::string h;
  h.reserve(before.size() + core.size() + after.size());
  h.append(before).append(core).append(after);
  return h;
}

bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

struct Stem {
  std::string root;
  std::string_view order;
  std::vector<std::string> endings;  // the endings taken off, as heads ("-o", "-j", "-n")
};

// `bare` is the word without its -n and -j.
Stem splitEnding(const std::string& word, const std::string& bare) {
  Stem s;
  for (std::string_view verb : {"as", "is", "os", "us"}) {
    if (!endsWith(word, verb)) continue;
    return {word.substr(0, word.size() - 2), kVerbOrder, {affixHead("-", verb, "")}};
  }
  if (word != bare) {
    if (endsWith(word, "jn"))
      s.endings = {"-j", "-n"};
    else
      s.endings = {affixHead("-", word.substr(word.size() - 1), "")};
  }
  if (bare.empty()) return s;
  const char last = bare.back();
  const std::string_view order = last == 'o'                  ? kNounOrder
                                 : last == 'a'                ? kAdjectiveOrder
                                 : last == 'e'                ? kAdverbOrder
                                 : last == 'i' || last == 'u' ? kVerbOrder
                                                              : std::string_view{};
  if (order.empty()) return {bare, kNounOrder, s.endings};  // no ending at all
  s.endings.insert(s.endings.begin(), affixHead("-", bare.substr(bare.size() - 1), ""));
  s.root = bare.substr(0, bare.size() - 1);
  s.order = order;
  return s;
}

struct Peeled {
  std::string core;
  std::vector<std::string> left, right;  // affix heads, in the order they stand
  std::string_view order;
};

std::vector<Peeled> peelOnce(const std::vector<Peeled>& level, bool prefixesOnly) {
  std::vector<Peeled> next;
  auto add = [&next](Peeled p) {
    for (const auto& n : next)
      if (n.core == p.core) return;
    next.push_back(std::move(p));
  };
  for (const Peeled& p : level) {
    for (std::string_view pre : kPrefixes) {
      if (p.core.size() < pre.size() + kMinRoot || !p.core.starts_with(pre)) continue;
      Peeled c = p;
      c.core = p.core.substr(pre.size());
      c.left.push_back(affixHead("", pre, "-"));
      add(std::move(c));
    }
    for (const Suffix& suf : kSuffixes) {
      if (prefixesOnly) break;
      if (p.core.size() < suf.text.size() + kMinRoot || !endsWith(p.core, suf.text)) continue;
      Peeled c = p;
      c.core = p.core.substr(0, p.core.size() - suf.text.size());
      c.right.insert(c.right.begin(), affixHead("-", suf.text, "-"));
      if (suf.verbal) c.order = kVerbOrder;
      add(std::move(c));
    }
  }
  return next;
}

// Peels affixes level by level until a part is a head ("malgrandega": malgranda); then
// only prefixes from the parts found, for their roots (granda). A suffix peeled after
// that would mostly meet a look-alike (vetero, not veto). The affixes around the first
// part found come last.
bool peelAffixes(const Stem& stem, Answer& answer) {
  std::vector<Peeled> level = {{stem.root, {}, {}, stem.order}};
  std::vector<std::string> outside;
  bool found = false;
  for (int depth = 0; depth < kMaxAffixes && !level.empty(); ++depth) {
    level = peelOnce(level, found);
    std::vector<Peeled> hits;
    for (Peeled& p : level) {
      // A root of two letters alone is mostly a preposition that happens to be there.
      if (!answer.tryRoot(p.core, p.order, p.core.size() > kMinRoot)) continue;
      if (!found) {
        outside = p.left;
        outside.insert(outside.end(), p.right.begin(), p.right.end());
      }
      hits.push_back(std::move(p));
    }
    if (found || !hits.empty()) {
      found = true;
      level = std::move(hits);
    }
  }
  for (const auto& affix : outside) answer.tryHead(affix);
  return found;
}

// Whether a head can stand with -n or -j after it: a noun, an adjective, a pronoun, a
// correlative, or an adverb in -e that -n turns into a direction (kie, kien). Never
// "je" or "se": "jen" and "sen" are words of their own.
bool takesEnding(const std::string& head) {
  const char last = head.back();
  return last == 'o' || last == 'a' || last == 'u' || last == 'i' ||
         (last == 'e' && head.size() > kMinRoot);
}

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

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " + ") + p;
  return out;
}

// "legata", "kaptita", "legante": a participle is the verb with its participle suffix,
// before any noun of the same letters (kaptito, leganto).
std::optional<Reading> participle(const Stem& stem, const Dictionary& d) {
  const struct {
    std::string_view mark;
    const char* name;
  } marks[] = {{"ant", "ativo presente"},  {"int", "ativo passado"},  {"ont", "ativo futuro"},
               {"at", "passivo presente"}, {"it", "passivo passado"}, {"ot", "passivo futuro"}};
  const std::string& root = stem.root;
  for (const auto& m : marks) {
    if (root.size() < m.mark.size() + kMinRoot || !endsWith(root, m.mark)) continue;
    const std::string verb = root.substr(0, root.size() - m.mark.size()) + "i";
    if (!d.verb(verb)) continue;
    Reading r{{verb}, {}};
    const std::string suffix = affixHead("-", m.mark, "-");
    if (d.isHead(suffix)) r.heads.push_back(suffix);
    r.note = joined({verb, suffix}) + ": partic\xEDpio " + m.name;  // particípio
    return r;
  }
  return std::nullopt;
}

// An affix or an ending written alone: "mal-", "-ist-", "-es" lose their hyphens to the
// selection. Every reading is kept: "i" is the correlative series "i-" and the ending "-i".
bool tryAffix(const std::string& word, Answer& answer) {
  bool found = answer.tryHead(affixHead("", word, "-"));
  found = answer.tryHead(affixHead("-", word, "-")) || found;
  return answer.tryHead(affixHead("-", word, "")) || found;
}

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

// Two words joined, the first with or without its ending: "domhundo", "hundodomo". The
// longest first part that leaves a word is taken.
bool splitCompound(const Stem& stem, Answer& answer) {
  const std::string& root = stem.root;
  if (root.size() < 2 * kMinRoot) return false;
  for (size_t cut = root.size() - kMinRoot; cut >= kMinRoot; --cut) {
    const std::string second = root.substr(cut);
    Answer tail(answer.test());
    if (!tail.tryRoot(second, stem.order, false)) continue;
    std::string first = root.substr(0, cut);
    Answer head(answer.test());
    if (!head.tryRoot(first, kNounOrder) && first.size() > kMinRoot && first.back() == 'o')
      head.tryRoot(first.substr(0, first.size() - 1), kNounOrder);
    if (head.empty()) continue;
    for (const auto& h : head.take()) answer.tryHead(h);
    for (const auto& h : tail.take()) answer.tryHead(h);
    return true;
  }
  return false;
}

std::vector<Reading> single(Answer& answer, std::string note = {}) {
  if (answer.empty()) return {};
  return {Reading{answer.take(), std::move(note)}};
}

// As written, and without the accusative -n and the plural -j ("kiujn", "vin"): the
// first of these that is a head. A word that is a head and also a form of another head
// ("helpon") has both readings, an inflected common word before an interjection; "nun"
// is never "nu" with -n.
std::optional<std::vector<Reading>> asWrittenOrInflected(const std::string& word,
                                                         const Dictionary& d, std::string& bare) {
  const bool whole = d.isHead(word);
  bare = word;
  std::vector<std::string> endings;
  std::string inflected;
  for (char mark : {'n', 'j'}) {
    if (bare.empty() || bare.back() != mark) continue;
    bare.pop_back();
    endings.insert(endings.begin(), std::string("-") + mark);
    // A single letter left is an ending or a letter's name, never the word's head.
    if (bare.size() >= kMinRoot && d.isHead(bare)) {
      inflected = bare;
      break;
    }
  }
  if (!whole && inflected.empty()) return std::nullopt;
  if (!whole) return std::vector<Reading>{{{inflected}, {}}};
  const Reading asWritten{{word}, {}};
  if (inflected.empty() || d.interjection(inflected) || !takesEnding(inflected))
    return std::vector<Reading>{asWritten};
  endings.insert(endings.begin(), inflected);
  const Reading form{{inflected}, joined(endings)};
  if (d.interjection(word)) return std::vector<Reading>{form, asWritten};
  return std::vector<Reading>{asWritten, form};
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

std::vector<Reading> analyseReadings(std::string_view word, const HeadTest& isHead,
                                     const LabelTest& hasLabel) {
  const std::string folded = foldWord(word);
  if (folded.empty()) return {};
  const Dictionary d{isHead, hasLabel};
  // A noun's root needs two letters: "d'" is no "do".
  if (elided(word) && (folded == "l" || folded.size() >= kMinRoot)) {
    const std::string full = folded == "l" ? "la" : folded + "o";
    std::vector<Reading> readings = readingsOf(full, d);
    for (auto& r : readings)
      if (r.note.empty()) r.note = folded + "' = " += full;
    if (!readings.empty()) return readings;
  }
  // The x-system as the search field takes it: "cxevalo" is ĉevalo. Portuguese has x
  // of its own, so a word that gives nothing converted is tried as written.
  if (hasX(folded)) {
    std::vector<Reading> readings = readingsOf(lowerCase(text::fromXSystem(folded)), d);
    if (!readings.empty()) return readings;
  }
  return readingsOf(folded, d);
}

std::vector<std::string> analyseWord(std::string_view word, const HeadTest& isHead) {
  std::vector<std::string> heads;
  for (const auto& r : analyseReadings(word, isHead))
    for (const auto& h : r.heads)
      if (std::find(heads.begin(), heads.end(), h) == heads.end()) heads.push_back(h);
  return heads;
}

}  // namespace lookup
