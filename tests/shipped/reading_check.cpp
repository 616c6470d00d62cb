#include "reading_check.h"

#include <algorithm>
#include <cctype>

#include "lookup/word_forms.h"

namespace shipped {

namespace {

struct Token {
  std::string word;  // as written
  char before;       // the last non-blank byte before it on the line, 0 at its start
  size_t end;        // where it ends on the line
};

std::vector<Token> tokens(const std::string& line) {
  std::vector<Token> out;
  char before = 0;
  for (size_t i = 0; i < line.size();) {
    if (!lookup::isLetter(static_cast<unsigned char>(line[i]))) {
      if (line[i] != ' ') before = line[i];
      ++i;
      continue;
    }
    const size_t from = i;
    while (i < line.size() && lookup::isLetter(static_cast<unsigned char>(line[i]))) ++i;
    out.push_back({line.substr(from, i - from), before, i});
    before = 'a';
  }
  return out;
}

// A word of this file in the course encoding.
std::string u(const char* utf8) {
  return text::fromUtf8(utf8);
}

std::string lower(const std::string& w) {
  return lookup::lowerCase(w);
}

// "fratojn" -> "frato": the relation words are nouns.
std::string nounBase(std::string w) {
  w = lower(w);
  if (w.size() > 2 && w.back() == 'n') w.pop_back();
  if (w.size() > 2 && w.back() == 'j') w.pop_back();
  return w;
}

const std::set<std::string> kRelations = {
    "patro", "patrino", "filo",    "filino",    "frato",   "fratino",   "edzo",   "edzino",
    "onklo", "onklino", "nevo",    "nevino",    "kuzo",    "kuzino",    "avo",    "avino",
    "nepo",  "nepino",  "bofrato", "bofratino", "bopatro", "bopatrino", "bofilo", "bofilino",
    "amiko", "amikino", "frateto", "fratineto", "eksedzo", "eksedzino",
};
// A diminutive names the same relation: "mia frateto Peĉjo" is a brother.
std::string relationOf(const std::string& word) {
  std::string r = nounBase(word);
  if (r == "frateto") return "frato";
  if (r == "fratineto") return "fratino";
  if (r == u("paĉjo")) return "patro";
  if (r == "panjo") return "patrino";
  return kRelations.count(r) ? r : std::string();
}

const std::set<std::string> kChildNouns = {"knabo", "knabino", "infano"};
const std::set<std::string> kAdultNouns = {"viro", "virino", "edzo", "edzino"};

class ReadingCheck {
 public:
  ReadingCheck(const Cast& cast, const std::set<std::string>& heads, const Reading& r)
      : cast_(cast), heads_(heads), reading_(r) {}

  void run() {
    findLetterAndNarrator();
    findSpeakers();
    for (size_t i = 0; i < reading_.lines.size(); ++i) line(i);
    // "Via paĉjo," above the signature of a letter to Marko: the writer is his father.
    for (const auto& l : reading_.lines) {
      const auto t = tokens(l);
      if (t.size() == 2 && t[0].word == "Via" && !relationOf(t[1].word).empty())
        state(narrator_, relationOf(t[1].word), addressee_, l);
    }
  }

  std::vector<std::string> problems;
  std::vector<Statement> statements;

 private:
  // A cast name in a word, with its -n taken off ("Markon").
  std::string person(const std::string& w) const {
    if (cast_.find(w)) return w;
    if (w.size() > 1 && w.back() == 'n' && cast_.find(w.substr(0, w.size() - 1)))
      return w.substr(0, w.size() - 1);
    return {};
  }

  bool known(const std::string& w) const {
    if (cast_.names(w) || (w.back() == 'n' && cast_.names(w.substr(0, w.size() - 1)))) return true;
    const std::string l = lower(w);
    return heads_.count(l) || heads_.count(nounBase(l)) ||
           heads_.count(l.substr(0, l.size() - 1) + "o");
  }

  // "Kara Ana," opens a letter; a name alone on the last line signs it.
  void findLetterAndNarrator() {
    for (const auto& line : reading_.lines) {
      const auto t = tokens(line);
      if (t.size() == 2 && t[0].word == "Kara") addressee_ = person(t[1].word);
      if (t.size() >= 3 && t[0].word == "Mi" &&
          (t[1].word == "estas" || t[1].word == u("nomiĝas")) && !person(t[2].word).empty())
        narrator_ = person(t[2].word);
    }
    const auto last = std::find_if(reading_.lines.rbegin(), reading_.lines.rend(),
                                   [&](const auto& line) { return !tokens(line).empty(); });
    if (last != reading_.lines.rend()) {
      const auto t = tokens(*last);
      if (t.size() == 1) narrator_ = person(t[0].word);
    }
  }

  // "Ana: ..." labels a dialogue line; the named speakers of a dialogue of two talk to each
  // other.
  std::string label(const std::string& line) const {
    const auto t = tokens(line);
    if (t.empty()) return {};
    const size_t colon = line.find(':');
    const size_t at = line.find(t[0].word);
    if (colon == std::string::npos || colon != at + t[0].word.size()) return {};
    return t[0].word;
  }

  void findSpeakers() {
    for (const auto& line : reading_.lines) {
      const std::string l = label(line);
      if (l.empty()) continue;
      const std::string p = person(l);
      if (!p.empty())
        speakers_.insert(p);
      else if (!heads_.count(lower(l)))
        problems.push_back("speaker \"" + text::toUtf8(l) + "\" is not in the cast");
    }
  }

  std::string otherSpeaker(const std::string& speaker) const {
    if (speakers_.size() != 2 || !speakers_.count(speaker)) return {};
    for (const auto& s : speakers_)
      if (s != speaker) return s;
    return {};
  }

  void state(const std::string& who, const std::string& relation, const std::string& of,
             const std::string& text) {
    if (who.empty() || of.empty() || relation.empty()) return;
    statements.push_back({who, relation, of});
    const auto* member = cast_.find(who);
    if (!member->relations.count({relation, of}))
      problems.push_back("\"" + text::toUtf8(text) + "\": the cast has " + text::toUtf8(who) +
                         " as no " + text::toUtf8(relation) + " of " + text::toUtf8(of));
  }

  void line(size_t index) {
    const std::string& text = reading_.lines[index];
    const auto t = tokens(text);
    const std::string lab = label(text);
    const std::string speaker = !lab.empty() ? person(lab) : narrator_;
    std::string addressee = !lab.empty() ? otherSpeaker(speaker) : addressee_;
    // "Saluton, Ana!", "Dankon, Marko": the name after a comma and before the line's end or
    // a stop is spoken to.
    for (const auto& token : t) {
      const std::string p = person(token.word);
      if (p.empty() || token.before != ',') continue;
      const size_t after = token.end;
      if (after >= text.size() || text[after] == '!' || text[after] == ',' || text[after] == '.')
        addressee = p;
    }
    const size_t first = lab.empty() ? 0 : 1;
    for (size_t i = first; i < t.size(); ++i) {
      const std::string w = t[i].word;
      auto at = [&](size_t k) { return i + k < t.size() ? t[i + k].word : std::string(); };
      auto lowAt = [&](size_t k) { return lower(at(k)); };
      const bool sentenceStart = i == first || t[i].before == '.' || t[i].before == '!' ||
                                 t[i].before == '?' || t[i].before == ':' || t[i].before == '"' ||
                                 t[i].before == '-' ||
                                 static_cast<unsigned char>(t[i].before) >= 0x80;
      if (!sentenceStart && std::isupper(static_cast<unsigned char>(w[0])) && !known(w))
        problems.push_back("\"" + text::toUtf8(w) + "\" names no one in the cast");
      const std::string p = person(w);
      // "Marko estas la frato de Ana", "Ana, la filino de Paŭlo"
      if (!p.empty()) {
        const size_t la =
            lowAt(1) == "estas" ? 2 : (t.size() > i + 1 && t[i + 1].before == ',' ? 1 : 0);
        if (la && lowAt(la) == "la" && !relationOf(at(la + 1)).empty() && lowAt(la + 2) == "de")
          state(p, relationOf(at(la + 1)), person(at(la + 3)), text);
        // "Tomaso estas mia bofrato"
        if (lowAt(1) == "estas" && (lowAt(2) == "mia" || lowAt(2) == "via"))
          state(p, relationOf(at(3)), lowAt(2) == "mia" ? speaker : addressee, text);
        // "Leo estas knabo", "Rosa estas juna virino"
        if (lowAt(1) == "estas")
          for (size_t k = 2; k <= 3 && i + k < t.size(); ++k) {
            const std::string noun = nounBase(at(k));
            const auto* m = cast_.find(p);
            if ((kChildNouns.count(noun) && m->age >= 18) ||
                (kAdultNouns.count(noun) && m->age < 18))
              problems.push_back("\"" + text::toUtf8(text) + "\": " + text::toUtf8(p) + " is " +
                                 std::to_string(m->age) + " in the cast");
          }
        // "Luko loĝas en Curitiba"
        home(p, livesIn(t, i), text);
      }
      // "la edzo de Rosa estas Karlo"
      if (lower(w) == "la" && !relationOf(at(1)).empty() && lowAt(2) == "de" &&
          !person(at(3)).empty()) {
        const std::string who = lowAt(4) == "estas"                            ? person(at(5))
                                : (t.size() > i + 4 && t[i + 4].before == ',') ? person(at(4))
                                                                               : std::string();
        state(who, relationOf(at(1)), person(at(3)), text);
      }
      // "mia frato Marko", "via onklo Petro", "sia filo Marko", "Ŝia edzo Karlo", "Mia
      // edzino estas Rita", "Peĉjo, mia frateto"
      const std::string owner = ownerOf(w, speaker, addressee);
      if (!owner.empty() && !relationOf(at(1)).empty()) {
        const std::string relation = relationOf(at(1));
        if (!person(at(2)).empty()) state(person(at(2)), relation, owner, text);
        if (lowAt(2) == "estas" && !person(at(3)).empty())
          state(person(at(3)), relation, owner, text);
        if (i > 0 && t[i].before == ',' && !person(t[i - 1].word).empty())
          state(person(t[i - 1].word), relation, owner, text);
      }
      // "Mi havas unu fratinon, Rosan", "Ŝi havas unu fraton, Markon"
      if (lower(w) == "havas" && i > 0) {
        const size_t r = lowAt(1) == "unu" ? 2 : 1;
        const std::string subject = t[i - 1].word == "Mi" || t[i - 1].word == "mi" ? speaker
                                    : !person(t[i - 1].word).empty() ? person(t[i - 1].word)
                                                                     : lastNamed_;
        if (!relationOf(at(r)).empty() && i + r + 1 < t.size() && t[i + r + 1].before == ',')
          state(person(at(r + 1)), relationOf(at(r)), subject, text);
      }
      // "Mi nun loĝas en Curitiba"
      if ((w == "Mi" || w == "mi") && !speaker.empty()) home(speaker, livesIn(t, i), text);
      if (!p.empty()) lastNamed_ = p;
    }
  }

  // Whose a possessive word is: the speaker's or writer's, the one spoken to, or the one
  // named last.
  std::string ownerOf(const std::string& word, const std::string& speaker,
                      const std::string& addressee) const {
    const std::string o = nounBase(word);
    if (o == "mia") return speaker;
    if (o == "via") return addressee;
    if (o == "sia" || o == "lia" || o == u("ŝia")) return lastNamed_;
    return {};
  }

  // The place after "<who> (nun, ankaŭ, ankoraŭ) loĝas en", or empty.
  static std::string livesIn(const std::vector<Token>& t, size_t who) {
    size_t v = who + 1;
    auto low = [&t](size_t k) { return k < t.size() ? lower(t[k].word) : std::string(); };
    while (low(v) == "nun" || low(v) == u("ankaŭ") || low(v) == u("ankoraŭ")) ++v;
    return low(v) == u("loĝas") && low(v + 1) == "en" && v + 2 < t.size() ? t[v + 2].word
                                                                          : std::string();
  }

  // A home is checked where it is one of the cast's homes: "en urbeto" is no claim on one.
  void home(const std::string& who, const std::string& place, const std::string& text) {
    if (place.empty()) return;
    bool castHome = false;
    for (const auto& m : cast_.people) castHome = castHome || m.home == place;
    if (!castHome) return;
    if (cast_.find(who)->home != place)
      problems.push_back("\"" + text::toUtf8(text) + "\": " + text::toUtf8(who) + " lives in " +
                         text::toUtf8(cast_.find(who)->home) + " in the cast");
  }

  const Cast& cast_;
  const std::set<std::string>& heads_;
  const Reading& reading_;
  std::string narrator_, addressee_, lastNamed_;
  std::set<std::string> speakers_;
};

std::set<std::string> dictionaryHeads() {
  std::set<std::string> heads;
  for (const auto& line : text::readAllLines(shipped::kData + "/esppor.txt"))
    heads.insert(lower(line.substr(0, line.find(" % "))));
  return heads;
}

}  // namespace

std::vector<Statement> check(const Cast& cast, const Reading& r, std::vector<std::string>& out) {
  static const std::set<std::string> heads = dictionaryHeads();
  ReadingCheck c(cast, heads, r);
  c.run();
  for (const auto& p : c.problems) out.push_back(r.where + ": " + p);
  return c.statements;
}

}  // namespace shipped
