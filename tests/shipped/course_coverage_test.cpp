// Coverage rules of the shipped course: the learner finds every vocabulary and glossary
// word in the dictionary, every word a lesson uses is on a vocabulary page by then, every
// lesson has a reading, and every exercise reading is followed by questions on it.
// Failures name the lesson page or set and the word.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "course_readings.h"
#include "exercises/exercise_file.h"
#include "lessons/lesson_file.h"
#include "lessons/lesson_keys.h"
#include "lookup/lesson_words.h"
#include "lookup/word_analyser.h"
#include "lookup/word_forms.h"
#include "text/course_text.h"
#include "text/data_file.h"
#include "text/two_digits.h"

namespace {

using shipped::exerciseSet;
using shipped::glossaryWord;
using shipped::isReadingPage;
using shipped::kData;
using shipped::lessonKey;

// Lesson 6 keeps its vocabulary on page 9: page 10 is the correlative table.
int vocabularyPage(int lesson) {
  return lesson == 6 ? 9 : 10;
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The dictionary forms a regular inflected word can come from: without -n and -j, a verb
// form (-as -is -os -us -u, participles -anta -inta -onta -ata -ita -ota and their
// adverbs in -e) back to -i. Derivation is not undone: "kvarona" needs its own head.
std::vector<std::string> dictionaryForms(std::string w) {
  std::vector<std::string> forms{w};
  if (endsWith(w, "n")) forms.push_back(w = w.substr(0, w.size() - 1));
  if (endsWith(w, "j")) forms.push_back(w = w.substr(0, w.size() - 1));
  for (const char* tense : {"as", "is", "os", "us", "u"})
    if (endsWith(w, tense))
      forms.push_back(w.substr(0, w.size() - std::string(tense).size()) + "i");
  for (const char* vowel : {"a", "i", "o"})
    for (const char* voice : {"nt", "t"})
      for (const char* ending : {"a", "e", "o"}) {
        const std::string participle = std::string(vowel) + voice + ending;
        if (endsWith(w, participle))
          forms.push_back(w.substr(0, w.size() - participle.size()) + "i");
      }
  return forms;
}

class Heads {
 public:
  Heads() {
    for (const auto& line : text::readAllLines(kData + "/esppor.txt"))
      heads_.insert(text::upperCase(line.substr(0, line.find(" % "))));
  }

  // A vocabulary-page word must itself be a head (case aside: "esperanto", "Esperanto").
  bool has(const std::string& w) const { return w.empty() || heads_.count(text::upperCase(w)); }

  // A glossary item: a word or expression the dictionary has as one head; failing that,
  // each of its "a, b" alternatives or the words of an expression ("je la sepa"), where an
  // inflected word ("ŝatus", "leganta") is found under its dictionary form. Returns the
  // words the learner would not find.
  std::vector<std::string> missingFromGlossary(const std::string& item) const {
    if (has(item)) return {};
    const bool alternatives = item.find(", ") != std::string::npos;
    if (!alternatives && item.find(' ') == std::string::npos) {
      for (const auto& form : dictionaryForms(trimmed(item)))
        if (has(form)) return {};
      // A compound numeral is written with a hyphen ("dek-kvina") and found as its parts.
      const size_t hyphen = item.find('-', 1);
      if (hyphen == std::string::npos || hyphen + 1 >= item.size()) return {item};
      auto out = missingFromGlossary(item.substr(0, hyphen));
      for (const auto& m : missingFromGlossary(item.substr(hyphen + 1))) out.push_back(m);
      return out.empty() ? out : std::vector<std::string>{item};
    }
    const std::string separator = alternatives ? ", " : " ";
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= item.size()) {
      size_t end = item.find(separator, start);
      if (end == std::string::npos) end = item.size();
      for (const auto& m : missingFromGlossary(item.substr(start, end - start))) out.push_back(m);
      start = end + separator.size();
    }
    return out;
  }

 private:
  // Punctuation around a word of an expression ("ĉu vi povus…?") is not part of it.
  static std::string trimmed(std::string w) {
    const std::string ellipsis = text::fromUtf8("…");
    while (!w.empty() && (w.back() == '?' || w.back() == '!' || w.back() == ellipsis[0]))
      w.pop_back();
    return w;
  }
  std::set<std::string> heads_;
};

TEST(ShippedCoverage, EveryVocabularyAndGlossaryWordIsADictionaryHead) {
  const Heads heads;
  const auto lessonLines = text::readAllLines(kData + "/" + lessons::kLessonFileName);
  int words = 0;
  auto report = [&](const std::string& where, const std::string& word, const std::string& missing) {
    ADD_FAILURE() << where << ": no dictionary head \"" << text::toUtf8(missing) << "\""
                  << (missing == word ? "" : " (from \"" + text::toUtf8(word) + "\")");
  };
  for (int l = 1; l <= 12; ++l) {
    const std::string key = lessonKey(l, vocabularyPage(l));
    const auto page = lessons::scanLessonPage(lessonLines, key);
    ASSERT_TRUE(page.found) << key;
    for (const auto& line : page.textLines) {
      const std::string word = glossaryWord(line);
      if (word.empty()) continue;
      ++words;
      if (!heads.has(word)) report(key + " vocabulary", word, word);
    }
    auto glossary = [&](const std::string& where, const std::vector<std::string>& lines) {
      for (const auto& line : lines) {
        const std::string word = glossaryWord(line);
        if (word.empty()) continue;
        ++words;
        for (const auto& m : heads.missingFromGlossary(word)) report(where, word, m);
      }
    };
    for (int p = 0; p <= 10; ++p) {
      const auto reading = lessons::scanLessonPage(lessonLines, lessonKey(l, p));
      if (isReadingPage(reading)) glossary(lessonKey(l, p) + " reading page", reading.textLines);
    }
    for (int s = 1; s <= 10; ++s) {
      const auto set = exerciseSet(l, s);
      if (!set.drill) glossary(lessonKey(l, s) + " reading glossary", set.items);
    }
  }
  EXPECT_GT(words, 400);
}

// The affixes the analyser peels, each with the lesson whose pages teach it (0: none
// does). Every affix the analyser peels must stand here: it leaves out an affix its head
// test denies, and the word would then pass on its root alone.
struct TaughtAffix {
  const char* head;  // UTF-8, as the dictionary writes it
  int lesson;
};
const TaughtAffix kAffixes[] = {
    {"mal-", 9},   {"re-", 9},     {"ek-", 9},    {"ge-", 9},    {"bo-", 9},    {"dis-", 9},
    {"eks-", 9},   {"fi-", 9},     {"for-", 9},   {"mis-", 9},   {"pra-", 9},   {"ne-", 0},
    {"-eg-", 10},  {"-et-", 10},   {"-in-", 10},  {"-ej-", 10},  {"-ist-", 10}, {"-ig-", 10},
    {"-iĝ-", 10},  {"-ul-", 10},   {"-ar-", 10},  {"-ad-", 10},  {"-ebl-", 10}, {"-em-", 10},
    {"-ec-", 10},  {"-aĵ-", 10},   {"-aĉ-", 10},  {"-an-", 10},  {"-ĉj-", 10},  {"-nj-", 10},
    {"-er-", 10},  {"-estr-", 10}, {"-id-", 10},  {"-il-", 10},  {"-ind-", 10}, {"-end-", 10},
    {"-ing-", 10}, {"-ism-", 10},  {"-obl-", 10}, {"-on-", 10},  {"-op-", 10},  {"-uj-", 10},
    {"-um-", 10},  {"-ant-", 11},  {"-int-", 11}, {"-ont-", 11}, {"-at-", 11},  {"-it-", 11},
    {"-ot-", 11},
};
// The grammatical endings, known from lesson 1 on.
const char* const kEndings[] = {"-o", "-a",  "-e",  "-i",  "-u", "-j",
                                "-n", "-as", "-is", "-os", "-us"};

// The words of a reading's line, as a double-click would select them.
std::vector<std::string> textWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && !lookup::isLetter(static_cast<unsigned char>(line[i]))) ++i;
    const size_t from = i;
    while (i < line.size() && lookup::isLetter(static_cast<unsigned char>(line[i]))) ++i;
    if (i > from) words.push_back(line.substr(from, i - from));
  }
  return words;
}

// A compound of a two-letter root is mostly a look-alike: "trovis" is no "tro" + "ovo".
// A part whose root stands in another part is that part's root ("foriri", "iri").
bool lookAlikeCompound(const std::vector<std::string>& parts) {
  bool shortRoot = false;
  int own = 0;
  for (const auto& p : parts) {
    const bool ending =
        p.size() > 1 && std::string_view("aeio").find(p.back()) != std::string_view::npos;
    const std::string root = p.substr(0, p.size() - (ending ? 1 : 0));
    bool inAnother = false;
    for (const auto& q : parts)
      inAnother = inAnother || (q != p && q.find(root) != std::string::npos);
    if (inAnother) continue;
    ++own;
    shortRoot = shortRoot || root.size() < 3;
  }
  return own > 1 && shortRoot;
}

// What the learner knows by a lesson: the heads of the vocabulary pages so far (and each
// word of an expression as written there: "bonan tagon" teaches "bonan"), the affixes
// taught so far and the endings.
class KnownWords {
 public:
  KnownWords() {
    for (const char* e : kEndings) known_.insert(e);
    for (const auto& a : kAffixes) affixes_.insert(lookup::lowerCase(text::fromUtf8(a.head)));
    // People, pets and places, which no vocabulary page lists: the cast's.
    const shipped::Cast cast = shipped::readCast();
    for (const auto& p : cast.people) {
      names_.insert(p.name);
      if (!p.surname.empty()) names_.insert(p.surname);
    }
    names_.insert(cast.otherNames.begin(), cast.otherNames.end());
  }

  void learn(int lesson, const std::vector<std::string>& vocabularyPage) {
    for (const auto& a : kAffixes)
      if (a.lesson == lesson) known_.insert(lookup::lowerCase(text::fromUtf8(a.head)));
    for (const auto& line : vocabularyPage) {
      const std::string head = glossaryWord(line);
      if (head.empty()) continue;
      if (head.front() == '-' || head.back() == '-') {
        known_.insert(lookup::lowerCase(head));
        continue;
      }
      known_.insert(lookup::foldWord(head));
      for (const auto& w : textWords(head)) known_.insert(lookup::foldWord(w));
    }
  }

  // A one-letter word is a letter's name; a name is no vocabulary. Otherwise the analyser
  // must find the word's head, or its parts, among the known heads only.
  bool covers(const std::string& word) const {
    if (word.size() == 1 || names_.count(word) ||
        (word.back() == 'n' && names_.count(word.substr(0, word.size() - 1))))
      return true;
    const auto heads = lookup::analyseWord(
        word, [this](const std::string& h) { return known_.count(h) || affixes_.count(h); });
    std::vector<std::string> parts;
    for (const auto& h : heads) {
      if (!known_.count(h)) return false;
      if (!affixes_.count(h) && h.front() != '-') parts.push_back(h);
    }
    return !heads.empty() && !lookAlikeCompound(parts);
  }

 private:
  std::set<std::string> known_, affixes_, names_;
};

// "la 15-an": the ending of a numeral in digits goes with the numeral.
std::string withoutNumeralEndings(std::string line) {
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] != '-' || !std::isdigit(static_cast<unsigned char>(line[i - 1]))) continue;
    size_t end = i + 1;
    while (end < line.size() && lookup::isLetter(static_cast<unsigned char>(line[end]))) ++end;
    line.erase(i, end - i);
  }
  return line;
}

// An example that builds words from pieces ("ki-", "-om", "ki + e = kie") shows no words.
bool showsPieces(const std::string& line) {
  static const std::string dash = text::fromUtf8(" — ");
  const std::string part = line.substr(0, line.find(dash));
  auto letter = [&part](size_t i) {
    return i < part.size() && lookup::isLetter(static_cast<unsigned char>(part[i]));
  };
  for (size_t i = 0; i < part.size(); ++i)
    if (part[i] == '+' || (part[i] == '-' && (i == 0 || !letter(i - 1) || !letter(i + 1))))
      return true;
  return false;
}

struct Use {
  std::string word;
  std::string where;
};

// The Esperanto a lesson's pages and exercise readings use: the examples of every page
// (before " — "), on a reading page every indented line, and an exercise reading's text
// before its glossary. One-letter words are letters' names.
std::vector<Use> wordsUsed(const std::vector<std::string>& lessonLines, int lesson) {
  std::vector<Use> uses;
  auto add = [&uses](const std::vector<std::string>& words, const std::string& where) {
    for (const auto& w : words) uses.push_back({w, where});
  };
  for (int p = 0; p <= 10; ++p) {
    const std::string key = lessonKey(lesson, p);
    const auto page = lessons::scanLessonPage(lessonLines, key);
    const bool reading = isReadingPage(page);
    for (const auto& written : page.textLines) {
      const std::string line = withoutNumeralEndings(written);
      if (showsPieces(line)) continue;
      auto words = lookup::esperantoWords(line);
      if (words.empty() && reading && line.rfind("  ", 0) == 0) words = textWords(line);
      add(words, key);
    }
  }
  for (int s = 1; s <= 10; ++s) {
    const auto set = exerciseSet(lesson, s);
    if (set.drill) continue;
    for (const auto& line : set.items) {
      if (!glossaryWord(line).empty()) break;
      add(textWords(withoutNumeralEndings(line)), lessonKey(lesson, s) + " reading");
    }
  }
  return uses;
}

TEST(ShippedCoverage, EveryWordALessonUsesIsOnAVocabularyPageByThen) {
  const auto lessonLines = text::readAllLines(kData + "/" + lessons::kLessonFileName);
  KnownWords known;
  int words = 0;
  for (int l = 1; l <= 12; ++l) {
    const auto vocabulary = lessons::scanLessonPage(lessonLines, lessonKey(l, vocabularyPage(l)));
    ASSERT_TRUE(vocabulary.found) << lessonKey(l, vocabularyPage(l));
    known.learn(l, vocabulary.textLines);
    std::set<std::string> reported;
    std::string missing;
    for (const auto& use : wordsUsed(lessonLines, l)) {
      ++words;
      const std::string folded = lookup::foldWord(use.word);
      if (known.covers(use.word) || !reported.insert(folded).second) continue;
      missing += " " + text::toUtf8(folded) + " (" + use.where + ")";
    }
    if (!reported.empty())
      ADD_FAILURE() << "lesson " << text::twoDigits(l) << ": " << reported.size()
                    << " words on no vocabulary page up to it:" << missing;
  }
  EXPECT_GT(words, 5000);
}

TEST(ShippedCoverage, EveryExerciseReadingIsFollowedByComprehensionQuestions) {
  const std::string prefix = "Leitura: ";
  int readings = 0;
  for (int l = 1; l <= 12; ++l) {
    for (int s = 1; s <= 10; ++s) {
      if (exerciseSet(l, s).drill) continue;
      ++readings;
      const std::string key = lessonKey(l, s);
      if (s == 10) {
        ADD_FAILURE() << key << ": a reading as the last set has no drill after it";
        continue;
      }
      const auto next = exerciseSet(l, s + 1);
      if (!next.drill) {
        ADD_FAILURE() << key << ": the next set " << lessonKey(l, s + 1) << " is not a drill";
        continue;
      }
      int questions = 0;
      for (size_t i = 0; i < next.items.size(); i += 2)
        if (next.items[i].starts_with(prefix)) ++questions;
      EXPECT_GE(questions, 3) << key << ": the drill " << lessonKey(l, s + 1) << " has "
                              << questions << " questions beginning \"" << prefix << "\"";
    }
  }
  EXPECT_GE(readings, 12);
}

TEST(ShippedCoverage, EveryLessonHasAReadingPage) {
  const auto lessonLines = text::readAllLines(kData + "/" + lessons::kLessonFileName);
  for (int l = 1; l <= 12; ++l) {
    bool reading = false;
    for (int p = 0; p <= 10 && !reading; ++p) {
      const auto page = lessons::scanLessonPage(lessonLines, lessonKey(l, p));
      reading = isReadingPage(page);
    }
    EXPECT_TRUE(reading) << "lesson " << text::twoDigits(l)
                         << ": no page whose title begins \"Leitura\"";
  }
}

}  // namespace
