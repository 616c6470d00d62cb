// What the store records and gives back, and the review drawn from it.
#include <gtest/gtest.h>

#include "progress/reading_place.h"
#include "progress/store_overview.h"
#include "progress/store_schema.h"
#include "quiz/word_index.h"
#include "store_dir.h"
#include "text/course_text.h"
#include "text/io_error.h"

namespace {

using namespace progress_testing;
using progress::LessonPage;
using progress::ProgressStore;

// The steps run on one store, so each expected pair builds on the one before. Misses go 1, 2, 2,
// 1, 0, 0: a normal right answer raises the hits and leaves the misses, while a right review
// answer does both.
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
    // The clock moves before the answer, so lastAsked can match d.clock only if this very answer
    // wrote it.
    d.clock += 10;
    s.recordAnswer(word(" Hundo"), st.right, st.review);  // kept by its folded head
    const auto a = s.askedWord(word("hundo"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->misses, st.misses);
    EXPECT_EQ(a->hits, st.hits);
    EXPECT_EQ(a->lastAsked, d.clock);
    EXPECT_EQ(a->word, word("hundo"));
  }
  const progress::QuizTotals t = s.quizTotals();
  EXPECT_EQ(t.rightAnswers, 1);  // the review's answers count apart
  // Steps 2, 4, 5 and 6 are review answers, and the last three of them are right. That leaves step
  // 3 as the single right answer of the normal rounds.
  EXPECT_EQ(t.reviewAnswers, 4);
  EXPECT_EQ(t.reviewRight, 3);
  // A word at zero misses keeps its record, as askedWord showed above, but no longer counts as one
  // to review.
  EXPECT_EQ(progress::wordsToReview(s), 0);
  // Two heads of one spelling are two words.
  const text::WordKey bank{"banko", "banco"}, bench{"banko", "assento"};
  // The two keys share the head "banko" and differ in translation, so a miss on one must not show
  // up on the other.
  s.recordAnswer(bank, false, false);
  s.recordAnswer(bench, true, false);
  EXPECT_EQ(s.askedWord(bank)->misses, 1);
  EXPECT_EQ(s.askedWord(bench)->misses, 0);
  s.recordAnswer({"", ""}, false, false);  // an empty slot asks no word
  EXPECT_FALSE(s.askedWord({"", ""}));
  // Step 3 and the answer for bench make 2. The empty key has added nothing.
  EXPECT_EQ(s.quizTotals().rightAnswers, 2);
}

// Weeks begin on Monday in local time. At 00:00 UTC on Monday, an offset of -3 hours gives Sunday
// 21:00, so the first answer belongs to the week before. Three hours later it is local midnight,
// and the answers move to the new week.
TEST(StoreRecords, RoundsAndAnswersByKindAndByWeek) {
  StoreDir d;
  d.clock = 1'767'571'200;  // Monday 2026-01-05 00:00 UTC
  // The offset has to be in the services before the store is built from them, hence the lambda
  // that changes a copy and hands it to the constructor.
  auto s = std::make_unique<ProgressStore>([&] {
    auto services = d.services();
    services.utcOffset = [](int64_t) { return int64_t{-3} * 3600; };  // Brasília
    return services;
  }());
  s->recordRoundStarted();
  s->recordRoundStarted(true);
  s->recordAnswer(word("kato"), true, false);  // Sunday evening, local time
  d.clock += int64_t{3} * 3600;
  s->recordAnswer(word("kato"), false, false);  // Monday
  s->recordAnswer(word("iri"), true, false);
  s->recordAnswer(word("kato"), true, true);  // a review: not in the weeks
  // monday holds a day number counted from 1970-01-01: 20458 * 86400 is the starting clock value,
  // and 20451 is seven days earlier. The inner SELECT sorts the rows so that they are joined in
  // week order.
  EXPECT_EQ(queryText(s->connection(),
                      "SELECT group_concat(monday || ':' || answers || '/' || right_answers, ' ') "
                      "FROM (SELECT * FROM quiz_week ORDER BY monday)"),
            "20451:1/1 20458:2/1");  // 2025-12-29 and 2026-01-05
  const progress::QuizTotals t = s->quizTotals();
  EXPECT_EQ(t.rounds, 1);
  EXPECT_EQ(t.reviewRounds, 1);
  EXPECT_EQ(t.rightAnswers, 2);
}

TEST(StoreRecords, TheReviewOrderIsMostMissedThenLongestAgo) {
  StoreDir d;
  ProgressStore s(d.services());
  // The clock ticks before each miss, so no two misses share a time and ties in the count are
  // settled by age alone.
  auto miss = [&](int line, int times) {
    for (int i = 0; i < times; ++i) {
      ++d.clock;
      s.recordAnswer(word("w" + std::to_string(line)), false, false);
    }
  };
  miss(10, 1);
  miss(20, 3);
  miss(30, 1);
  miss(40, 3);
  s.recordAnswer(word("w50"), true, false);  // never missed: not in the review
  std::vector<std::string> order;
  for (const auto& a : s.reviewOrder(10)) order.push_back(a.word.head);
  // w20 and w40 both have 3 misses, but w20 was last asked at tick 4 and w40 at tick 8, so w20
  // leads. The same rule puts w10 before w30, with 1 miss each.
  EXPECT_EQ(order, (std::vector<std::string>{"w20", "w40", "w10", "w30"}));
  EXPECT_EQ(s.reviewOrder(2).size(), 2u);
  // The second argument skips entries from the front: of the four words, skipping 3 leaves w30.
  // This lets a caller read the order page by page.
  EXPECT_EQ(s.reviewOrder(10, 3).size(), 1u);
  EXPECT_EQ(s.reviewOrder(10, 3)[0].word.head, "w30");
}

TEST(StoreRecords, PagesAndSets) {
  StoreDir d;
  ProgressStore s(d.services());
  EXPECT_FALSE(s.lastPage());
  // Pages count from 0, so these ten calls stop one short of a full lesson and page 10 completes
  // it. Lessons count from 1, which puts lesson 3 at index 2.
  for (int page = 0; page < 10; ++page) s.recordPageShown({3, page});
  EXPECT_LT(progress::lessonCounts(s)[2].pagesRead, progress::kPagesPerLesson);
  s.recordPageShown({3, 10});
  s.recordPageShown({3, 4});   // seen again
  s.recordPageShown({13, 0});  // no such lesson: ignored
  s.recordPageShown({2, 11});  // no such page: ignored
  // Showing page 4 again moves the last place back to it without adding to the pages read. The two
  // calls out of range must not move it either.
  EXPECT_EQ(s.lastPage(), (LessonPage{3, 4}));
  // Every page of lesson 3 seen, and of no other.
  const auto lessons = progress::lessonCounts(s);
  EXPECT_EQ(std::count_if(lessons.begin(), lessons.end(),
                          [](const auto& l) { return l.pagesRead == progress::kPagesPerLesson; }),
            1);
  EXPECT_EQ(lessons[2].pagesRead, progress::kPagesPerLesson);

  s.recordSetOpened(1, 1);
  s.recordDrillDone(12, 10);
  s.recordSetOpened(12, 10);  // opening again keeps the drill done
  s.recordSetOpened(0, 1);
  s.recordDrillDone(1, 11);
  const auto marks = s.setMarks();
  int opened = 0;
  for (const auto& m : marks) opened += m.opened;
  // The sets (1, 1) and (12, 10) are the two opened. The calls with lesson 0 and set 11 are out of
  // range and must not mark a neighbour.
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(marks[0].opened && !marks[0].drillDone);
  // Marks lie in one row, ten sets to a lesson: (12, 10) is at 11 * 10 + 9 = 119.
  EXPECT_TRUE(marks[119].opened && marks[119].drillDone);
}

TEST(StoreRecords, TwoWindowsSeeEachOthersChanges) {
  StoreDir d;
  ProgressStore a(d.services()), b(d.services());
  a.recordPageShown({5, 2});
  EXPECT_EQ(b.lastPage(), (LessonPage{5, 2}));
  b.recordAnswer(word("iri"), false, false);
  a.recordAnswer(word("iri"), false, false);
  // Each store adds one miss. Reaching 2 means the addition starts from the shared record, not
  // from a count that one store remembered.
  EXPECT_EQ(b.askedWord(word("iri"))->misses, 2);
  a.recordRoundStarted();
  b.recordRoundStarted();
  EXPECT_EQ(a.quizTotals().rounds, 2);
}

TEST(StoreRecords, ANewStoreIsAtTheCurrentVersionAndMarkedAsOurs) {
  StoreDir d;
  ProgressStore s(d.services());
  EXPECT_EQ(queryText(s.connection(), "PRAGMA user_version"),
            std::to_string(progress::schemaVersion()));
  EXPECT_EQ(queryText(s.connection(), "PRAGMA application_id"),
            std::to_string(progress::kApplicationId));
  // SQLite keeps this setting per connection, so it has to be asked on the store's own; another
  // connection would report its own value.
  EXPECT_EQ(queryText(s.connection(), "PRAGMA synchronous"), "2");  // FULL
}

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
  // A key is "*", two digits of lesson and two of page. The refused ones have a letter, lesson 0
  // or 13, page 11, a minus sign, no star, or a digit too many.
  for (const Case& c : cases) EXPECT_EQ(progress::lessonPageOfKey(c.key), c.at) << c.key;
  EXPECT_EQ(text::toUtf8(progress::continueHint({4, 7})), "Leciono 04, paĝo 7");
  EXPECT_EQ(text::toUtf8(progress::continueHint({12, 10})), "Leciono 12, paĝo 10");
}

TEST(ReadingPlace, ADrillIsDoneOnceEveryAnswerWasRevealed) {
  progress::DrillReveals r;
  r.start(5);  // q1 a1 q2 a2 q3: two questions, the third has no answer
  // Revealing question 1 twice counts once, and question 3 cannot finish the drill. Question 2
  // holds the last answer still hidden, so its first reveal returns true.
  EXPECT_FALSE(r.reveal(1));
  EXPECT_FALSE(r.reveal(1));
  EXPECT_FALSE(r.reveal(3));
  EXPECT_TRUE(r.reveal(2));
  EXPECT_FALSE(r.reveal(2));  // only the first time
  r.start(0);                 // an empty drill still shows its one question
  EXPECT_TRUE(r.reveal(1));
}

class ReviewDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    writeDictionary(dict, {"hundo % (s.) # cão", "kato % (s.) # gato", "iri % (v.i.) # ir",
                           text::fromUtf8("ĉapelo % (s.) # chapéu"), "vidi % (v.t.) # ver"});
  }
  // d must stay above dict: members are initialised in the order they are declared, and the path
  // of dict is built from d.
  StoreDir d;
  fs::path dict = d.root() / "esppor.txt";
};

TEST_F(ReviewDraw, AsksTheMostMissedWordWithTheUsualRound) {
  ProgressStore s(d.services());
  quiz::QuizRandom random(3);
  EXPECT_FALSE(quiz::DrawReviewRound(missedIn(s), random, dict.string()));  // nothing missed
  s.recordAnswer(word("kato"), false, false);
  s.recordAnswer(word("ĉapelo"), false, false);
  s.recordAnswer(word("ĉapelo"), false, false);
  // The random source changes from draw to draw, but the word asked must not: two misses outrank
  // the one of "kato". Drawing alone leaves the counts as they were.
  for (int i = 0; i < 20; ++i) {
    const auto review = quiz::DrawReviewRound(missedIn(s), random, dict.string());
    ASSERT_TRUE(review);
    const quiz::QuizRound& round = review->round;
    EXPECT_EQ(text::toUtf8(round.question), "ĉapelo");
    EXPECT_EQ(review->asked, word("ĉapelo"));
    EXPECT_EQ(round.lineNumbers[0], 4);
    EXPECT_EQ(round.answerPosition, quiz::answerPositionFor(round.firstSlot));
    // answerPosition counts from 1, hence the subtraction before indexing the options.
    EXPECT_EQ(text::toUtf8(round.options[static_cast<size_t>(round.answerPosition - 1)]), "chapéu");
  }
  s.recordAnswer(word("ĉapelo"), true, true);
  s.recordAnswer(word("ĉapelo"), true, true);
  // Two right review answers took "ĉapelo" from 2 misses to 0, so "kato" with its 1 is now first.
  EXPECT_EQ(quiz::DrawReviewRound(missedIn(s), random, dict.string())->round.question, "kato");
}

TEST_F(ReviewDraw, AMissingDictionaryFailsAsANewRoundDoes) {
  ProgressStore s(d.services());
  // With a missed word on record there is something to look up, so the draw has to reach for the
  // dictionary.
  s.recordAnswer(word("kato"), false, false);
  quiz::QuizRandom random(3);
  EXPECT_THROW(quiz::DrawReviewRound(missedIn(s), random, (d.root() / "nowhere.txt").string()),
               text::IoError);
  EXPECT_TRUE(s.askedWord(word("kato")));  // nothing forgotten
}

TEST_F(ReviewDraw, WordsOfAnotherEditionArePassedOverAndKept) {
  ProgressStore s(d.services());
  s.recordAnswer(word("iri"), false, false);  // the only word the dictionary still has
  // Two misses each put all 300 of these before "iri" with its one, so the draw must read past the
  // whole block to find a word it can ask.
  for (int n = 1; n <= 300; ++n) {
    s.recordAnswer(word("malnova" + std::to_string(n)), false, false);
    s.recordAnswer(word("malnova" + std::to_string(n)), false, false);  // asked before "iri"
  }
  quiz::QuizRandom random(3);
  const auto review = quiz::DrawReviewRound(missedIn(s), random, dict.string());
  ASSERT_TRUE(review);
  EXPECT_EQ(review->round.question, "iri");
  // The 300 words passed over and "iri" are all still there: a draw skips what the dictionary
  // lacks and deletes nothing.
  EXPECT_EQ(s.reviewOrder(1000).size(), 301u);
  s.recordAnswer(word("iri"), true, true);
  EXPECT_FALSE(quiz::DrawReviewRound(missedIn(s), random, dict.string()));
}

TEST_F(ReviewDraw, EndsWhateverTheStoreHandsBack) {
  // A store that answers every call with the same full page of words the dictionary lacks.
  size_t calls = 0;
  const quiz::MissedWords stuck = [&](size_t, size_t limit) {
    ++calls;
    // The list is as long as the limit asks for, so it never looks like the last page. A draw that
    // waited for a short or empty page would loop forever.
    return std::vector<text::WordKey>(limit, word("malnova"));
  };
  quiz::QuizRandom random(3);
  EXPECT_FALSE(quiz::DrawReviewRound(stuck, random, dict.string()));
  EXPECT_GT(calls, 1u);
}

TEST(WordIndex, FindsAWordsLineInAnyEdition) {
  StoreDir d;
  const fs::path dict = d.root() / "esppor.txt";
  writeDictionary(dict, {"Banko % (s.) # banco", "kato % (s.) # gato", "banko % (s.) # assento",
                         "  % (s.) # sem cabeça"});
  const quiz::WordIndex index = quiz::WordIndex::read(dict.string());
  EXPECT_EQ(index.keyOf(2), word("kato"));
  EXPECT_EQ(index.keyOf(1), (text::WordKey{"banko", "banco"}));  // shared: with translation
  EXPECT_EQ(index.keyOf(3), (text::WordKey{"banko", "assento"}));
  EXPECT_EQ(index.keyOf(4), text::WordKey{});
  EXPECT_EQ(index.keyOf(9), text::WordKey{});
  // Looking up goes the other way from keyOf, and 0 stands for no line, which is free because
  // lines count from 1.
  EXPECT_EQ(index.lineOf(word("kato")), 2);
  EXPECT_EQ(index.lineOf({"kato", "gato velho"}), 2);  // one line: the translation may change
  EXPECT_EQ(index.lineOf({"banko", "assento"}), 3);
  EXPECT_EQ(index.lineOf({"banko", ""}), 1);  // asked while it stood alone
  // The head is on two lines, so an unknown translation cannot tell which is meant and finds none.
  // With "kato" above, the single line was enough.
  EXPECT_EQ(index.lineOf({"banko", "cadeira"}), 0);
  EXPECT_EQ(index.lineOf(word("hundo")), 0);
}

}  // namespace
