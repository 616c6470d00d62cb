/*
 * Checks the vocabulary quiz without a window: how five slots rotate onto the rows, how a round is
 * drawn from the dictionary, and how an answer changes the counters and the score text.
 * DrawQuizRound takes its numbers from a QuizRandom, so most tests pass one that replays chosen
 * draws, and its order of draws is part of what is checked: five line numbers, then replacements
 * for duplicates, then the first slot. The dictionary is written as esppor.txt under a relative
 * name, so a TempWorkDir has to exist before the file is written.
 */
#include <gtest/gtest.h>

#include <array>

#include "quiz/answer_score.h"
#include "quiz/quiz_round.h"
#include "quiz/score_text.h"
#include "support/temp_dir.h"
#include "text/course_text.h"
#include "text/substring.h"

using testing_support::crlf;
using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

// Row r shows slot (f - 1 + r - 1) % 5 + 1. With f = 3, row 4 gives (2 + 3) % 5 + 1 = 1. Slot 1
// holds the question's own line, so the row showing it is the answer's.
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

// 1 of 16 is exactly 6.25 and must give 6.3, where rounding halves to even would give 6.2. 1 of
// 2000 is 0.05 and gives 0.1, while 2499 of 2500 is 99.96 and reaches 100.0 without a perfect
// score.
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

// Replays fixed draws: five line numbers, any numbers drawn again, then f - 1. Every
// draw given must be used, no more.
class Fixed : public quiz::QuizRandom {
 public:
  explicit Fixed(std::vector<int> draws) : QuizRandom(0), draws_(std::move(draws)) {}
  // The check for unused draws runs on destruction, so the object has to go out of scope after the
  // round is drawn and while the test is still running.
  ~Fixed() override { EXPECT_EQ(i_, draws_.size()) << "draws left unused"; }
  int draw(int n) override {
    // at() throws when the code asks for more draws than were given, rather than reading past the
    // end.
    const int d = draws_.at(i_++);
    // A scripted number must be one the real source could return for this bound.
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
                                  "kvin % (num.) # cinco", "ses % (num.) # seis"}));
  }
  quiz::QuizRound draw(std::vector<int> draws) {
    // Being local, f is destroyed on return, so each call checks its own leftovers.
    Fixed f(std::move(draws));
    return quiz::DrawQuizRound(f);
  }
  TempWorkDir dir_;
};

TEST_F(Round, QuestionOptionsAndRevealsByRow) {
  const auto r = draw({2, 1, 3, 5, 6, /*f-1*/ 1});  // f = 2
  EXPECT_EQ(r.question, "du");
  EXPECT_EQ(r.answerPosition, 5);
  EXPECT_EQ(r.options[0], "um");
  EXPECT_EQ(r.options[1], text::fromUtf8("três"));
  EXPECT_EQ(r.options[2], "cinco");
  EXPECT_EQ(r.options[3], "seis");
  EXPECT_EQ(r.options[4], "dois");
  EXPECT_EQ(r.reveals[4], "(num.) du");
}

TEST_F(Round, ZeroOrBeyondTheLastLineLeavesTheSlotEmpty) {
  // The file has six lines, so 0, 6901 and 9 name none of them. None is drawn again, and f = 1
  // keeps rows and slots in step.
  const auto r = draw({0, 1, 2, 6901, 9, 0});  // f = 1
  EXPECT_EQ(r.question, "");
  EXPECT_EQ(r.answerPosition, 1);
  EXPECT_EQ(r.options[0], "");
  // A reveal is the word class and the head joined by a space, and here both are empty.
  EXPECT_EQ(r.reveals[0], " ");
  EXPECT_EQ(r.options[3], "");
}

TEST_F(Round, ALineWithoutMarkersUsesThoseOfThePreviousDrawnLine) {
  // Slot 2 draws line 4, which has neither "%" nor "#": it is cut with line 1's markers
  // ("%" at 5, "#" at 14), the only line drawn before it.
  const auto r = draw({1, 4, 5, 0, 9, 0});
  EXPECT_EQ(r.options[1], "pli");
  EXPECT_EQ(r.reveals[1], "rkoj k sen");
}

// Heads that share a translation, as "buso" and "aŭtobuso" do.
class SharedTranslations : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile("esppor.txt", crlf({"buso % (s.) # " + u("ônibus"), u("aŭtobuso % (s.) # ônibus"),
                                  "trajno % (s.) # trem", u("aviadilo % (s.) # avião"),
                                  "navo % (s.) # navio", "biciklo % (s.) # bicicleta",
                                  u("omnibuso % (s.) # ônibus  "), "ŝipo % (s.) # navio"}));
  }
  static std::string u(const char* utf8) { return text::fromUtf8(utf8); }
  TempWorkDir dir_;
};

TEST_F(SharedTranslations, ADuplicateIsDrawnAgainAndTheRestKeepsItsDraws) {
  const struct {
    const char* what;
    std::vector<int> draws;  // five numbers, the draws again, f - 1
    std::array<int, 5> lines;
  } cases[] = {
      {"no duplicate: six draws as ever", {1, 3, 4, 5, 6, 0}, {1, 3, 4, 5, 6}},
      {"shared by two heads", {3, 1, 2, 4, 5, /*slot 3*/ 6, 0}, {3, 1, 6, 4, 5}},
      {"the same line twice", {3, 4, 5, 4, 6, /*slot 4*/ 1, 0}, {3, 4, 5, 1, 6}},
      {"equal after trimming", {1, 3, 7, 4, 5, /*slot 3*/ 6, 0}, {1, 3, 6, 4, 5}},
      {"the question is kept", {2, 3, 4, 1, 5, /*slot 4*/ 6, 4}, {2, 3, 4, 6, 5}},
      {"two slots again, in slot order", {5, 8, 1, 2, 3, /*2, 4*/ 4, 6, 0}, {5, 4, 1, 6, 3}},
      {"a draw again that is a duplicate too", {1, 3, 2, 4, 5, 7, 6, 0}, {1, 3, 6, 4, 5}},
      {"empty slots are not compared", {0, 9, 1, 9, 3, 0}, {0, 9, 1, 9, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quiz::QuizRound r;
    {
      // The inner block destroys the source here, so unused draws are reported under this case's
      // trace.
      Fixed random(c.draws);
      r = quiz::DrawQuizRound(random);
    }
    EXPECT_EQ(r.lineNumbers, c.lines);
    for (size_t a = 0; a < 5; ++a) {
      if (r.options[a].empty()) continue;  // a number that names no line
      for (size_t b = a + 1; b < 5; ++b)
        EXPECT_NE(text::trim(r.options[a]), text::trim(r.options[b]));
    }
  }
}

TEST(QuizSharedTranslations, ADictionaryOfOneTranslationStillGivesARound) {
  TempWorkDir dir;
  writeFile("esppor.txt", crlf({"a % (s.) # sama", "b % (s.) # sama", "c % (s.) # sama"}));
  // Every number lands on a line, so every option is a duplicate of the question's.
  class Cycling : public quiz::QuizRandom {
   public:
    Cycling() : QuizRandom(0) {}
    // A bound of 5 marks the draw of the first slot. It gets 0 and is not counted; the line
    // numbers cycle through 1, 2, 3.
    int draw(int n) override { return n == 5 ? 0 : 1 + (count++ % 3); }
    int count = 0;
  } random;
  const auto r = quiz::DrawQuizRound(random);
  // Five first draws, then slots 2 to 5 again in every pass, as the question's slot is not
  // redrawn. The limit on passes is what ends the drawing here.
  EXPECT_EQ(random.count, 5 + 4 * quiz::kRedrawPasses);  // then f
  EXPECT_EQ(r.question, "a");
  for (const auto& o : r.options) EXPECT_EQ(o, "sama");  // the duplicates stay
}

TEST(QuizFairness, EveryRowHoldsTheAnswerAboutEquallyOften) {
  TempWorkDir dir;
  writeFile("esppor.txt", crlf({"a % (s.) # b"}));
  // The fixed seed makes the counts the same on each run. The standard deviation per row is about
  // 28, so the limits of 150 either way leave over five of them.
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

// RoundCount already includes the open round, so answering leaves it alone: one right in {5, 0, 2}
// is 1 of 2. After a reset it is 0, and scoring raises it to 1, which also keeps the percentage
// from dividing by zero.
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
