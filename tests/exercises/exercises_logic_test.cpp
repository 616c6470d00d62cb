/*
 * Follows an exercise from its key to the stepping through its questions. ComposeExerciseKey turns
 * two indexes into the marker line that readExerciseBlocks looks for in ekzerco.txt, and
 * NextDrillQuestion walks the question and answer pairs of a drill. A block is the key line, a
 * kind line ("*L" or "*D"), a title line and items up to "@@".
 */
#include <gtest/gtest.h>

#include "exercises/exercise_file.h"
#include "support/temp_dir.h"
#include "text/data_file.h"

using testing_support::crlf;
using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

using exercises::ComposeExerciseKey;
using V = std::vector<std::string>;

// Both indexes count from 0 and the key from 1, each padded to two digits: 8 and 9 give "*0910".
// An index of -1 is not rejected and gives "00".
TEST(ExerciseKey, ComposedFromTheTwoIndexes) {
  const struct {
    int l, s;
    const char* key;
  } cases[] = {{0, 0, "*0101"}, {8, 9, "*0910"},  {11, 2, "*1203"}, {9, 9, "*1010"},
               {2, 9, "*0310"}, {10, 1, "*1102"}, {-1, 3, "*0004"}};
  for (const auto& c : cases) EXPECT_EQ(ComposeExerciseKey(c.l, c.s), c.key);
}

// The directory comes first, so the file object, destroyed in reverse order, is gone before it.
std::vector<exercises::ExerciseBlock> read(const V& lines, const std::string& key) {
  TempWorkDir dir;
  writeFile("ekzerco.txt", crlf(lines));
  text::DataFile file("ekzerco.txt");
  return exercises::readExerciseBlocks(file, key);
}

TEST(ExerciseBlocks, EveryBlockOfTheKeyInFileOrder) {
  // Text after the key or after "@@" does not matter, and blank or indented lines are kept as
  // items. The "*0102" block in between is skipped.
  const V file = {"*0101 note", "*L",      "T:Reading", "  indented", "",  "line", "@@ trailing",
                  "*0102",      "*D",      "T:Other",   "q",          "a", "@@",   "*0101",
                  "*D",         "T:Drill", "q1",        "a1",         "@@"};
  const auto blocks = read(file, "*0101");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_FALSE(blocks[0].drill);
  EXPECT_EQ(*blocks[0].title, "Reading");
  EXPECT_EQ(blocks[0].items, (V{"  indented", "", "line"}));
  EXPECT_TRUE(blocks[1].drill);
  EXPECT_EQ(blocks[1].items, (V{"q1", "a1"}));
}

TEST(ExerciseBlocks, UnknownKindsShortTitlesAndCutOffBlocks) {
  // "*d" opens nothing: the scan goes on after the kind line.
  EXPECT_TRUE(read(V{"*0101", "*d", "T:x", "q", "@@"}, "*0101").empty());
  // The title is what follows the first two characters, so "T" and "T:" both give an empty one. A
  // block cut off before its title line has no title at all.
  EXPECT_EQ(*read(V{"*0101", "*L", "T", "@@"}, "*0101")[0].title, "");
  EXPECT_EQ(*read(V{"*0101", "*L", "T:", "@@"}, "*0101")[0].title, "");
  const auto cut = read(V{"*0101", "*D", "T:x", "q1", "a1", "q2"}, "*0101");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].items, (V{"q1", "a1", "q2"}));
  const auto noTitle = read(V{"*0101", "*L"}, "*0101");
  ASSERT_EQ(noTitle.size(), 1u);
  EXPECT_FALSE(noTitle[0].title.has_value());
  EXPECT_TRUE(read(V{"*0101"}, "*0101").empty());
  EXPECT_TRUE(read(V{"*010"}, "*0101").empty());
}

TEST(ExerciseBlocks, DrillKeepsTheFirst24Items) {
  V file = {"*0101", "*D", "T:long"};
  for (int i = 1; i <= 30; ++i) file.push_back("item " + std::to_string(i));
  file.push_back("@@");
  const auto blocks = read(file, "*0101");
  // Items past the 24th are dropped, leaving 12 whole pairs.
  ASSERT_EQ(blocks[0].items.size(), 24u);
  EXPECT_EQ(blocks[0].items.back(), "item 24");
}

TEST(DrillStepping, WrapsWhenTheAnswerWouldLieBeyondTheItems) {
  // Start as a load leaves it (position 1, number 1), then press "next" repeatedly.
  const struct {
    int count;
    std::vector<int> numbers;
  } cases[] = {{6, {2, 3, 1, 2}}, {5, {2, 1, 2}}, {2, {1, 1}}, {0, {1}}};
  // A question sits at an odd position with its answer right after it. With 5 items, the step from
  // position 3 would reach 5, whose answer would be item 6, so it wraps to 1.
  for (const auto& c : cases) {
    int pos = 1, number = 1;
    for (int want : c.numbers) {
      const auto next = exercises::NextDrillQuestion(pos, number, c.count);
      pos = next.pos;
      number = next.number;
      EXPECT_EQ(number, want) << "count " << c.count;
      EXPECT_EQ(pos, 2 * number - 1);
    }
  }
}

}  // namespace
