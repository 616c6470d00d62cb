/*
 * Follows a dictionary line from raw text to what a view displays: a line is cut at its "%" and
 * "#" markers, the two search passes run over "esppor.txt", and their hits become display lines, a
 * colour and a count. Splitting and searching share a MarkerPositions object that the caller owns;
 * a line without markers is cut where the last marked line was, so the result can depend on what
 * was read before. The Search fixture therefore hands each search new positions, and the tests
 * about carrying over keep or set their own. Expected texts are written as UTF-8 and converted to
 * or from the course encoding at each comparison.
 */
#include <gtest/gtest.h>

#include "dictionary/dictionary_line.h"
#include "dictionary/dictionary_search.h"
#include "dictionary/search_result.h"
#include "support/temp_dir.h"
#include "text/course_text.h"

using testing_support::crlf;
using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

using namespace dictionary;

struct SplitCase {
  const char* name;
  const char* line;
  // KeepBlank starts the translation right after "#", SkipBlank one character later. The skipped
  // character is not checked to be a blank: "#xy" gives "y".
  TranslationStart start;
  // Trimming takes off the blank that KeepBlank leaves, so " cão" becomes "cão".
  bool trimmed;
  const char *head, *middle, *translation;
};

// Counting from 1, "hundo % (s.) # cão" has "%" at 7 and "#" at 14: the head is the first 7 - 2 =
// 5 characters, the middle runs from 9 to 12, and SkipBlank starts the translation at 16. A "%" at
// 1 or 2 leaves no room for a head, so the "a" of "a% m # t" is lost. When "#" stands before "%",
// the middle is empty and the translation runs on over the "%".
TEST(SplitDictionaryLine, FieldsAtFixedOffsetsFromTheLastMarkers) {
  const SplitCase cases[] = {
      {"canonical, A", "hundo % (s.) # cão", TranslationStart::KeepBlank, false, "hundo", "(s.)",
       " cão"},
      {"canonical, B", "hundo % (s.) # cão", TranslationStart::SkipBlank, false, "hundo", "(s.)",
       "cão"},
      {"trimmed", "hundo % (s.) # cão", TranslationStart::KeepBlank, true, "hundo", "(s.)", "cão"},
      {"no blank after #, A", "a % (s.) #x", TranslationStart::KeepBlank, false, "a", "(s.)", "x"},
      {"no blank after #, B", "a % (s.) #xy", TranslationStart::SkipBlank, false, "a", "(s.)", "y"},
      {"two #", "a % m#n # t", TranslationStart::SkipBlank, false, "a", "m#n", "t"},
      {"% at 1", "% m # t", TranslationStart::SkipBlank, false, "", "m", "t"},
      {"% at 2", "a% m # t", TranslationStart::SkipBlank, false, "", "m", "t"},
      {"no middle", "a % # t", TranslationStart::SkipBlank, false, "a", "", "t"},
      {"# before %", "ab # cd % ef", TranslationStart::SkipBlank, false, "ab # cd", "", "cd % ef"},
      {"empty line", "", TranslationStart::KeepBlank, false, "", "", ""},
  };
  for (const auto& c : cases) {
    // New positions for each row, so that no row inherits the markers of the one above it.
    MarkerPositions markers;
    const auto f = SplitDictionaryLine(text::fromUtf8(c.line), c.start, c.trimmed, markers);
    EXPECT_EQ(text::toUtf8(f.head), c.head) << c.name;
    EXPECT_EQ(text::toUtf8(f.middle), c.middle) << c.name;
    EXPECT_EQ(text::toUtf8(f.translation), c.translation) << c.name;
  }
}

// The first call leaves "%" at 5 and "#" at 12. The second line is cut there too: 5 - 2 = 3
// characters of head, the middle from 7 to 10, the translation from 14.
TEST(SplitDictionaryLine, ALineWithoutMarkersInheritsThePreviousSplit) {
  MarkerPositions markers;
  SplitDictionaryLine("abc % (s.) # xyz", TranslationStart::SkipBlank, false, markers);
  const auto f =
      SplitDictionaryLine("0123456789ABCDEFGH", TranslationStart::SkipBlank, false, markers);
  EXPECT_EQ(f.head, "012");
  EXPECT_EQ(f.middle, "6789");
  EXPECT_EQ(f.translation, "DEFGH");
  // Positions past a short line's end give empty fields, never a read outside it.
  const auto g = SplitDictionaryLine("xy", TranslationStart::SkipBlank, false, markers);
  // The inherited head length is 3, but the line has only 2 characters, so the head is the whole
  // line.
  EXPECT_EQ(g.head, "xy");
  EXPECT_EQ(g.middle, "");
  EXPECT_EQ(g.translation, "");
}

class Search : public ::testing::Test {
 protected:
  // GoogleTest builds the members before it calls SetUp, so dir_ exists by the time the file is
  // written. The counts expected below depend on exactly these six lines, the empty one included.
  void SetUp() override {
    writeFile("esppor.txt", crlf({text::fromUtf8("hundo % (s.) # cão, cachorro"),
                                  text::fromUtf8("hundido % (s.) # filhote de cão"),
                                  text::fromUtf8("ĉapelo % (s.) # chapéu"),
                                  text::fromUtf8("Ĉefa % (adj.) # principal"), "",
                                  text::fromUtf8("anana % (s.) # abacaxi")}));
  }
  std::vector<SearchEntry> exact(const std::string& s) {
    MarkerPositions m;
    return FindExactMatches(text::fromUtf8(s), m);
  }
  std::vector<SearchEntry> occurrences(const std::string& s, Language l) {
    MarkerPositions m;
    return FindOccurrences(text::fromUtf8(s), l, m);
  }
  TempWorkDir dir_;
};

TEST_F(Search, ExactMatchIgnoresAsciiAndEsperantoCase) {
  const auto hits = exact("HUNDO");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0][0], "hundo");
  // The exact pass joins middle and translation directly; the occurrence pass puts a blank between
  // them.
  EXPECT_EQ(text::toUtf8(hits[0][1]), "»»» (s.)cão, cachorro");
  // The Esperanto capitals fold both ways, each to its own small letter.
  for (const char* s : {"Ĉapelo", "ĈAPELO", "ĉapelo"}) EXPECT_EQ(exact(s).size(), 1u) << s;
  EXPECT_EQ(exact("ĉefa").size(), 1u);
  EXPECT_TRUE(exact("Ĝapelo").empty());
  // Only ASCII letters and the six Esperanto capitals fold. Ã and É stay as they are, so a search
  // with such a capital does not find the small letter.
  EXPECT_EQ(text::toUtf8(dictionary::foldCase(text::fromUtf8("ĈĜĤĴŜŬ ÃÉ"))), "ĉĝĥĵŝŭ ÃÉ");
  EXPECT_TRUE(exact("hundo ").empty());  // heads are trimmed, the search text is not
}

// A head gives one hit for each place where the text begins, so "ana" is found in "anana" at 1 and
// again at 3. A hit has three lines here, the last a rule of 28 underscores, while an exact hit
// has two.
TEST_F(Search, OccurrencesInHeadsOnePerPlace) {
  const auto hits = occurrences("und", Language::Esperanto);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0][0], "hundo");
  EXPECT_EQ(text::toUtf8(hits[0][1]), "»»» (s.) cão, cachorro");
  EXPECT_EQ(hits[0][2], std::string(28, '_'));
  EXPECT_EQ(occurrences("hundo", Language::Esperanto).size(), 1u);  // the exact match too
  EXPECT_EQ(occurrences("ana", Language::Esperanto).size(), 2u);    // overlapping places
  EXPECT_EQ(occurrences("nan", Language::Esperanto).size(), 1u);
  EXPECT_EQ(occurrences("hundo ", Language::Esperanto).size(), 0u);  // the blank before "%"
  EXPECT_TRUE(occurrences("cão", Language::Esperanto).empty());      // never the translation
}

TEST_F(Search, PortugueseWindowsStartOnTheHashMark) {
  const auto hits = occurrences("cão", Language::Portuguese);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(text::toUtf8(hits[0][0]), "cão, cachorro");
  EXPECT_EQ(text::toUtf8(hits[0][1]), "»»» »»» (s.) hundo");
  // A leading blank matches the blank after "#": every translation's start.
  // " c" also matches inside translations ("de cão", ", cachorro").
  EXPECT_EQ(occurrences(" c", Language::Portuguese).size(), 4u);
  EXPECT_EQ(occurrences("# c", Language::Portuguese).size(), 2u);
  EXPECT_TRUE(occurrences("hundo", Language::Portuguese).empty());
}

TEST_F(Search, EmptySearchTextStopsAtTheLimit) {
  // This must run before the file is rewritten below, because the fixture's file has the one empty
  // line that the exact pass should find.
  const auto exactBefore = exact("");
  // An empty text matches at every place, so 40 lines are enough to pass the limit. The search
  // ends with 101 hits, not 100.
  std::vector<std::string> many(40, "hundo % (s.) # cachorro");
  writeFile("esppor.txt", crlf(many));
  EXPECT_EQ(occurrences("", Language::Esperanto).size(), 101u);
  EXPECT_EQ(occurrences("", Language::Portuguese).size(), 101u);
  // The exact pass lists the lines whose trimmed head is empty, such as empty lines.
  const auto& hits = exactBefore;
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0][0], "");
  EXPECT_EQ(hits[0][1], "\xBB\xBB\xBB ");
}

TEST_F(Search, MarkersCarryAcrossThePassesOfOneClick) {
  writeFile("esppor.txt", crlf({"abcdefgh"}));
  MarkerPositions m;
  // The line has no marker of its own, so its head is the first 6 - 2 = 4 characters, "abcd", and
  // "cd" is found in it.
  m.percentAt = 6;  // as left by the exact pass on a line with "%" at 6
  const auto hits = FindOccurrences("cd", Language::Esperanto, m);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0][0], "abcd");
}

// This test does not use the Search fixture, so nothing has written a dictionary into the
// directory. Both passes must throw instead of returning an empty list, which would look like a
// word not found.
TEST(SearchFile, MissingDictionaryIsAnIoError) {
  TempWorkDir dir;
  MarkerPositions m;
  EXPECT_THROW(FindExactMatches("a", m), std::runtime_error);
  EXPECT_THROW(FindOccurrences("a", Language::Portuguese, m), std::runtime_error);
}

}  // namespace

TEST(SearchResult, WhatEachViewShows) {
  using dictionary::ResultView;
  using dictionary::ViewColour;
  // Entries of different length show that the lines are joined in order and that the count is of
  // hits: 2 here, though three lines are shown.
  const std::vector<dictionary::SearchEntry> two = {{"a", "b"}, {"c"}};
  struct Row {
    const char* name;
    ResultView view;
    std::vector<dictionary::SearchEntry> hits;
    std::vector<std::string> lines;
    // Unchanged means that the view keeps the colour it already has; every row without hits
    // expects it.
    ViewColour colour;
    // No value means that the view has no count to show, which differs from 0, the count of a
    // search that found nothing.
    std::optional<size_t> count;
  };
  const Row rows[] = {
      {"exact hits: blue, no count", ResultView::Exact, two, {"a", "b", "c"}, ViewColour::Blue, {}},
      {"exact, none",
       ResultView::Exact,
       {},
       {"Ekzakta literkombino ne estis trovata"},
       ViewColour::Unchanged,
       {}},
      {"occurrences: maroon, counted by hit",
       ResultView::Occurrences,
       two,
       {"a", "b", "c"},
       ViewColour::Maroon,
       2},
      {"occurrences, none: this search's count",
       ResultView::Occurrences,
       {},
       {"La literkombino ne estis trovata!"},
       ViewColour::Unchanged,
       0},
      {"Portuguese: black, counted",
       ResultView::Portuguese,
       two,
       {"a", "b", "c"},
       ViewColour::Black,
       2},
      {"Portuguese, none: this search's count",
       ResultView::Portuguese,
       {},
       {"Vortoj kun la literkombino ne estis trovataj!"},
       ViewColour::Unchanged,
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto got = dictionary::resultFor(row.view, row.hits);
    EXPECT_EQ(got.lines, row.lines);
    EXPECT_EQ(got.colour, row.colour);
    EXPECT_EQ(got.count, row.count);
  }
}
