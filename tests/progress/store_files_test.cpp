// What the store makes of each thing it can find on disk: what it keeps, and what the
// learner is told.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>
#include <set>

#include "progress/review_draw.h"
#include "progress/store_notices.h"
#include "progress/store_schema.h"
#include "store_dir.h"
#include "text/course_text.h"

namespace {

using namespace progress_testing;
using progress::Opened;
using progress::ProgressStore;

// Opened alone can't tell which notice is due: MovedAside goes with Damaged in some rows of the
// table and with Newer in one, so each case names both.
enum class Told { Nothing, Damaged, Newer };

// A store holding a little of everything.
void aLearnersStore(StoreDir& d) {
  // The store closes when this function returns, so a caller can then change the file with a
  // connection of its own.
  ProgressStore store(d.services());
  store.recordPageShown({4, 7});
  store.recordSetOpened(2, 3);
  store.recordAnswer(3, "kato", false, false);
  store.recordRoundStarted();
}

void truncatedStore(StoreDir& d) {
  {
    // The inner braces destroy the store before the file is measured and cut; closing the last
    // connection also brings the write-ahead log into the main file.
    ProgressStore store(d.services());
    // Enough rows to fill many pages: the half that is left still begins with a proper SQLite
    // header but has lost pages the tables need.
    for (int line = 1; line <= 800; ++line) store.recordAnswer(line, "vorto", false, false);
  }
  fs::resize_file(d.file(), fs::file_size(d.file()) / 2);
}

void randomBytes(StoreDir& d) {
  // The fixed seed lets the "random bytes" case make the same sequence again and compare the moved
  // file with it.
  std::mt19937 engine(7);
  std::string bytes(8192, '\0');
  for (char& c : bytes) c = static_cast<char>(engine());
  writeBytes(d.file(), bytes);
}

struct Case {
  const char* name;
  std::function<void(StoreDir&)> onDisk;
  Opened opened;
  Told told;
  // What is kept: checked on the store that opened, and on the folder.
  std::function<void(ProgressStore&, StoreDir&)> kept;
};

// Takes the opened store because the notice holds the path of the moved file, which is known only
// after opening. Nothing maps to the empty text that takeNotice gives when there is nothing to
// tell.
std::string expectedNotice(Told told, const ProgressStore& store) {
  switch (told) {
    case Told::Damaged:
      return progress::damagedNotice(store.movedTo().string());
    case Told::Newer:
      return progress::newerNotice(store.movedTo().string());
    default:
      return "";
  }
}

void startsEmpty(ProgressStore& s) {
  EXPECT_FALSE(s.lastPage());
  EXPECT_FALSE(s.anythingToReview());
  EXPECT_EQ(s.quizTotals().rounds, 0);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"no file", [](StoreDir&) {}, Opened::New, Told::Nothing,
       [](ProgressStore& s, StoreDir& d) {
         startsEmpty(s);
         // The -shm and -wal files are there because the store is still open; SQLite removes them
         // when the last connection closes cleanly.
         EXPECT_EQ(d.names(), std::vector<std::string>({"progreso.sqlite", "progreso.sqlite-shm",
                                                        "progreso.sqlite-wal"}));
       }},
      {"a valid store", aLearnersStore, Opened::Existing, Told::Nothing,
       [](ProgressStore& s, StoreDir&) {
         EXPECT_EQ(s.lastPage(), (progress::LessonPage{4, 7}));
         EXPECT_TRUE(s.setMarks()[12].opened);  // lesson 2, set 3
         ASSERT_TRUE(s.askedLine(3));
         EXPECT_EQ(s.askedLine(3)->misses, 1);
         EXPECT_EQ(s.quizTotals().rounds, 1);
       }},
      {"a zero-length file", [](StoreDir& d) { writeBytes(d.file(), ""); }, Opened::New,
       Told::Nothing, [](ProgressStore& s, StoreDir&) { startsEmpty(s); }},
      {"random bytes", randomBytes, Opened::MovedAside, Told::Damaged,
       [](ProgressStore& s, StoreDir&) {
         startsEmpty(s);
         std::mt19937 engine(7);
         EXPECT_EQ(readBytes(s.movedTo())[0], static_cast<char>(engine()));
         EXPECT_EQ(fs::file_size(s.movedTo()), 8192u);
       }},
      {"a truncated store", truncatedStore, Opened::MovedAside, Told::Damaged,
       [](ProgressStore& s, StoreDir&) {
         startsEmpty(s);
         EXPECT_TRUE(fs::exists(s.movedTo()));
       }},
      {"another program's database",
       [](StoreDir& d) {
         // A sound SQLite file without the store's tables counts as damaged too, but it must be
         // moved whole: its row is read back below.
         execOn(d.file(), "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
       },
       Opened::MovedAside, Told::Damaged,
       [](ProgressStore& s, StoreDir&) {
         startsEmpty(s);
         sqlite3* db = nullptr;
         sqlite3_open(s.movedTo().c_str(), &db);
         EXPECT_EQ(queryText(db, "SELECT body FROM notes"), "mine");
         sqlite3_close(db);
       }},
      {"a newer user_version",
       [](StoreDir& d) {
         aLearnersStore(d);
         execOn(d.file(), "PRAGMA user_version = " + std::to_string(progress::kSchemaVersion + 1));
       },
       Opened::MovedAside, Told::Newer,
       [](ProgressStore& s, StoreDir&) {
         startsEmpty(s);
         EXPECT_EQ(integrityOf(s.movedTo()), "ok");
       }},
      {"a row for a line that no longer exists",
       [](StoreDir& d) {
         aLearnersStore(d);
         execOn(d.file(),
                "INSERT INTO asked_line VALUES (99999, x'6E756C6F', 9, 0, 1); "
                "INSERT INTO asked_line VALUES (2, x'616C69616A6F', 8, 0, 1)");
       },
       Opened::Existing, Told::Nothing,
       [](ProgressStore& s, StoreDir& d) {
         // Kept until the review meets them: then dropped, and the live line is asked.
         EXPECT_TRUE(s.askedLine(99999));
         writeDictionary(d.root() / "esppor.txt",
                         {"hundo % (s.) # cão", "ido % (s.) # filho", "kato % (s.) # gato"});
         quiz::QuizRandom random(1);
         const auto round =
             progress::DrawReviewRound(s, random, (d.root() / "esppor.txt").string());
         ASSERT_TRUE(round);
         EXPECT_EQ(round->question, "kato");
         EXPECT_FALSE(s.askedLine(99999));
         EXPECT_FALSE(s.askedLine(2));  // line 2 now holds another word
       }},
      {"huge counts",
       [](StoreDir& d) {
         aLearnersStore(d);
         execOn(d.file(),
                "UPDATE asked_line SET misses = 9223372036854775807, hits = 9223372036854775807; "
                "UPDATE quiz_total SET rounds = 9223372036854775807");
       },
       Opened::Existing, Told::Nothing,
       [](ProgressStore& s, StoreDir&) {
         // Read before anything is recorded, so the cap must already hold for a number that came
         // from the file.
         EXPECT_EQ(s.askedLine(3)->misses, progress::kCountCap);
         s.recordAnswer(3, "kato", false, false);
         s.recordRoundStarted();
         EXPECT_EQ(s.askedLine(3)->misses, progress::kCountCap);
         EXPECT_EQ(s.quizTotals().rounds, progress::kCountCap);
         // A right answer counts down from the cap, not from the huge number in the file, so
         // misses become kCountCap - 1 while hits stay at the cap.
         s.recordAnswer(3, "kato", true, true);
         EXPECT_EQ(s.askedLine(3)->misses, progress::kCountCap - 1);
         EXPECT_EQ(s.askedLine(3)->hits, progress::kCountCap);
       }},
  };
  return table;
}

TEST(StoreOnDisk, KeepsWhatItCanAndTellsOnce) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    StoreDir d;
    c.onDisk(d);
    // Declared after the folder, so it is destroyed first and its file is closed before the folder
    // is removed.
    ProgressStore store(d.services());
    store.checkDeeply();  // as the window does once it is idle
    // Asked only after the deep check, so a case passes whether the damage is found on opening or
    // by that check.
    EXPECT_EQ(store.opened(), c.opened);
    EXPECT_TRUE(store.saving());
    EXPECT_EQ(store.takeNotice(), expectedNotice(c.told, store));
    EXPECT_EQ(store.takeNotice(), "");  // once
    c.kept(store, d);
    // Whatever was on disk, the store must still take a write afterwards, without a second notice.
    store.recordPageShown({1, 1});
    EXPECT_EQ(store.takeNotice(), "");
    EXPECT_EQ(queryText(store.connection(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(queryText(store.connection(), "PRAGMA journal_mode"), "wal");
    if (c.opened == Opened::MovedAside) {
      EXPECT_EQ(store.movedTo().parent_path(), d.dir());
      // regex_match needs the whole name to fit, so a first move adds nothing after the six
      // digits.
      EXPECT_TRUE(std::regex_match(store.movedTo().filename().string(),
                                   std::regex(R"(progreso-\d{4}-\d\d-\d\d-\d{6}\.sqlite)")));
    }
  }
}

TEST(StoreOnDisk, AMovedFileNeverOverwritesAnEarlierOne) {
  StoreDir d;
  std::set<fs::path> moved;
  // Each round's store closes before the next round writes over the fresh file it left in the same
  // folder.
  for (int i = 0; i < 3; ++i) {
    writeBytes(d.file(), "not a database, try " + std::to_string(i) + std::string(600, 'x'));
    ProgressStore store(d.services());  // the same clock: the same second each time
    EXPECT_EQ(store.opened(), Opened::MovedAside);
    moved.insert(store.movedTo());
  }
  // Three different paths show that the names didn't clash; the contents read below show that each
  // file is still the one moved.
  EXPECT_EQ(moved.size(), 3u);
  for (const fs::path& p : moved) EXPECT_EQ(readBytes(p).substr(0, 15), "not a database,");
}

TEST(StoreOnDisk, TheNoticesAreSentencesTheCourseTextCanHold) {
  for (const std::string& n :
       {progress::damagedNotice("/x/progreso-1.sqlite"),
        progress::newerNotice("/x/progreso-1.sqlite"), progress::unsavedNotice()}) {
    // The path in two of the notices ends in ".sqlite", so the full stop has to come from the
    // sentence around it.
    EXPECT_EQ(n.back(), '.') << n;
    EXPECT_EQ(n.find('\n'), std::string::npos) << n;
    // The sample paths are plain ASCII, so a replacement character could come only from the
    // wording.
    EXPECT_EQ(n.find(text::kReplacement), std::string::npos) << n;
  }
}

}  // namespace
