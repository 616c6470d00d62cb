// The words the course teaches, read from lesson pages and reading sets.
#include <gtest/gtest.h>

#include "review/course_words.h"

namespace {

using review::CourseWord;

const std::string kDash = " \x97 ";

TEST(CourseWords, VocabularyPagesAndReadingGlossariesInCourseOrder) {
  const std::vector<std::string> lessons = {
      "*0102 not the vocabulary",
      "-x-Artigo",
      "  la hundo" + kDash + "o c\xe3o",  // an example on another page
      "@",
      "*0110",
      "-x-Vocabul\xe1rio",
      "  hundo" + kDash + "c\xe3o, cachorro",
      "  kiel vi fartas?" + kDash + "como vai voc\xea?",
      "sem recuo" + kDash + "n\xe3o conta",
      "  sem travess\xe3o",
      "@",
      "*0210",
      "  kato" + kDash + "gato",
      "  hundo" + kDash + "outro",  // met in lesson 1 already
      "@",
  };
  const std::vector<std::string> exercises = {
      "*0101",
      "*L",
      "T:Leitura",
      "Mi havas hundon.",
      "  domo" + kDash + "casa",
      "@@",
      "*0102",
      "*D",
      "T:Drill",
      "  bela" + kDash + "x",
      "bela",
      "@@",
      "*0201",
      "*L",
      "T:Leitura",
      "  kato" + kDash + "gatinho",
      "@@",
  };
  const std::vector<CourseWord> words = review::courseWords(lessons, exercises);
  struct Expected {
    const char* word;
    std::string translation;
    int lesson;
  };
  const Expected expected[] = {
      {"hundo", "c\xe3o, cachorro", 1},
      {"kiel vi fartas?", "como vai voc\xea?", 1},
      {"domo", "casa", 1},
      {"kato", "gato", 2},
  };
  ASSERT_EQ(words.size(), std::size(expected));
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].word, expected[i].word);
    EXPECT_EQ(words[i].translation, expected[i].translation);
    EXPECT_EQ(words[i].lesson, expected[i].lesson);
  }
}

TEST(CourseWords, NothingFromEmptyOrCutFiles) {
  EXPECT_TRUE(review::courseWords({}, {}).empty());
  // A page the file ends inside still gives what it holds; a set without its kind gives none.
  const auto words = review::courseWords({"*1210", "  vorto" + kDash + "palavra"}, {"*1201"});
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].lesson, 12);
}

}  // namespace
