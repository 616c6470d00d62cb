// What the store records and gives back, and the review drawn from it.
#include <gtest/gtest.h>

#include "progress/reading_place.h"
#include "progress/review_draw.h"
#include "progress/store_schema.h"
#include "store_dir.h"
#include "text/course_text.h"
#include "text/io_error.h"

namespace {

using namespace progress_testing;
using progress::LessonPage;
using progress::ProgressStore;

// The steps build on each other: the counts a step expects include what the steps before it left,
// so their order matters. A right answer in a review both adds a hit and takes away a miss.
TEST(StoreRecords, AnswersCountMissesUpAndAReviewCountsThemDown) {
  StoreDir d;
  ProgressStore s(d.services());
  struct Step {
    bool right, review;
    int64_t misses, hits;
  };
  const Step steps[] = {
      {false, false, 1, 0},                      // a miss in a normal round
      {false, true, 2, 0},                       // and one in a review
      {true, false, 2, 1},                       // right in a normal round: the misses stay
      {true, true, 1, 2},                        // right in a review: one miss less
      {true, true, 0, 3},   {true, true, 0, 4},  // never below zero
  };
  for (const Step& st : steps) {
    // Moving the clock before the answer makes its time differ from the last one, so a stale
    // lastAsked would show.
    d.clock += 10;
    s.recordAnswer(5, "hundo", st.right, st.review);
    const auto a = s.askedLine(5);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->misses, st.misses);
    EXPECT_EQ(a->hits, st.hits);
    EXPECT_EQ(a->lastAsked, d.clock);
    EXPECT_EQ(a->word, "hundo");
  }
  // Steps three to six were right, in normal rounds and reviews alike.
  EXPECT_EQ(s.quizTotals().rightAnswers, 4);
  EXPECT_FALSE(s.anythingToReview());
  // The line now holds another word: its counts start over.
  s.recordAnswer(5, "kato", false, false);
  EXPECT_EQ(s.askedLine(5)->misses, 1);
  EXPECT_EQ(s.askedLine(5)->hits, 0);
  s.recordAnswer(0, "", false, false);  // an empty slot asks no line
  EXPECT_FALSE(s.askedLine(0));
}

TEST(StoreRecords, TheReviewOrderIsMostMissedThenLongestAgo) {
  StoreDir d;
  ProgressStore s(d.services());
  auto miss = [&](int line, int times) {
    for (int i = 0; i < times; ++i) {
      ++d.clock;
      s.recordAnswer(line, "w" + std::to_string(line), false, false);
    }
  };
  miss(10, 1);
  miss(20, 3);
  miss(30, 1);
  miss(40, 3);
  s.recordAnswer(50, "w50", true, false);  // never missed: not in the review
  std::vector<int> order;
  for (const auto& a : s.reviewOrder(10)) order.push_back(a.line);
  EXPECT_EQ(order, (std::vector<int>{20, 40, 10, 30}));
  EXPECT_EQ(s.reviewOrder(2).size(), 2u);
}

TEST(StoreRecords, PagesAndSets) {
  StoreDir d;
  ProgressStore s(d.services());
  EXPECT_FALSE(s.lastPage());
  // Pages run from 0 to 10, so these ten leave lesson 3 one page short. Lessons count from 1 but
  // lessonsDone() is indexed from 0, hence the [2].
  for (int page = 0; page < 10; ++page) s.recordPageShown({3, page});
  EXPECT_FALSE(s.lessonsDone()[2]);
  s.recordPageShown({3, 10});
  s.recordPageShown({3, 4});   // seen again
  s.recordPageShown({13, 0});  // no such lesson: ignored
  s.recordPageShown({2, 11});  // no such page: ignored
  // Page 4 was shown again after page 10, so the place moves back while the lesson stays done. The
  // two ignored pages came later still and must not replace it.
  EXPECT_EQ(s.lastPage(), (LessonPage{3, 4}));
  const auto done = s.lessonsDone();
  EXPECT_EQ(std::count(done.begin(), done.end(), true), 1);
  EXPECT_TRUE(done[2]);

  s.recordSetOpened(1, 1);
  s.recordDrillDone(12, 10);
  s.recordSetOpened(12, 10);  // opening again keeps the drill done
  s.recordSetOpened(0, 1);
  s.recordDrillDone(1, 11);
  const auto marks = s.setMarks();
  int opened = 0;
  for (const auto& m : marks) opened += m.opened;
  EXPECT_EQ(opened, 2);
  // Sets run from (1, 1) to (12, 10), which makes 120 marks: index 0 is the first set and 119 the
  // last.
  EXPECT_TRUE(marks[0].opened && !marks[0].drillDone);
  EXPECT_TRUE(marks[119].opened && marks[119].drillDone);
}

TEST(StoreRecords, TwoWindowsSeeEachOthersChanges) {
  StoreDir d;
  ProgressStore a(d.services()), b(d.services());
  a.recordPageShown({5, 2});
  EXPECT_EQ(b.lastPage(), (LessonPage{5, 2}));
  b.recordAnswer(7, "iri", false, false);
  a.recordAnswer(7, "iri", false, false);
  EXPECT_EQ(b.askedLine(7)->misses, 2);
  a.recordRoundStarted();
  b.recordRoundStarted();
  EXPECT_EQ(a.quizTotals().rounds, 2);
}

TEST(StoreRecords, ANewStoreIsAtTheCurrentVersionAndMarkedAsOurs) {
  StoreDir d;
  ProgressStore s(d.services());
  EXPECT_EQ(queryText(s.connection(), "PRAGMA user_version"),
            std::to_string(progress::kSchemaVersion));
  EXPECT_EQ(queryText(s.connection(), "PRAGMA application_id"),
            std::to_string(progress::kApplicationId));
  // SQLite keeps this setting per connection, not in the file, so it has to be asked on the
  // store's own connection.
  EXPECT_EQ(queryText(s.connection(), "PRAGMA synchronous"), "2");  // FULL
}

// An XDG value counts when it is an absolute path. Unset, empty and relative values fall back to
// the home directory, and without an absolute home the result is an empty path.
TEST(ProgressDirectory, FollowsTheDataDirectoryRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data", "/home/ana", "/data/tavoko"},
      {nullptr, "/home/ana", "/home/ana/.local/share/tavoko"},
      {"", "/home/ana", "/home/ana/.local/share/tavoko"},
      {"relative/dir", "/home/ana", "/home/ana/.local/share/tavoko"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},  // never the working directory
  };
  for (const Case& c : cases)
    EXPECT_EQ(progress::progressDirectory(c.xdg, c.home).string(), c.expected)
        << (c.xdg ? c.xdg : "(unset)");
}

// A key is "*", two digits of lesson (01 to 12) and two of page (00 to 10), with nothing after
// them: "*0111" fails on page 11, "*1300" on lesson 13.
TEST(ReadingPlace, PageKeysNameLessonPagesOnly) {
  struct Case {
    const char* key;
    std::optional<LessonPage> at;
  } cases[] = {
      {"*0407", LessonPage{4, 7}}, {"*1210", LessonPage{12, 10}}, {"*0100", LessonPage{1, 0}},
      {"*I003", std::nullopt},     {"*0000", std::nullopt},       {"*1300", std::nullopt},
      {"*0111", std::nullopt},     {"*0-100", std::nullopt},      {"0407", std::nullopt},
      {"*04071", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::lessonPageOfKey(c.key), c.at) << c.key;
  EXPECT_EQ(text::toUtf8(progress::continueHint({4, 7})), "Leciono 04, paĝo 7");
  EXPECT_EQ(text::toUtf8(progress::continueHint({12, 10})), "Leciono 12, paĝo 10");
}

TEST(ReadingPlace, ADrillIsDoneOnceEveryAnswerWasRevealed) {
  // reveal() takes a question number counted from 1 and returns true on the call that completes
  // the drill. A repeated number brings the drill no nearer, and start() begins the count again.
  progress::DrillReveals r;
  r.start(5);  // q1 a1 q2 a2 q3: two questions, the third has no answer
  EXPECT_FALSE(r.reveal(1));
  EXPECT_FALSE(r.reveal(1));
  EXPECT_FALSE(r.reveal(3));
  EXPECT_TRUE(r.reveal(2));
  EXPECT_FALSE(r.reveal(2));  // only the first time
  r.start(0);                 // an empty drill still shows its one question
  EXPECT_TRUE(r.reveal(1));
}

// The dictionary's line numbers count from 1: hundo 1, kato 2, iri 3, ĉapelo 4, vidi 5. The tests
// record answers under these numbers, so reordering the list breaks them.
class ReviewDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    writeDictionary(dict, {"hundo % (s.) # cão", "kato % (s.) # gato", "iri % (v.i.) # ir",
                           text::fromUtf8("ĉapelo % (s.) # chapéu"), "vidi % (v.t.) # ver"});
  }
  StoreDir d;
  // Must stay declared after d, since members are initialised in order and this one uses d.root().
  fs::path dict = d.root() / "esppor.txt";
};

TEST_F(ReviewDraw, AsksTheMostMissedLineWithTheUsualRound) {
  ProgressStore s(d.services());
  quiz::QuizRandom random(3);
  EXPECT_FALSE(progress::DrawReviewRound(s, random, dict.string()));  // nothing missed yet
  s.recordAnswer(2, "kato", false, false);
  s.recordAnswer(4, text::fromUtf8("ĉapelo"), false, false);
  s.recordAnswer(4, text::fromUtf8("ĉapelo"), false, false);
  // The other options and the first slot are random, so many rounds are drawn to show that the
  // question does not depend on them.
  for (int i = 0; i < 20; ++i) {
    const auto round = progress::DrawReviewRound(s, random, dict.string());
    ASSERT_TRUE(round);
    EXPECT_EQ(text::toUtf8(round->question), "ĉapelo");
    EXPECT_EQ(round->lineNumbers[0], 4);
    EXPECT_EQ(round->answerPosition, quiz::answerPositionFor(round->firstSlot));
    EXPECT_EQ(text::toUtf8(round->options[static_cast<size_t>(round->answerPosition - 1)]),
              "chapéu");
  }
  s.recordAnswer(4, text::fromUtf8("ĉapelo"), true, true);
  s.recordAnswer(4, text::fromUtf8("ĉapelo"), true, true);
  EXPECT_EQ(progress::DrawReviewRound(s, random, dict.string())->question, "kato");
}

TEST_F(ReviewDraw, AMissingDictionaryFailsAsANewRoundDoes) {
  ProgressStore s(d.services());
  s.recordAnswer(2, "kato", false, false);
  quiz::QuizRandom random(3);
  EXPECT_THROW(progress::DrawReviewRound(s, random, (d.root() / "nowhere.txt").string()),
               text::IoError);
  EXPECT_TRUE(s.askedLine(2));  // nothing forgotten
}

TEST_F(ReviewDraw, ADictionaryOfAnotherEditionDropsEveryStaleLine) {
  ProgressStore s(d.services());
  s.recordAnswer(3, "iri", false, false);  // the only line that still holds its word
  for (int line = 1; line <= 300; ++line) {
    if (line == 3) continue;
    s.recordAnswer(line, "malnova", false, false);
    s.recordAnswer(line, "malnova", false, false);  // missed more: asked before "iri"
  }
  quiz::QuizRandom random(3);
  const auto round = progress::DrawReviewRound(s, random, dict.string());
  ASSERT_TRUE(round);
  EXPECT_EQ(round->question, "iri");
  // The limit is well above the 300 recorded lines, so a size of 1 means the stale ones are gone,
  // not cut off.
  EXPECT_EQ(s.reviewOrder(1000).size(), 1u);
}

}  // namespace
