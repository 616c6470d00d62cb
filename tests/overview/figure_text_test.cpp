/*
 * Checks the Esperanto sentences that put the learner's progress into words, and the rounding of
 * percentages. A table pairs each sentence with its full expected text, so number, agreement and
 * punctuation are all compared. Zero and one have rows of their own because they change the
 * wording or drop a clause.
 */
#include "overview/figure_text.h"

#include <gtest/gtest.h>

namespace overview {
namespace {

// The rows call the sentence functions while the table is being built, so the figures above it
// must be filled in first.
TEST(FigureText, SentencesAgreeWithTheirNumbers) {
  struct Row {
    const char* name;
    std::string got;
    const char* want;
  };
  // 9 right out of 12 rounds gives 75 %. The single review answer adds the clause "1 respondo en
  // ripeto", which is left out for the next figures, where that count is not set.
  ProgressFigures quiz;
  quiz.quizRounds = 12;
  quiz.quizRight = 9;
  quiz.reviewAnswers = 1;
  ProgressFigures first;
  first.quizRounds = 1;
  first.quizRight = 1;
  SpacedReview due;
  due.dueToday = 12;
  due.dueOnDay = {3, 0, 5, 1, 0, 0, 2};
  due.learned = 40;
  due.reviews = 230;
  due.retention = 0.9087;
  SpacedReview fresh;
  // The noun follows the total and not the part done: {6, 1, 4, 2} reads "1 el 4 ekzercoj
  // finitaj", while one drill of one reads "ekzerco finita". A total of zero drills drops the
  // clause. The retention 0.9087 is shown as 91 %.
  const Row rows[] = {
      {"a lesson partly done", lessonSentence(3, {6, 1, 4, 2}),
       "Leciono 3: 6 el 11 paĝoj legitaj, 1 el 4 ekzercoj finitaj, 2 el 10 serioj malfermitaj."},
      {"a lesson without drills", lessonSentence(12, {0, 0, 0, 0}),
       "Leciono 12: 0 el 11 paĝoj legitaj, 0 el 10 serioj malfermitaj."},
      {"one drill of one", lessonSentence(1, {11, 1, 1, 10}),
       "Leciono 1: 11 el 11 paĝoj legitaj, 1 el 1 ekzerco finita, 10 el 10 serioj malfermitaj."},
      {"quiz rounds", quizSentence(quiz),
       "Vortara Ludo: 12 rondoj, 9 ĝustaj respondoj (75 %); 1 respondo en ripeto."},
      {"one round", quizSentence(first), "Vortara Ludo: 1 rondo, 1 ĝusta respondo (100 %)."},
      {"no rounds", quizSentence(ProgressFigures{}), "Vortara Ludo: 0 rondoj, 0 ĝustaj respondoj."},
      {"a week", weekSentence({2026, 12, 28, 20, 16}),
       "Semajno de la 28-a de decembro 2026: 16 el 20 ĝustaj (80 %)."},
      {"due", dueSentence(due),
       "Ripetendaj hodiaŭ: 12. En la venontaj 7 tagoj: 3, 0, 5, 1, 0, 0, 2."},
      {"learned", learnedSentence(due), "Lernitaj vortoj: 40. Memorita: 91 % el 230 ripetoj."},
      {"nothing reviewed", learnedSentence(fresh), "Lernitaj vortoj: 0. Ankoraŭ neniu ripeto."},
      {"written", writtenSentence({10, 2, 3}),
       "Ekzercaj demandoj laŭ via lasta respondo: 10 ĝustaj, 2 preskaŭ ĝustaj, 3 ne ĝustaj."},
      {"nothing written", writtenSentence({}), "Ankoraŭ neniu respondita ekzerca demando."},
      {"words left", reviewWordsSentence(5), "Restas 5 vortoj por ripeti."},
      {"one word left", reviewWordsSentence(1), "Restas 1 vorto por ripeti."},
      {"none left", reviewWordsSentence(0), "Neniu vorto restas por ripeti."},
  };
  for (const auto& row : rows) EXPECT_EQ(row.got, row.want) << row.name;
}

// Nothing out of nothing counts as 0. Two of three is 66.7 and becomes 67; one of eight is exactly
// a half above 12 and goes up to 13, where cutting off the fraction would give 12.
TEST(FigureText, PercentRoundsHalfUpAndNeverDividesByNothing) {
  EXPECT_EQ(percent(0, 0), 0);
  EXPECT_EQ(percent(1, 3), 33);
  EXPECT_EQ(percent(2, 3), 67);
  EXPECT_EQ(percent(1, 8), 13);  // 12.5
  EXPECT_EQ(percent(7, 7), 100);
}

}  // namespace
}  // namespace overview
