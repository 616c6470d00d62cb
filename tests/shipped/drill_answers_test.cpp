// The drill answers of the shipped course as the answer check reads them: most can be
// checked, and none keeps a separator or a note the rules should have taken apart.
#include <gtest/gtest.h>

#include "exercises/answer_check.h"
#include "exercises/dictation.h"
#include "exercises/drill_items.h"
#include "text/course_text.h"
#include "text/data_file.h"

namespace {

TEST(ShippedDrillAnswers, MostAreCheckedAndEachAlternativeIsPlain) {
  const auto items = exercises::courseDrillItems(TAVOKO_DATA_DIR "/ekzerco.txt");
  ASSERT_FALSE(items.empty());
  size_t checkable = 0;
  for (const exercises::DrillItem& item : items) {
    const exercises::AnswerKey key = exercises::answerKeyFor(item.answer);
    if (!key.checkable) continue;
    ++checkable;
    for (const std::string& a : key.alternatives)
      EXPECT_EQ(a.find_first_of("/()"), std::string::npos)
          << item.setKey << " " << text::toUtf8(item.answer);
  }
  EXPECT_GE(100 * checkable, 85 * items.size());
}

}  // namespace

namespace {

// Every lesson brings sentences of its own to the dictation.
TEST(ShippedDictation, EveryLessonAddsSentences) {
  const auto lessons = text::readAllLines(TAVOKO_DATA_DIR "/leciono.txt");
  const auto sets = text::readAllLines(TAVOKO_DATA_DIR "/ekzerco.txt");
  size_t before = 0;
  for (int lesson = 1; lesson <= 12; ++lesson) {
    const size_t now = exercises::dictationSentences(lessons, sets, lesson).size();
    EXPECT_GE(now - before, 10u) << "lesson " << lesson;
    before = now;
  }
}

}  // namespace
