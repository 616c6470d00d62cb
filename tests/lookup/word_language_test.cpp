// The language of each word of a line, from the course's layout and the word itself.
#include <gtest/gtest.h>

#include <set>

#include "lookup/word_language.h"
#include "text/course_text.h"

namespace {

using lookup::Language;
using lookup::SpellingChecker;
using lookup::WordLanguage;

// A few heads and Portuguese words, enough for the lines below.
const std::set<std::string> kHeads = {"hundo", "esti", "granda", "la",      "mi",   "vi",
                                      "vidi",  "kato", "el",     "saluton", "ana",  "labori",
                                      "-et-",  "-o",   "tie",    "bela",    "onklo"};
// The words la, mi, vi, ana and bela stand in kHeads as well, and estas is also a form of the head
// esti. A look-up alone cannot settle these, so the cases that use them show what the rest of the
// line adds. Entries are lower-case UTF-8.
const std::set<std::string> kPortuguese = {
    "o",   "cão",  "é",    "grande", "em",  "a",     "terminação", "eu",  "vejo", "cachorro",
    "la",  "mi",   "vi",   "estas",  "que", "nunca", "muda",       "ana", "olá",  "ela",
    "diz", "como", "gato", "sai",    "de",  "julho", "palavra",    "bela"};

class FakePortuguese : public SpellingChecker {
 public:
  bool knows(std::string_view word) const override {
    // The word comes in the course's own encoding and the set is UTF-8, so it is converted before
    // the look-up. Lowering lets "Em" at the start of a sentence find "em".
    std::string lower;
    for (char c : text::toUtf8(word)) lower += static_cast<char>(std::tolower(c));
    return kPortuguese.count(lower) != 0;
  }
};

// Gives one tag per word in line order, joined by blanks. The number of tags is checked along with
// the languages: "15-an" split in two would add a tag and fail its row.
std::string languagesOf(const WordLanguage& language, const char* utf8) {
  const std::string line = text::fromUtf8(utf8);
  std::string out;
  for (const auto& w : language.words(line)) {
    if (!out.empty()) out += ' ';
    // An undecided word becomes "?". No row of kLines expects one, so a word left open in a line
    // fails the test.
    out += w.language == Language::Esperanto    ? "eo"
           : w.language == Language::Portuguese ? "pt"
                                                : "?";
  }
  return out;
}

struct LineCase {
  const char* name;
  const char* utf8;
  const char* withSpelling;  // the languages once the Portuguese dictionary is there
  const char* layoutOnly;    // before it is
};

// Two leading blanks mark an example or vocabulary line, whose dash parts Esperanto from
// Portuguese: in "— Saluton, Ana! — Olá, Ana!" the same name is eo on the left and pt on the
// right. Without the blanks the dash parts nothing. The two expectations differ in three rows: the
// quoted "cachorro", the Esperanto prose and the line beginning with 1905. In the prose row
// kPortuguese has Ana, Mi, estas and bela but neither Saluton nor onklo, and those two turn the
// whole line to eo.
const LineCase kLines[] = {
    {"example: each side in its language, whatever the word looks like",
     "  La hundo estas granda. — O cão é grande.", "eo eo eo eo pt pt pt pt",
     "eo eo eo eo pt pt pt pt"},
    {"vocabulary line", "  kato — gato", "eo pt", "eo pt"},
    {"dialogue dash before the example", "  — Saluton, Ana! — Olá, Ana!", "eo eo pt pt",
     "eo eo pt pt"},
    {"en dash as the separator", "  Mi vidas la katon. – Eu vejo o gato.",
     "eo eo eo eo pt pt pt pt", "eo eo eo eo pt pt pt pt"},
    {"explanation quoting an Esperanto word", "Em Esperanto \"la\" nunca muda.", "pt pt eo pt pt",
     "pt pt eo pt pt"},
    {"a quoted Portuguese word stays Portuguese", "A palavra \"cachorro\" diz \"hundo\".",
     "pt pt pt pt eo", "pt pt eo pt eo"},
    {"one Esperanto letter does not make the line Esperanto",
     "Em \"ŝi\" a letra ŝ, como em cachorro.", "pt eo pt pt eo pt pt pt",
     "pt eo pt pt eo pt pt pt"},
    {"affix and ending notation", "Em -o, a terminação -et- e mal-.", "pt eo pt pt eo pt eo",
     "pt eo pt pt eo pt eo"},
    {"hyphenated words are one word each", "  Ĉi-tie la 15-an. — Aqui, o dia 15.",
     "eo eo eo pt pt pt pt", "eo eo eo pt pt pt pt"},
    {"Esperanto prose: its clear words decide the unclear ones",
     "Ana: Saluton! Mi estas bela onklo.", "eo eo eo eo eo eo", "pt pt pt pt pt pt"},
    {"a dash line outside the examples is prose", "1905 — Sai em julho de 1905.",
     "pt pt pt pt pt pt", "eo pt pt pt pt pt"},
};

TEST(WordLanguage, EveryWordOfMixedLines) {
  // Both objects get the same heads and only the second gets a dictionary, so a difference between
  // their answers comes from the spelling alone.
  WordLanguage layoutOnly([](const std::string& h) { return kHeads.count(h) != 0; });
  WordLanguage full([](const std::string& h) { return kHeads.count(h) != 0; });
  full.setPortuguese(std::make_shared<FakePortuguese>());
  for (const auto& c : kLines) {
    EXPECT_EQ(languagesOf(full, c.utf8), c.withSpelling) << c.name;
    EXPECT_EQ(languagesOf(layoutOnly, c.utf8), c.layoutOnly) << c.name << " (layout only)";
  }
}

// With no line around it, a word in both sets, such as "la", stays Unknown, and so does "xyzzy",
// which is in neither. "ĝis" is missing from kHeads too, yet its letter ĝ is enough for Esperanto.
TEST(WordLanguage, AWordOnItsOwn) {
  WordLanguage language([](const std::string& h) { return kHeads.count(h) != 0; });
  language.setPortuguese(std::make_shared<FakePortuguese>());
  const std::pair<const char*, Language> cases[] = {
      {"hundo", Language::Esperanto},     {"ĝis", Language::Esperanto},
      {"cachorro", Language::Portuguese}, {"la", Language::Unknown},
      {"xyzzy", Language::Unknown},       {"-et-", Language::Esperanto},
      {"1905", Language::Unknown},
  };
  for (const auto& [word, expected] : cases)
    EXPECT_EQ(language.languageOfWord(text::fromUtf8(word)), expected) << word;
}

TEST(WordLanguage, TheSpellingDictionaryArrivesFromItsOwnThread) {
  WordLanguage language([](const std::string& h) { return kHeads.count(h) != 0; });
  EXPECT_FALSE(language.hasPortuguese());
  language.loadPortuguese([] { return std::make_shared<FakePortuguese>(); });
  // The dictionary may arrive after loadPortuguese has returned, so this asks again each
  // millisecond and stops as soon as it is there. After 2000 tries, about two seconds or more, it
  // gives up.
  for (int i = 0; i < 2000 && !language.hasPortuguese(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Ends the test here if nothing arrived, since the next answer depends on the dictionary.
  ASSERT_TRUE(language.hasPortuguese());
  EXPECT_EQ(language.languageOfWord("cachorro"), Language::Portuguese);
}

// The caret may stand inside a word, at its edge or after closing punctuation: from the end of
// "«Jes!»" the search goes back over two marks to Jes. A single hyphen joins, as in "15-an", but
// the double one in "fratoj--fratinoj" does not.
TEST(WordSpans, TheWordUnderTheCaret) {
  struct Case {
    const char* utf8;
    const char* caretBefore;  // the caret stands before the first occurrence of this
    const char* word;
  };
  const Case cases[] = {
      {"Hodiaŭ estas la 15-an de majo.", "an", "15-an"},
      {"Hodiaŭ estas la 15-an de majo.", "15", "15-an"},
      {"Bonvenon, s-ro Petro!", "ro", "s-ro"},
      {"Ĉu vi estas ĉi-tie?", "tie", "ĉi-tie"},
      {"Mi estas Paŭlo.", "", "Paŭlo"},  // the caret at the end, after the full stop
      {"Ŝi diris: «Jes!»", "", "Jes"},
      {"la sufikso -et- kaj mal-", "et-", "-et-"},
      {"la sufikso -et- kaj mal-", "", "mal-"},
      {"fratoj--fratinoj", "-", "fratoj"},
      {"Jes. ", "", ""},  // a blank after the punctuation: no word
  };
  for (const auto& c : cases) {
    const std::string line = text::fromUtf8(c.utf8);
    const std::string before = text::fromUtf8(c.caretBefore);
    // Line and search text are converted alike first, so the position counts in the same string
    // that wordSpanAt receives. An empty caretBefore means the end of the line.
    const size_t pos = before.empty() ? line.size() : line.find(before);
    const auto span = lookup::wordSpanAt(line, pos);
    // A begin of npos means no word was found. It has to be tested before substr, which throws
    // when the start lies past the end of the string. The end is one past the last character,
    // hence the plain difference as length.
    const std::string word = span.begin == std::string::npos
                                 ? ""
                                 : text::toUtf8(line.substr(span.begin, span.end - span.begin));
    EXPECT_EQ(word, c.word) << c.utf8 << " before \"" << c.caretBefore << '"';
  }
}

}  // namespace
