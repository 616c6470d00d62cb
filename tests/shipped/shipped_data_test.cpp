// Guards on the course data as the build ships it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "dictionary/dictionary_line.h"
#include "exercises/exercise_file.h"
#include "lessons/lesson_file.h"
#include "text/course_text.h"
#include "text/data_file.h"

namespace {

const std::string kData = TAVOKO_DATA_DIR;
const std::string kCourse = TAVOKO_COURSE_DIR;

std::vector<std::string> shipped(const char* name) {
  return text::readAllLines(kData + "/" + name);
}

// Builds 143 keys: pages 00 to 10 under the prefix "*I0" and under each lesson from 01 to 12, so
// "*I000" comes first and "*1210" last. Both numbers are padded to two digits.
std::vector<std::string> pageKeys() {
  std::vector<std::string> keys;
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  for (int p = 0; p <= 10; ++p) keys.push_back("*I0" + two(p));
  for (int l = 1; l <= 12; ++l)
    for (int p = 0; p <= 10; ++p) keys.push_back("*" + two(l) + two(p));
  return keys;
}

TEST(ShippedLessons, EveryPageKeyFindsItsPageWithTitleAndText) {
  const auto lines = shipped("leciono.txt");
  for (const auto& key : pageKeys()) {
    const auto page = lessons::scanLessonPage(lines, key);
    EXPECT_TRUE(page.found) << key;
    EXPECT_EQ(page.titles.size(), 1u) << key;
    EXPECT_GE(page.textLines.size(), 10u) << key;
  }
}

TEST(ShippedExercises, EveryExerciseKeyFindsABlock) {
  // Lesson and set count from 0 here, while the keys count from 1: (0, 0) gives "*0101".
  for (int l = 0; l < 12; ++l) {
    for (int s = 0; s < 10; ++s) {
      const std::string key = exercises::ComposeExerciseKey(l, s);
      text::DataFile file(kData + "/ekzerco.txt");
      const auto blocks = exercises::readExerciseBlocks(file, key);
      // Must be an ASSERT, since the next checks read blocks[0]. A second block under the same key
      // fails too.
      ASSERT_EQ(blocks.size(), 1u) << key;
      EXPECT_TRUE(blocks[0].title && !blocks[0].title->empty()) << key;
      EXPECT_FALSE(blocks[0].items.empty()) << key;
    }
  }
}

TEST(ShippedDictionary, ExactlyTheQuizRangeOfCanonicalLines) {
  const auto lines = shipped("esppor.txt");
  // An exact count: adding or removing a dictionary entry means changing this number as well.
  ASSERT_EQ(lines.size(), 6901u);
  // "hundo % (s.) # cachorro" matches. Neither marker may occur a second time, and the head may
  // not end in a blank, nor the translation begin with one.
  const std::regex canonical("[^%#]*[^%# ] % \\([a-z.]+\\) # [^%# ][^%#]*");
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], canonical)) << "line " << i + 1 << ": " << lines[i];
    dictionary::MarkerPositions m;
    const auto f = dictionary::SplitDictionaryLine(
        lines[i], dictionary::TranslationStart::SkipBlank, false, m);
    // One empty field is enough to fail the line.
    EXPECT_FALSE(f.head.empty() || f.middle.empty() || f.translation.empty()) << i + 1;
  }
}

}  // namespace
