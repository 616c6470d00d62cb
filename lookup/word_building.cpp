// Word building: affixes taken off, participles and compounds of two words.
#include <string>

#include "analyser_parts.h"

namespace lookup::detail {

namespace {

// Lower-case course bytes of the Esperanto letters used in the affixes below.
#define EO_CX "\xE6"
#define EO_GX "\xF8"
#define EO_JX "\xBC"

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

constexpr int kMaxAffixes = 4;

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

}  // namespace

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

}  // namespace lookup::detail
