// What the progress page reads from the store, and starting over and copies.
#include <gtest/gtest.h>

#include "progress/store_notices.h"
#include "progress/store_overview.h"
#include "progress/store_schema.h"
#include "store_dir.h"

namespace {

using namespace progress_testing;
using progress::LessonCounts;
using progress::ProgressStore;
using progress::WeekCounts;

// A learner of a few weeks: three lessons read in part, sets opened and drills done,
// quiz answers over two weeks and a review.
void aFewWeeks(ProgressStore& s, StoreDir& d) {
  // The calls run in this order because the last page shown is what lastPage() gives back: the
  // tests expect {12, 10} after this history, so a page added below would change them.
  for (int page = 0; page < 11; ++page) s.recordPageShown({1, page});
  for (int page : {0, 1, 2, 3, 4, 5}) s.recordPageShown({2, page});
  s.recordPageShown({12, 10});
  s.recordSetOpened(1, 1);
  s.recordSetOpened(1, 2);
  // A drill done also counts its set as opened. Lesson 1 thus ends with one drill and three sets,
  // two opened directly and set 3 through its drill.
  s.recordDrillDone(1, 3);
  s.recordDrillDone(2, 1);
  // Day 20458 since the epoch (20458 * 86400), the first day that weekCounts must report.
  d.clock = 1'767'571'200;  // Monday 2026-01-05, 00:00 UTC
  for (int i = 0; i < 4; ++i) {
    s.recordRoundStarted();
    s.recordAnswer(word("vorto" + std::to_string(i)), i % 2 == 0, false);
  }
  // Exactly seven days on, so the next answers fall in the week that starts on day 20465.
  d.clock += int64_t{7} * 86400;
  // Four misses of the same word, then one right answer.
  for (int i = 0; i < 5; ++i) {
    s.recordRoundStarted();
    s.recordAnswer(word("kato"), i == 4, false);
  }
  // A review round and its answer go into totals of their own, and leave the week's 5 answers and
  // 1 right as they were.
  s.recordRoundStarted(true);
  s.recordAnswer(word("kato"), true, true);
}

TEST(StoreOverview, GivesThePageItsFigures) {
  StoreDir d;
  ProgressStore s(d.services());
  aFewWeeks(s, d);
  const std::vector<LessonCounts> lessons = progress::lessonCounts(s);
  ASSERT_EQ(lessons.size(), 12u);
  // Pages seen, drills done, sets opened.
  EXPECT_EQ(lessons[0], (LessonCounts{11, 1, 3}));
  EXPECT_EQ(lessons[1], (LessonCounts{6, 1, 1}));
  EXPECT_EQ(lessons[2], LessonCounts{});
  EXPECT_EQ(lessons[11], (LessonCounts{1, 0, 0}));
  const progress::QuizTotals t = s.quizTotals();
  // 4 rounds in the first week and 5 in the second; the right answers are 2 + 1.
  EXPECT_EQ(t.rounds, 9);
  EXPECT_EQ(t.rightAnswers, 3);
  EXPECT_EQ(t.reviewRounds, 1);
  EXPECT_EQ(t.reviewAnswers, 1);
  EXPECT_EQ(progress::weekCounts(s, 10), (std::vector<WeekCounts>{{20458, 4, 2}, {20465, 5, 1}}));
  // With room for one week, the latest is the one kept.
  EXPECT_EQ(progress::weekCounts(s, 1), (std::vector<WeekCounts>{{20465, 5, 1}}));
  EXPECT_EQ(progress::dateOfDay(20458), (progress::Date{2026, 1, 5}));
  EXPECT_EQ(progress::dateOfDay(0), (progress::Date{1970, 1, 1}));
  EXPECT_EQ(progress::wordsToReview(s), 3);  // vorto1, vorto3, and kato at 4 - 1
  const auto list = s.reviewOrder(10);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].word, word("kato"));
  // Two right answers followed the four misses, yet only one miss came off.
  EXPECT_EQ(list[0].misses, 3);
}

TEST(StoreOverview, StartingOverMovesTheOldStoreAsideAndKeepsIt) {
  StoreDir d;
  ProgressStore s(d.services());
  aFewWeeks(s, d);
  const std::string told = s.startOver();
  ASSERT_FALSE(s.movedTo().empty());
  EXPECT_EQ(told, progress::startedOverNotice(s.movedTo().string()));
  EXPECT_TRUE(s.saving());
  EXPECT_FALSE(s.lastPage());
  EXPECT_EQ(progress::wordsToReview(s), 0);
  EXPECT_EQ(s.quizTotals().rounds, 0);
  // The old store whole, beside the new one.
  ProgressStore old([&] {
    auto services = d.services();
    const fs::path other = d.root() / "old";
    fs::create_directories(other);
    // The copy takes the name a store looks for in its folder. Only the main file is copied, so
    // the checks below also show that nothing was left behind in a log.
    fs::copy_file(s.movedTo(), other / progress::kStoreFileName);
    // Captured by value, since the function outlives this local path.
    services.directory = [other] { return fs::path(other); };
    return services;
  }());
  EXPECT_EQ(old.quizTotals().rounds, 9);
  EXPECT_EQ(old.lastPage(), (progress::LessonPage{12, 10}));
  EXPECT_EQ(integrityOf(s.movedTo()), "ok");
  s.recordPageShown({3, 1});
  EXPECT_EQ(s.lastPage(), (progress::LessonPage{3, 1}));
}

TEST(StoreOverview, ACopyComesBackAndWhatItReplacedIsKept) {
  StoreDir d;
  ProgressStore s(d.services());
  aFewWeeks(s, d);
  const fs::path copy = d.root() / "copia.sqlite";
  EXPECT_EQ(s.saveCopy(copy), progress::copySavedNotice(copy.string()));
  EXPECT_FALSE(fs::exists(copy.string() + "-wal"));  // one file, whole
  EXPECT_EQ(integrityOf(copy), "ok");
  // Changes made after the copy: restoring must take them out of the store, while the file set
  // aside must still have them.
  s.recordPageShown({5, 5});
  s.recordAnswer(word("hundo"), false, false);
  d.clock += 60;
  const std::string told = s.restoreCopy(copy);
  EXPECT_EQ(s.lastPage(), (progress::LessonPage{12, 10}));
  EXPECT_FALSE(s.askedWord(word("hundo")));
  EXPECT_EQ(s.quizTotals().rounds, 9);
  EXPECT_TRUE(s.saving());
  // The progress it replaced lies aside under a dated name, named in what is told.
  std::string aside;
  // The live store's name has a dot after "progreso", so the prefix with a hyphen skips it; a log
  // or index beside the old file is skipped too.
  for (const std::string& n : d.names())
    if (n.rfind("progreso-", 0) == 0 && n.find("-wal") == std::string::npos &&
        n.find("-shm") == std::string::npos)
      aside = (d.dir() / n).string();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(told, progress::copyRestoredNotice(copy.string(), aside));
  sqlite3* db = nullptr;
  sqlite3_open(aside.c_str(), &db);
  // The head is compared as a blob because SQLite never finds a text value equal to a blob.
  EXPECT_EQ(queryText(db, "SELECT misses FROM asked_word WHERE head = CAST('hundo' AS BLOB)"), "1");
  sqlite3_close(db);
  // And the store goes on recording, also in a new run.
  s.recordPageShown({6, 0});
  // Opened while the first store is still open, so the page must have reached the file they share.
  ProgressStore again(d.services());
  EXPECT_EQ(again.lastPage(), (progress::LessonPage{6, 0}));
}

TEST(StoreOverview, ACopyThatIsNotASoundOneOfOursIsRefused) {
  StoreDir d;
  ProgressStore s(d.services());
  s.recordPageShown({2, 2});
  const fs::path newer = d.root() / "nova.sqlite", foreign = d.root() / "outra.sqlite",
                 garbage = d.root() / "lixo.sqlite", missing = d.root() / "nada.sqlite";
  s.saveCopy(newer);
  // A sound copy in all but its version, one above the schema's, so only the version can be the
  // reason for refusing it.
  execOn(newer, "PRAGMA user_version = " + std::to_string(progress::schemaVersion() + 1));
  execOn(foreign, "CREATE TABLE notes (body TEXT)");
  writeBytes(garbage, std::string(4096, 'x'));
  using progress::Refused;
  const struct {
    fs::path file;
    Refused why;
  } cases[] = {{newer, Refused::Newer},
               {foreign, Refused::NotOurs},
               {garbage, Refused::NotOurs},
               {missing, Refused::Unreadable}};
  for (const auto& c : cases) {
    EXPECT_EQ(s.restoreCopy(c.file), progress::copyRefusedNotice(c.file.string(), c.why)) << c.file;
    // The same store goes through all four cases, so each refusal must leave it open and unchanged
    // for the next.
    EXPECT_EQ(s.lastPage(), (progress::LessonPage{2, 2}));
  }
  // SQLite creates a missing file when opened with its default flags; a refused restore must not
  // leave one.
  EXPECT_FALSE(fs::exists(missing));
  // No file was set aside for a refused copy. The log and its index are there because the store is
  // still open.
  EXPECT_EQ(d.names(), (std::vector<std::string>{"progreso.sqlite", "progreso.sqlite-shm",
                                                 "progreso.sqlite-wal"}));
}

}  // namespace
