// The analyser's own rules on a small dictionary of heads and their word classes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lookup/word_analyser.h"
#include "lookup/word_forms.h"
#include "text/course_text.h"

namespace {

// head -> its labels, as the dictionary writes them.
const std::multimap<std::string, std::string> kHeads = {
    {"-a", "(suf.)"},    {"-ant-", "(suf.)"}, {"-at-", "(suf.)"},  {"-ej-", "(suf.)"},
    {"-il-", "(suf.)"},  {"-in-", "(suf.)"},  {"-ing-", "(suf.)"}, {"-ist-", "(suf.)"},
    {"-on-", "(suf.)"},  {"-obl-", "(suf.)"}, {"aŭto", "(s.)"},    {"ĉevalo", "(s.)"},
    {"cent", "(num.)"},  {"dek", "(num.)"},   {"dekduo", "(s.)"},  {"domo", "(s.)"},
    {"dudek", "(num.)"}, {"unu", "(num.)"},   {"du", "(num.)"},    {"dua", "(adj.)"},
    {"dume", "(adv.)"},  {"foje", "(adv.)"},  {"helpo", "(s.)"},   {"helpon", "(interj.)"},
    {"horo", "(s.)"},    {"hundo", "(s.)"},   {"jara", "(adj.)"},  {"je", "(prep.)"},
    {"jen", "(part.)"},  {"kapti", "(v.t.)"}, {"kaptito", "(s.)"}, {"kie", "(adv.)"},
    {"kien", "(adv.)"},  {"la", "(part.)"},   {"legi", "(v.t.)"},  {"leganto", "(s.)"},
    {"lerni", "(v.t.)"}, {"ludi", "(v.t.)"},  {"ludo", "(s.)"},    {"mil", "(num.)"},
    {"nu", "(interj.)"}, {"nun", "(adv.)"},   {"ono", "(s.)"},     {"pri", "(prep.)"},
    {"sen", "(prep.)"},  {"ŝipo", "(s.)"},    {"temo", "(s.)"},    {"tri", "(num.)"},
    {"tria", "(adj.)"},
};

std::string readings(const char* utf8) {
  std::set<std::string> heads;
  for (const auto& [h, label] : kHeads) heads.insert(text::fromUtf8(h));
  const auto isHead = [&](const std::string& h) { return heads.count(h) != 0; };
  const auto hasLabel = [](const std::string& h, std::string_view label) {
    const auto [b, e] = kHeads.equal_range(text::toUtf8(h));
    for (auto it = b; it != e; ++it)
      if (it->second == label) return true;
    return false;
  };
  std::string out;
  for (const auto& r : lookup::analyseReadings(text::fromUtf8(utf8), isHead, hasLabel)) {
    std::string one;
    for (const auto& h : r.heads) one += (one.empty() ? "" : " ") + text::toUtf8(h);
    if (!r.note.empty()) one += " [" + text::toUtf8(r.note) + "]";
    out += (out.empty() ? "" : " | ") + one;
  }
  return out;
}

struct Row {
  const char* word;
  const char* readings;
};

void expectRows(std::initializer_list<Row> rows) {
  for (const auto& r : rows) EXPECT_EQ(readings(r.word), r.readings) << r.word;
}

TEST(WordAnalyser, EndingsAndSuffixes) {
  expectRows({
      // Every verb ending comes off, the conditional too.
      {"lernus", "lerni"},
      {"lernas", "lerni"},
      // Suffix heads in the order they stand in the word.
      {"hundistino", "hundo -ist- -in-"},
      // A verbal suffix tries its root as a verb first: ludi, not ludo.
      {"ludejo", "ludi -ej-"},
  });
}

TEST(WordAnalyser, NumeralsAreNumbersBeforeOrdinalsAndLookAlikes) {
  expectRows({
      {"dektri", "dek tri [dek + tri = 13]"},
      {"dekdua", "dek du [dek + du + -a = 12.º]"},
      {"dekduon", "dekduo"},  // a head of its own stays itself
      {"dumil", "du mil [du + mil = 2000]"},
      {"ducent", "du cent [du + cent = 200]"},
      {"centdu", "cent du [cent + du = 102]"},
      {"dufoje", "du foje [du + foje]"},
      {"trijara", "tri jara [tri + jara]"},
      {"dekdujara", "dek du jara [dek + du (12) + jara]"},
      {"duono", "du -on- [du + -on- + -o = 1/2]"},
      {"trioble", "tri -obl- [tri + -obl- + -e = ×3]"},
      {"dua", "dua"},
      {"dudekunu", "dudek unu [dudek + unu = 21]"},
      {"dudek-unua", "dudek unu [dudek + unu + -a = 21.º]"},
      // Out of order the numeral roots are no number: "dekdek" is not 20.
      {"dekdek", ""},
  });
}

TEST(WordAnalyser, ParticiplesAreTheVerbWithItsSuffix) {
  expectRows({
      {"kaptita", "kapti [kapti + -it-: particípio passivo passado] | kaptito"},
      {"leganta", "legi -ant- [legi + -ant-: particípio ativo presente] | leganto"},
      {"legataj", "legi -at- [legi + -at-: particípio passivo presente]"},
      {"legante", "legi -ant- [legi + -ant-: particípio ativo presente]"},
      // A noun of a participle stays the noun the dictionary has, else it is the verb's.
      {"legantoj", "leganto"},
      {"leginto", "legi [legi + -int-: particípio ativo passado]"},
  });
}

TEST(WordAnalyser, AWordThatIsAHeadAndAFormOfAnother) {
  expectRows({
      // The accusative of a common noun before the interjection of the same letters.
      {"helpon", "helpo [helpo + -n] | helpon"},
      // A head as written before a form that needs peeling.
      {"kien", "kien | kie [kie + -n]"},
      // No second reading from an interjection or a word that takes no ending.
      {"nun", "nun"},
      {"jen", "jen"},
      {"sen", "sen"},
  });
}

TEST(WordAnalyser, PortugueseSpellingsHaveNoEsperantoPieces) {
  expectRows({
      {"senhoras", ""},
      {"Ontem", ""},
      {"ação", ""},
      {"quando", ""},
  });
}

TEST(WordAnalyser, XSystemAndElision) {
  expectRows({
      {"cxevalo", "ĉevalo"},
      {"SXIPOJN", "ŝipo"},
      {"auxto", "aŭto"},
      {"l'", "la [l' = la]"},
      {"l’", "la [l' = la]"},
      {"hund'", "hundo [hund' = hundo]"},
      {"l", ""},
  });
}

}  // namespace
