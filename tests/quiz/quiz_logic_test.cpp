#include <gtest/gtest.h>

#include <array>

#include "quiz/answer_score.h"
#include "quiz/quiz_round.h"
#include "quiz/score_text.h"
#include "support/temp_dir.h"
#include "text/course_text.h"

using testing_support::crlf;
using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

TEST(QuizRotation, RowsAndAnswerPosition) {
  const struct {
    int f;
    std::array<int, 5> slots;
    int answer;
  } table[] = {{1, {1, 2, 3, 4, 5}, 1},
               {2, {2, 3, 4, 5, 1}, 5},
               {3, {3, 4, 5, 1, 2}, 4},
               {4, {4, 5, 1, 2, 3}, 3},
               {5, {5, 1, 2, 3, 4}, 2}};
  for (const auto& row : table) {
    for (int r = 1; r <= 5; ++r)
      EXPECT_EQ(quiz::slotOfRow(row.f, r), row.slots[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(quiz::answerPositionFor(row.f), row.answer);
    EXPECT_EQ(quiz::slotOfRow(row.f, row.answer), 1);
  }
}

TEST(ScoreText, OneDecimalHalvesAwayFromZero) {
  const struct {
    int correct, rounds;
    const char *point, *comma;
  } cases[] = {{1, 3, "33.3", "33,3"},         {2, 3, "66.7", "66,7"},  {3, 3, "100.0", "100,0"},
               {0, 5, "0.0", "0,0"},           {1, 16, "6.3", "6,3"},   {1, 2000, "0.1", "0,1"},
               {1, 2, "50.0", "50,0"},         {1, 40, "2.5", "2,5"},   {1, 8, "12.5", "12,5"},
               {2499, 2500, "100.0", "100,0"}, {1, 30000, "0.0", "0,0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(quiz::ScoreText(c.correct, c.rounds, '.'), c.point) << c.correct << "/" << c.rounds;
    EXPECT_EQ(quiz::ScoreText(c.correct, c.rounds, ','), c.comma) << c.correct << "/" << c.rounds;
  }
}

// Replays fixed draws: five line numbers, then f - 1.
class Fixed : public quiz::QuizRandom {
 public:
  explicit Fixed(std::vector<int> draws) : QuizRandom(0), draws_(std::move(draws)) {}
  int draw(int n) override {
    const int d = draws_.at(i_++);
    EXPECT_LT(d, n);
    return d;
  }

 private:
  std::vector<int> draws_;
  size_t i_ = 0;
};

class Round : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile("esppor.txt", crlf({"unu % (num.) # um", "du % (num.) # dois",
                                  text::fromUtf8("tri % (num.) # três"), "sen markoj kaj pli",
                                  "kvin % (num.) # cinco"}));
  }
  quiz::QuizRound draw(std::vector<int> draws) {
    Fixed f(std::move(draws));
    return quiz::DrawQuizRound(f);
  }
  TempWorkDir dir_;
};

TEST_F(Round, QuestionOptionsAndRevealsByRow) {
  const auto r = draw({2, 1, 3, 5, 2, /*f-1*/ 1});  // f = 2
  EXPECT_EQ(r.question, "du");
  EXPECT_EQ(r.answerPosition, 5);
  EXPECT_EQ(r.options[0], "um");
  EXPECT_EQ(r.options[1], text::fromUtf8("três"));
  EXPECT_EQ(r.options[2], "cinco");
  EXPECT_EQ(r.options[3], "dois");  // equal drawn numbers: two rows alike
  EXPECT_EQ(r.options[4], "dois");
  EXPECT_EQ(r.reveals[4], "(num.) du");
}

TEST_F(Round, ZeroOrBeyondTheLastLineLeavesTheSlotEmpty) {
  const auto r = draw({0, 1, 2, 6901, 9, 0});  // f = 1
  EXPECT_EQ(r.question, "");
  EXPECT_EQ(r.answerPosition, 1);
  EXPECT_EQ(r.options[0], "");
  EXPECT_EQ(r.reveals[0], " ");
  EXPECT_EQ(r.options[3], "");
}

TEST_F(Round, ALineWithoutMarkersUsesThoseOfThePreviousDrawnLine) {
  // Slot 2 draws line 4, which has neither "%" nor "#": it is cut with line 1's markers
  // ("%" at 5, "#" at 14), the only line drawn before it.
  const auto r = draw({1, 4, 1, 1, 1, 0});
  EXPECT_EQ(r.options[1], "pli");
  EXPECT_EQ(r.reveals[1], "rkoj k sen");
}

TEST(QuizFairness, EveryRowHoldsTheAnswerAboutEquallyOften) {
  TempWorkDir dir;
  writeFile("esppor.txt", crlf({"a % (s.) # b"}));
  quiz::QuizRandom random(20261222);
  std::array<int, 5> count{};
  const int rounds = 5000;
  for (int i = 0; i < rounds; ++i)
    ++count[static_cast<size_t>(quiz::DrawQuizRound(random).answerPosition - 1)];
  // 1000 expected per row; a bias of a tenth of the rounds would push one row past 1150.
  for (int c : count) {
    EXPECT_GT(c, 850);
    EXPECT_LT(c, 1150);
  }
}

}  // namespace

TEST(AnswerScore, ScoringAndTheCountersItLeaves) {
  struct Row {
    const char* name;
    quiz::QuizState state;  // AnswerPosition, CorrectCount, RoundCount
    int chosenRow;
    bool right;
    int correct, rounds;
    const char* text;
  };
  const Row rows[] = {
      {"right answer in the first round", {3, 0, 1}, 3, true, 1, 1, "100.0"},
      {"wrong answer", {3, 0, 1}, 2, false, 0, 1, "0.0"},
      {"right after two rounds", {5, 0, 2}, 5, true, 1, 2, "50.0"},
      {"wrong after a right one", {1, 1, 3}, 2, false, 1, 3, "33.3"},
      {"answer after a reset with the round open counts it", {2, 0, 0}, 2, true, 1, 1, "100.0"},
      {"wrong after a reset", {2, 0, 0}, 4, false, 0, 1, "0.0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const quiz::AnswerScore got = quiz::scoreAnswer(row.state, row.chosenRow, '.');
    EXPECT_EQ(got.right, row.right);
    EXPECT_EQ(got.correctCount, row.correct);
    EXPECT_EQ(got.roundCount, row.rounds);
    EXPECT_EQ(got.scoreText, row.text);
  }
}
