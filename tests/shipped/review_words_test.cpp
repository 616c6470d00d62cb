// The review's cards on the course as shipped: every line of every vocabulary page becomes
// a word, and each lesson brings enough words for rounds of five different options.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lessons/lesson_file.h"
#include "review/course_words.h"
#include "text/data_file.h"
#include "text/substring.h"

namespace {

const std::string kData = TAVOKO_DATA_DIR;

TEST(ShippedReviewWords, EveryVocabularyLineIsAWordOfItsLesson) {
  const auto lessonLines = text::readAllLines(kData + "/leciono.txt");
  const auto words = review::readCourseWords(kData + "/leciono.txt", kData + "/ekzerco.txt");
  std::set<std::string> known;
  std::map<int, std::set<std::string>> translations;
  for (const auto& w : words) {
    known.insert(w.word);
    translations[w.lesson].insert(text::trim(w.translation));
  }
  for (int lesson = 1; lesson <= 12; ++lesson) {
    const std::string key =
        std::string("*") + (lesson < 10 ? "0" : "") + std::to_string(lesson) + "10";
    const auto page = lessons::scanLessonPage(lessonLines, key);
    ASSERT_TRUE(page.found) << key;
    if (key == "*0610") continue;  // the table of the correlatives, not a list of words
    int lines = 0;
    for (const std::string& line : page.textLines) {
      if (text::trim(line).empty()) continue;
      review::CourseWord w;
      EXPECT_TRUE(review::splitVocabularyLine(line, w)) << key << ": " << line;
      EXPECT_TRUE(known.count(w.word)) << key << ": " << w.word;
      ++lines;
    }
    EXPECT_GE(lines, 10) << key;
    // Each lesson alone offers four other options to any of its words.
    EXPECT_GE(translations[lesson].size(), 5u) << key;
  }
}

}  // namespace
