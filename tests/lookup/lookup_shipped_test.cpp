// The word look-up on the shipped dictionary, with words as the lessons and exercise
// readings write them. A row of a derived word fails once the dictionary gains that word
// as a head: then take another derived word the dictionary still lacks (the coverage
// tool's --heads lists each word with its heads).
#include <gtest/gtest.h>

#include <filesystem>

#include "lookup/hunspell_checker.h"
#include "lookup/lesson_words.h"
#include "lookup/word_lookup.h"
#include "text/course_text.h"

namespace {

const std::string kDictionary = std::string(TAVOKO_DATA_DIR) + "/esppor.txt";
const std::string kLessons = std::string(TAVOKO_COURSE_DIR) + "/lessons";

std::string heads(lookup::WordLookup& words, const std::string& utf8) {
  std::string out;
  for (const auto& h : words.lookUp(text::fromUtf8(utf8)).heads)
    out += (out.empty() ? "" : " ") + text::toUtf8(h);
  return out;
}

TEST(ShippedLookup, WordsOfTheCourseTextsFindTheirHeads) {
  lookup::WordLookup words(kDictionary);
  const struct {
    const char* word;
    const char* heads;
  } rows[] = {
      // Endings and their combinations.
      {"hundojn", "hundo"},
      {"librojn", "libro"},
      {"grandaj", "granda"},
      {"belajn", "bela"},
      {"bonan", "bona"},
      {"malgrandan", "malgranda"},
      {"gepatrojn", "gepatroj"},
      // Correlatives and pronouns with -n, -j, -jn.
      {"kion", "kio"},
      {"tiun", "tiu"},
      {"tiujn", "tiu"},
      {"nenion", "nenio"},
      {"kien", "kien kie"},
      {"ĉiuj", "ĉiuj ĉiu"},
      {"kies", "kies"},
      {"vin", "vi"},
      {"min", "mi"},
      {"lin", "li"},
      {"ĝin", "ĝi"},
      {"ilin", "ili"},
      {"nian", "nia"},
      {"viajn", "via"},
      {"ŝian", "ŝia"},
      // Verb forms to the infinitive, participles to their verb.
      {"iris", "iri"},
      {"estas", "esti"},
      {"parolas", "paroli"},
      {"vidos", "vidi"},
      {"manĝu", "manĝi"},
      {"farus", "fari"},
      {"skribita", "skribi"},
      {"leginta", "legi"},
      {"legante", "legi -ant-"},
      {"malvarmumis", "malvarmumi"},
      // Adverbs and words without an ending.
      {"rapide", "rapide"},
      {"bone", "bone"},
      {"hejmen", "hejmen hejme"},
      {"hodiaŭ", "hodiaŭ"},
      {"nun", "nun"},
      // Affixes and compounds when the word is no head.
      {"brazilistino", "brazilo -ist- -in-"},
      {"malkompreni", "kompreni mal-"},
      {"kafeto", "kafo -et-"},
      {"studadon", "studi -ad-"},
      {"dankinde", "danki -ind-"},
      {"ŝipvaporo", "ŝipo vaporo"},
      {"ekkantis", "ekkanti"},
      {"lernejo", "lernejo"},
      // Capitals at the start of a sentence.
      {"Kiujn", "kiu"},
      {"Hieraŭ", "hieraŭ"},
      {"Ŝi", "ŝi"},
      {"Ĉu", "ĉu"},
      {"Ĝis", "ĝis"},
      {"Saluton", "saluto saluton"},
      {"Manĝu", "manĝi"},
      // Each letter with a circumflex or breve.
      {"ĉambro", "ĉambro"},
      {"ĝardeno", "ĝardeno"},
      {"ĥoro", "ĥoro"},
      {"ĵaŭdo", "ĵaŭdo"},
      {"ŝatas", "ŝati"},
      {"aŭto", "aŭto"},
      // Not in the dictionary: names.
      {"Petro", ""},
      {"Recife", ""},
      // Numerals are numbers, before ordinals and look-alikes.
      {"dufoje", "du foje"},
      {"trijara", "tri jara"},
      {"dektri", "dek tri"},
      {"dekdua", "dek du"},
      {"dumil", "du mil"},
      // Participles are their verb; a head of the same letters comes after.
      {"kaptita", "kapti kaptito"},
      {"ludantaj", "ludi -ant- ludanto"},
      {"legata", "legi -at-"},
      // A head that is also a form: the common word first.
      {"helpon", "helpo helpon"},
      // The x-system and the elided article.
      {"cxevalo", "ĉevalo"},
      {"sxipo", "ŝipo"},
      {"auxto", "aŭto"},
      {"l'", "la"},
  };
  for (const auto& r : rows) EXPECT_EQ(heads(words, r.word), r.heads) << r.word;
}

// The Portuguese of drill questions and translations is not read as Esperanto pieces.
TEST(ShippedLookup, PortugueseWordsAreNotFound) {
  const auto portuguese = lookup::loadPortugueseSpelling();
  if (!portuguese) GTEST_SKIP() << "no Portuguese spelling dictionary installed";
  lookup::WordLookup words(kDictionary);
  lookup::WordPlace place;
  place.portugueseSpelling = portuguese.get();
  for (const char* w : {"Ontem", "domingo", "senhoras", "ela", "amigo", "cachorro"})
    EXPECT_TRUE(words.lookUp(text::fromUtf8(w), place).entries.empty()) << w;
  // Esperanto stays Esperanto beside it.
  for (const char* w : {"hundo", "tempo", "legata", "Rosa", "dufoje"})
    EXPECT_FALSE(words.lookUp(text::fromUtf8(w), place).entries.empty()) << w;
}

// The lesson pages' Esperanto: the look-up finds at least 95 % of its words.
TEST(ShippedLookup, FindsNearlyEveryEsperantoWordOfTheLessons) {
  lookup::WordLookup words(kDictionary);
  lookup::Coverage cover;
  for (const auto& entry : std::filesystem::directory_iterator(kLessons))
    lookup::measureFile(words, entry.path(), cover);
  ASSERT_GT(cover.words, 3000);
  std::string missed;
  for (const auto& [word, count] : cover.missed)
    missed += " " + text::toUtf8(word) + "(" + std::to_string(count) + ")";
  EXPECT_GE(cover.share(), 0.95) << cover.found << " of " << cover.words << "; missed:" << missed;
}

}  // namespace
