/*
 * Checks the lesson rules that need no window. A lesson file, given as a list of lines, is
 * searched for the first page with a given key, and the lines of that page are sorted into titles
 * and text. Other tests fix how lesson and page numbers become such a key, how the correlative
 * tables line up with prefixes and suffixes, and which keys bring up the panel. The tests share
 * only constant data, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "lessons/correlatives.h"
#include "lessons/lesson_file.h"
#include "lessons/lesson_keys.h"
#include "lessons/panel_rule.h"
#include "text/course_text.h"

namespace {

using lessons::scanLessonPage;
using V = std::vector<std::string>;

const V kFile = {
    "between pages",
    "*0101 a note",
    "-x-first title",
    "text one",
    "",
    "*hidden",
    " @ not an end",
    "-X-not a title",
    "-x-second title",
    "@ end",
    "after",
    "*0101",
    "-x-duplicate",
    "never shown",
    "@",
    "*0102",
    "no title here",
    "@",
    "*0103",
    "-x-",
    "@",
};

TEST(LessonScan, FindsTheFirstPageAndSortsItsLines) {
  // "*hidden" is dropped, "@" ends a page only in the first column, and "-x-" must be lower case.
  // The scan stops at "@ end", so the later "*0101" block adds nothing.
  const auto page = scanLessonPage(kFile, "*0101");
  EXPECT_TRUE(page.anyLineRead);
  EXPECT_TRUE(page.found);
  EXPECT_EQ(page.titles, (V{"first title", "second title"}));
  EXPECT_EQ(page.textLines, (V{"text one", "", " @ not an end", "-X-not a title"}));
}

TEST(LessonScan, PagesWithoutTitleOrWithAnEmptyOne) {
  EXPECT_TRUE(scanLessonPage(kFile, "*0102").titles.empty());
  // An empty title still counts: the list holds one empty string, so a caller can tell clearing
  // the title from leaving it alone.
  EXPECT_EQ(scanLessonPage(kFile, "*0103").titles, V{""});
}

TEST(LessonScan, KeysThatNoLineCarries) {
  // "*01011" and "*010" fail because the whole key must equal the first five characters of a line.
  for (const char* key : {"*0199", "*01011", "*010"}) {
    const auto page = scanLessonPage(kFile, key);
    EXPECT_TRUE(page.anyLineRead) << key;
    EXPECT_FALSE(page.found) << key;
    EXPECT_TRUE(page.textLines.empty()) << key;
  }
  // An empty key matches an empty line, as any key matches its first five characters.
  EXPECT_TRUE(scanLessonPage(kFile, "").found);
  // "*00" starts a page only at a line that is exactly "*00".
  EXPECT_TRUE(scanLessonPage(V{"*00", "x", "@"}, "*00").found);
  EXPECT_FALSE(scanLessonPage(V{"*0000", "x", "@"}, "*00").found);
}

TEST(LessonScan, EmptyFileReadsNoLine) {
  const auto page = scanLessonPage(V{}, "*0101");
  EXPECT_FALSE(page.anyLineRead);
  EXPECT_FALSE(page.found);
}

TEST(LessonScan, PageCutOffByTheEndOfTheFileKeepsWhatWasRead) {
  const auto page = scanLessonPage(V{"*0101", "-x-t", "one", "two"}, "*0101");
  EXPECT_EQ(page.textLines, (V{"one", "two"}));
  EXPECT_TRUE(scanLessonPage(V{"*0101"}, "*0101").found);
}

TEST(LessonKeys, CodesAndKeys) {
  EXPECT_EQ(lessons::LessonCode(0), "I0");
  EXPECT_EQ(lessons::LessonCode(3), "03");
  EXPECT_EQ(lessons::LessonCode(12), "12");
  // The key built from this code, "*0-100", has six characters, one more than is compared, so no
  // page can match it.
  EXPECT_EQ(lessons::LessonCode(-1), "0-1");
  EXPECT_EQ(lessons::PageCode(0), "00");
  EXPECT_EQ(lessons::PageCode(7), "07");
  EXPECT_EQ(lessons::PageCode(10), "10");
  EXPECT_EQ(lessons::PageKey("0-1", "00"), "*0-100");
}

TEST(Correlatives, TablesAgreeWithPrefixAndSuffix) {
  const auto& words = lessons::CorrelativeWords();
  const auto& meanings = lessons::CorrelativeMeanings();
  for (int p = 0; p < lessons::kPrefixCount; ++p) {
    for (int s = 0; s < lessons::kSuffixCount; ++s) {
      // Each word is its prefix and suffix, in capitals.
      const std::string built = text::upperCase(lessons::prefixText(p) + lessons::suffixText(s));
      EXPECT_EQ(words[static_cast<size_t>(lessons::correlativeIndex(p, s))], built);
    }
  }
  EXPECT_EQ(text::toUtf8(meanings[0]), "o que?");
  // The tables lie row by row, nine suffixes to a prefix: 4 * 9 + 7 = 43 is prefix 4 with suffix
  // 7.
  EXPECT_EQ(text::toUtf8(words[4 * 9 + 7]), "NENIAM");
  EXPECT_EQ(text::toUtf8(meanings[4 * 9 + 7]), "nunca");
  EXPECT_EQ(text::toUtf8(meanings[1 * 9 + 7]), "então <tempo>");
  EXPECT_FALSE(lessons::validCorrelative(-1, 0));
  EXPECT_FALSE(lessons::validCorrelative(0, 9));
}

}  // namespace

TEST(PanelRule, WhichPagesShowThePanelAndHow) {
  struct Row {
    const char* name;
    const char* key;
    lessons::PanelSetUp expected;
  };
  const Row rows[] = {
      {"pronoun page: first suffix, -o rows only", "*0603", {true, 0, true, false}},
      {"adverb page: the place suffix, -e rows only", "*0605", {true, 4, false, true}},
      {"table page: first suffix, both row sets", "*0610", {true, 0, true, true}},
      {"another page of lesson 6: hidden", "*0604", {}},
      {"the same number in another lesson: hidden", "*0103", {}},
      {"a key with a note after it is not the key: hidden", "*0603 x", {}},
      {"no key: hidden", "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const lessons::PanelSetUp got = lessons::panelSetUpFor(row.key);
    // Hidden rows are compared in all four fields too, so such a key must give the default set-up.
    EXPECT_EQ(got.shown, row.expected.shown);
    EXPECT_EQ(got.suffixIndex, row.expected.suffixIndex);
    EXPECT_EQ(got.pronounRows, row.expected.pronounRows);
    EXPECT_EQ(got.adverbRows, row.expected.adverbRows);
  }
}
