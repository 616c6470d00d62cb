// The word look-up on a small dictionary made for its edge cases.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "lookup/lesson_words.h"
#include "lookup/word_analyser.h"
#include "lookup/word_forms.h"
#include "lookup/word_language.h"
#include "lookup/word_lookup.h"
#include "support/temp_dir.h"
#include "text/course_text.h"
#include "text/io_error.h"

using testing_support::crlf;
using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

using lookup::WordLookup;

const std::vector<std::string> kFixture = {
    "-a % (suf.) # [adjetivo]",     "-ej- % (suf.) # [lugar]",
    "-es % (suf.) # [posse]",       "i- % (pref.) # [indefinido]",
    "-i % (suf.) # [infinitivo]",   "-j % (suf.) # [plural]",
    "-n % (suf.) # [acusativo]",    "-o % (suf.) # [substantivo]",
    "-om % (suf.) # [quantidade]",  "bona % (adj.) # bom",
    "dum % (prep.) # durante",      "dum % (conj.) # enquanto",
    "granda % (adj.) # grande",     "",
    "hundo % (s.) # cão",           "hundodomo % (s.) # casinha de cachorro",
    "lerni % (v.t.) # aprender",    "mal- % (pref.) # [contrário]",
    "malgranda % (adj.) # pequeno", "nu % (interj.) # bem, então",
    "nun % (adv.) # agora",         "rapida % (adj.) # rápido",
    "Ĉinio % (s.) # China",
};

std::string fixtureBytes() {
  std::vector<std::string> lines;
  lines.reserve(kFixture.size());
  for (const auto& l : kFixture) lines.push_back(text::fromUtf8(l));
  return crlf(lines);
}

std::string heads(WordLookup& words, const char* utf8) {
  std::string out;
  for (const auto& h : words.lookUp(text::fromUtf8(utf8)).heads)
    out += (out.empty() ? "" : " ") + text::toUtf8(h);
  return out;
}

TEST(WordLookup, EdgeRowsOnASmallDictionary) {
  TempWorkDir dir;
  writeFile("esppor.txt", fixtureBytes());
  WordLookup words;
  const struct {
    const char* word;
    const char* heads;
  } rows[] = {
      // A head that begins other heads: the longest that the word is made of wins.
      {"hundo", "hundo"},
      {"hundodomojn", "hundodomo"},
      {"malgranda", "malgranda"},
      // The word as written before a shorter form: "nun" is not "nu" with -n.
      {"nun", "nun"},
      {"nu", "nu"},
      // Nothing but an ending: the ending, else its parts.
      {"o", "-o"},
      {"ojn", "-o -j -n"},
      {"aj", "-a -j"},
      {"jn", "-j -n"},
      // An ending the verb and noun endings do not cover, as the correlative table
      // writes it; and every reading of a piece: the series "i-" and the ending "-i".
      {"es", "-es"},
      {"om", "-om"},
      {"i", "i- -i"},
      // Affixes peeled when the word is no head; the affix heads after the parts.
      {"malgrandega", "malgranda granda"},
      {"lernejon", "lerni -ej-"},
      {"malbonaj", "bona mal-"},
      {"mal", "mal-"},
      // Adverb with only the adjective in the dictionary.
      {"rapide", "rapida"},
      // Case, with the Esperanto capitals and the marks around a selection.
      {"ĈINION", "ĉinio"},
      {"Hundo,", "hundo"},
      {"«hundojn»", "hundo"},
      // Not there, and not a word at all.
      {"kato", ""},
      {"—", ""},
      {"", ""},
      {"n", "-n"},
      // A Portuguese spelling keeps its endings: "bonás" is no "bona".
      {"bonás", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(heads(words, r.word), r.heads) << r.word;
}

TEST(WordLookup, TwoHeadsOfTheSameSpellingGiveBothLinesInFileOrder) {
  TempWorkDir dir;
  writeFile("esppor.txt", fixtureBytes());
  WordLookup words;
  const auto result = words.lookUp("Dum");
  EXPECT_EQ(result.heads, std::vector<std::string>{"dum"});
  const std::vector<std::string> expected = {"dum", "\xBB\xBB\xBB (prep.) durante", "dum",
                                             "\xBB\xBB\xBB (conj.) enquanto"};
  EXPECT_EQ(lookup::popupLines(result), expected);
  // The head as the file writes it, for a search that does not fold Ĉ.
  EXPECT_EQ(words.lookUp(text::fromUtf8("ĉinio")).entries.at(0).head, text::fromUtf8("Ĉinio"));
  EXPECT_EQ(lookup::popupLines(words.lookUp("kato")),
            std::vector<std::string>{"Ne trovita en la vortaro"});
}

TEST(WordLookup, ReadsOnceAndAgainOnlyWhenTheFileChanged) {
  TempWorkDir dir;
  writeFile("esppor.txt", fixtureBytes());
  WordLookup words;
  EXPECT_EQ(words.readCount(), 0);
  EXPECT_EQ(heads(words, "hundo"), "hundo");
  EXPECT_EQ(heads(words, "nun"), "nun");
  EXPECT_EQ(words.readCount(), 1);

  // Another size: read again, the old entries gone.
  writeFile("esppor.txt", crlf({"kato % (s.) # gato"}));
  EXPECT_EQ(heads(words, "katon"), "kato");
  EXPECT_EQ(heads(words, "hundo"), "");
  EXPECT_EQ(words.readCount(), 2);

  // The same size, another time.
  writeFile("esppor.txt", crlf({"tago % (s.) # dia!"}));
  const auto later = std::filesystem::last_write_time("esppor.txt") + std::chrono::seconds(5);
  std::filesystem::last_write_time("esppor.txt", later);
  EXPECT_EQ(heads(words, "tagoj"), "tago");
  EXPECT_EQ(heads(words, "kato"), "");
  EXPECT_EQ(words.readCount(), 3);
}

TEST(WordLookup, AFileGoneFailsAsASearchDoesAndIsReadWhenBack) {
  TempWorkDir dir;
  WordLookup words;
  try {
    words.lookUp("hundo");
    ADD_FAILURE() << "no dictionary, no error";
  } catch (const text::IoError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  writeFile("esppor.txt", fixtureBytes());
  EXPECT_EQ(heads(words, "hundo"), "hundo");
  std::filesystem::remove("esppor.txt");
  // Never an answer from the index of a file that is gone.
  EXPECT_THROW(words.lookUp("hundo"), text::IoError);
  EXPECT_THROW(words.lookUp("hundo"), text::IoError);
  writeFile("esppor.txt", fixtureBytes());
  EXPECT_EQ(heads(words, "hundojn"), "hundo");
  // A folder in its place fails at opening, like every reader.
  std::filesystem::remove("esppor.txt");
  std::filesystem::create_directory("esppor.txt");
  EXPECT_THROW(words.lookUp("hundo"), text::IoError);
}

// A Portuguese spelling dictionary of a few words.
class FewPortugueseWords : public lookup::SpellingChecker {
 public:
  bool knows(std::string_view word) const override {
    for (const char* w : {"domingo", "ela", "bona", "Rosa", "rosa"})
      if (word == w) return true;
    return false;
  }
};

TEST(WordLookup, PortugueseWordsAndCourseNames) {
  TempWorkDir dir;
  writeFile("esppor.txt",
            crlf({"domo % (s.) # casa", "-ing- % (suf.) # [suporte]", "bona % (adj.) # bom",
                  "el % (prep.) # de, dentre", "roso % (s.) # orvalho", "marko % (s.) # marca",
                  "Esperanto % (s.) # esperanto"}));
  // Names are what stands capitalised inside a sentence of the course texts.
  writeFile("leciono.txt", crlf({"*0101", "-x-Marko", "  Mi vidis Markon. \x97 Eu vi o Marko.",
                                 "  La lingvo Esperanto.", "@"}));
  writeFile("ekzerco.txt", crlf({"Marko: Saluton!"}));
  const FewPortugueseWords portuguese;
  WordLookup words;
  const auto shown = [&](const char* word, lookup::WordPlace place) {
    place.portugueseSpelling = &portuguese;
    std::string out;
    for (const auto& l : lookup::popupLines(words.lookUp(text::fromUtf8(word), place)))
      out += (out.empty() ? "" : " / ") + text::toUtf8(l);
    return out;
  };
  const lookup::WordPlace alone, inside{true, false, nullptr}, portugueseHalf{false, true, nullptr};
  const struct {
    const char* word;
    lookup::WordPlace place;
    const char* lines;
  } rows[] = {
      // Known to Portuguese, and to Esperanto only in pieces (domo + -ing-, el + -a).
      {"domingo", alone, "Ne trovita en la vortaro"},
      {"ela", alone, "Ne trovita en la vortaro"},
      {"domo", alone, "domo / »»» (s.) casa"},
      // A head as written stays Esperanto, whatever Portuguese has.
      {"bona", alone, "bona / »»» (adj.) bom"},
      // The Portuguese half of a line is never looked up.
      {"bona", portugueseHalf, "Ne trovita en la vortaro"},
      // A name of the course, capitalised; and any capitalised word inside a sentence.
      {"Marko", alone, "Marko: nome próprio / marko / »»» (s.) marca"},
      {"marko", alone, "marko / »»» (s.) marca"},
      {"Markon", inside, "Markon: nome próprio / marko / »»» (s.) marca"},
      {"Rosa", inside, "Rosa: nome próprio / roso / »»» (s.) orvalho"},
      {"Rosa", alone, "roso / »»» (s.) orvalho"},
      // A name the dictionary writes with its capital is its entry.
      {"Esperanton", inside, "Esperanto / »»» (s.) esperanto"},
  };
  for (const auto& r : rows) EXPECT_EQ(shown(r.word, r.place), r.lines) << r.word;
}

TEST(LessonWords, OnlyTheEsperantoOfExampleLines) {
  const struct {
    const char* line;
    const char* words;
  } rows[] = {
      {"  La hundo estas granda. — O cão é grande.", "La hundo estas granda"},
      {"  — Kion vi faras? — demandas Marko.", "Kion vi faras"},
      {"  tie (lá) — tien (para lá)", "tie"},
      {"  mal- — o contrário", "mal"},
      {"  Esperanto-Asocio — associação", "Esperanto Asocio"},
      {"  — Mi bezonas ovojn kaj lakton.", ""},  // no translation: not an example line
      {"Em esperanto existe um só artigo — la.", ""},
      {"1905 — Sai o Fundamento", ""},
      {"  ĉambro — quarto", "ĉambro"},
  };
  for (const auto& r : rows) {
    std::string joined;
    for (const auto& w : lookup::esperantoWords(text::fromUtf8(r.line)))
      joined += (joined.empty() ? "" : " ") + text::toUtf8(w);
    EXPECT_EQ(joined, r.words) << r.line;
  }
}

}  // namespace
