// What the store makes of each thing it can find on disk: what it keeps, and what the
// learner is told.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>
#include <set>

#include "progress/file_moves.h"
#include "progress/store_notices.h"
#include "progress/store_overview.h"
#include "progress/store_schema.h"
#include "store_dir.h"
#include "text/course_text.h"

namespace {

using namespace progress_testing;
using progress::Opened;
using progress::ProgressStore;

// Which kind of notice the learner should get once the store is open.
enum class Told { Nothing, Damaged, Newer };

// A store holding a little of everything.
void aLearnersStore(StoreDir& d) {
  // The facts that later cases look for again: page 4/7, set 3 of lesson 2 opened, one miss for
  // "kato" and one round. The store is closed on return, so a case may then alter the file.
  ProgressStore store(d.services());
  store.recordPageShown({4, 7});
  store.recordSetOpened(2, 3);
  store.recordAnswer(word("kato"), false, false);
  store.recordRoundStarted();
}

// The 800 words make the file many pages long, so that half of it still has its header but lacks
// later pages. The inner block closes the store before the file is cut.
void truncatedStore(StoreDir& d) {
  {
    ProgressStore store(d.services());
    for (int n = 1; n <= 800; ++n)
      store.recordAnswer(word("vorto" + std::to_string(n)), false, false);
  }
  fs::resize_file(d.file(), fs::file_size(d.file()) / 2);
}

void randomBytes(StoreDir& d) {
  // The seed is fixed so that the check in the table can produce the same first byte again.
  std::mt19937 engine(7);
  std::string bytes(8192, '\0');
  for (char& c : bytes) c = static_cast<char>(engine());
  writeBytes(d.file(), bytes);
}

// Another program's database whose one row is still only in its log.
void foreignStoreWithItsLog(StoreDir& d) {
  const fs::path elsewhere = d.root() / "elsewhere.sqlite";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(elsewhere.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; CREATE TABLE notes (body TEXT); "
               "INSERT INTO notes VALUES ('mine')",
               nullptr, nullptr, nullptr);
  fs::create_directories(d.dir());
  // Copied while the connection is open: closing the last one would write the log into the
  // database and delete it, and the row would no longer be in the log alone.
  fs::copy_file(elsewhere, d.file());
  fs::copy_file(elsewhere.string() + "-wal", d.file().string() + "-wal");
  sqlite3_close(db);
}

// One state of the disk and what must follow. onDisk prepares the folder before the store is
// opened; kept runs after the notice has been taken, with the store still open.
struct Case {
  const char* name;
  std::function<void(StoreDir&)> onDisk;
  Opened opened;
  Told told;
  // What is kept: checked on the store that opened, and on the folder.
  std::function<void(ProgressStore&, StoreDir&)> kept;
};

// No page, no missed words and no rounds: what a new store shows, and also one begun in place of a
// file from which nothing was taken over.
void startsEmpty(ProgressStore& s) {
  EXPECT_FALSE(s.lastPage());
  EXPECT_EQ(progress::wordsToReview(s), 0);
  EXPECT_EQ(s.quizTotals().rounds, 0);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"no file", [](StoreDir&) {}, Opened::New, Told::Nothing,
       [](ProgressStore& s, StoreDir& d) {
         startsEmpty(s);
         // The log and its index are there because the store is still open in WAL mode. The exact
         // list also shows that nothing was moved aside.
         EXPECT_EQ(d.names(), std::vector<std::string>({"progreso.sqlite", "progreso.sqlite-shm",
                                                        "progreso.sqlite-wal"}));
       }},
      {"a valid store", aLearnersStore, Opened::Existing, Told::Nothing,
       [](ProgressStore& s, StoreDir&) {
         EXPECT_EQ(s.lastPage(), (progress::LessonPage{4, 7}));
         EXPECT_TRUE(s.setMarks()[12].opened);  // lesson 2, set 3
         ASSERT_TRUE(s.askedWord(word("kato")));
         EXPECT_EQ(s.askedWord(word("kato"))->misses, 1);
         EXPECT_EQ(s.quizTotals().rounds, 1);
       }},
      {"a zero-length file", [](StoreDir& d) { writeBytes(d.file(), ""); }, Opened::New,
       Told::Nothing, [](ProgressStore& s, StoreDir&) { startsEmpty(s); }},
      {"random bytes", randomBytes, Opened::MovedAside, Told::Damaged,
       [](ProgressStore& s, StoreDir&) {
         startsEmpty(s);
         // The same seed gives the first byte that was written; with the size it shows that the
         // moved file is the one found.
         std::mt19937 engine(7);
         EXPECT_EQ(readBytes(s.movedTo())[0], static_cast<char>(engine()));
         EXPECT_EQ(fs::file_size(s.movedTo()), 8192u);
       }},
      {"a truncated store", truncatedStore, Opened::MovedAside, Told::Damaged,
       [](ProgressStore& s, StoreDir&) { EXPECT_TRUE(fs::exists(s.movedTo())); }},
      {"another program's database, with its log", foreignStoreWithItsLog, Opened::MovedAside,
       Told::Damaged,
       [](ProgressStore& s, StoreDir& d) {
         startsEmpty(s);
         // The log went with its file: the row it alone held is read there, not here.
         sqlite3* db = nullptr;
         sqlite3_open(s.movedTo().c_str(), &db);
         EXPECT_EQ(queryText(db, "SELECT body FROM notes"), "mine");
         sqlite3_close(db);
         // The other program's table must not have been carried into the new store.
         EXPECT_EQ(queryText(s.connection(),
                             "SELECT count(*) FROM sqlite_schema WHERE name = "
                             "'notes'"),
                   "0");
         const std::string moved = s.movedTo().filename().string();
         // Each file left must belong either to the new store or to the moved one, whose log and
         // index begin with its name, so a log left behind under a third name would show up here.
         for (const std::string& n : d.names())
           EXPECT_TRUE(n.rfind("progreso.sqlite", 0) == 0 || n.rfind(moved, 0) == 0) << n;
       }},
      {"a newer user_version",
       [](StoreDir& d) {
         aLearnersStore(d);
         // Only the version number changes; the data stays sound, so the notice must speak of a
         // newer program and not of damage.
         execOn(d.file(), "PRAGMA user_version = " + std::to_string(progress::schemaVersion() + 1));
       },
       Opened::MovedAside, Told::Newer,
       [](ProgressStore& s, StoreDir&) {
         startsEmpty(s);
         EXPECT_EQ(integrityOf(s.movedTo()), "ok");
       }},
      {"a store of ours with a table missing",
       [](StoreDir& d) {
         aLearnersStore(d);
         // The version number still says the schema is current, so the loss shows only when the
         // tables themselves are looked at.
         execOn(d.file(), "DROP TABLE exercise_set");
       },
       Opened::MovedAside, Told::Damaged,
       [](ProgressStore& s, StoreDir&) {
         // What the other tables held is kept.
         EXPECT_EQ(s.lastPage(), (progress::LessonPage{4, 7}));
         // The marks went with the dropped table, but the new store has that table again and takes
         // a mark.
         EXPECT_FALSE(s.setMarks()[12].opened);
         s.recordSetOpened(2, 3);
         EXPECT_TRUE(s.setMarks()[12].opened);
       }},
      {"huge counts",
       [](StoreDir& d) {
         // These are the largest 64-bit integers, where adding one would overflow. The store must
         // still open as usual.
         aLearnersStore(d);
         execOn(d.file(),
                "UPDATE asked_word SET misses = 9223372036854775807, hits = 9223372036854775807; "
                "UPDATE quiz_total SET rounds = 9223372036854775807");
       },
       Opened::Existing, Told::Nothing,
       [](ProgressStore& s, StoreDir&) {
         // Read as the cap although the file holds far more, and another miss or round below
         // leaves it there.
         EXPECT_EQ(s.askedWord(word("kato"))->misses, progress::kCountCap);
         s.recordAnswer(word("kato"), false, false);
         s.recordRoundStarted();
         EXPECT_EQ(s.askedWord(word("kato"))->misses, progress::kCountCap);
         EXPECT_EQ(s.quizTotals().rounds, progress::kCountCap);
         // A right answer takes one miss off, counted from the cap, while the hits are already at
         // theirs.
         s.recordAnswer(word("kato"), true, true);
         EXPECT_EQ(s.askedWord(word("kato"))->misses, progress::kCountCap - 1);
         EXPECT_EQ(s.askedWord(word("kato"))->hits, progress::kCountCap);
       }},
  };
  return table;
}

TEST(StoreOnDisk, KeepsWhatItCanAndTellsOnce) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    StoreDir d;
    c.onDisk(d);
    ProgressStore store(d.services());
    // Run before opened() and the notice are read, so damage seen at opening and damage seen only
    // by the deep check are judged alike.
    store.checkDeeply();  // as the window does once it is idle
    EXPECT_EQ(store.opened(), c.opened);
    EXPECT_TRUE(store.saving());
    const std::string notice = store.takeNotice();
    switch (c.told) {
      case Told::Nothing:
        EXPECT_EQ(notice, "");
        break;
      case Told::Newer:
        EXPECT_EQ(notice, progress::newerNotice(store.movedTo().string()));
        break;
      case Told::Damaged: {
        // Either nothing could be read, or the sentence says how much was.
        const auto kept = progress::Salvage{}.rows();
        // A fresh Salvage stands for nothing recovered. Any other count must match the pattern
        // below, where the optional s allows for a single record.
        const bool none = notice == progress::damagedNotice(store.movedTo().string(), kept);
        const std::regex some(".*\"" + store.movedTo().string() + "\"; [0-9]+ registros? .*");
        EXPECT_TRUE(none || std::regex_match(notice, some)) << notice;
        break;
      }
    }
    EXPECT_EQ(store.takeNotice(), "");  // once
    c.kept(store, d);
    // A write after all the checks: the store must still be usable, whatever was found, and have
    // nothing new to tell.
    store.recordPageShown({1, 1});
    EXPECT_EQ(store.takeNotice(), "");
    EXPECT_EQ(queryText(store.connection(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(queryText(store.connection(), "PRAGMA journal_mode"), "wal");
    if (c.opened == Opened::MovedAside) {
      EXPECT_EQ(store.movedTo().parent_path(), d.dir());
      // The whole name must match: a date, six digits and the extension, with nothing added, since
      // no earlier file in this fresh folder claims the name.
      EXPECT_TRUE(std::regex_match(store.movedTo().filename().string(),
                                   std::regex(R"(progreso-\d{4}-\d\d-\d\d-\d{6}\.sqlite)")));
    }
  }
}

TEST(StoreOnDisk, AStoreMovedAsideWhileAnotherWindowHasItTakesItsLogAlong) {
  StoreDir d;
  aLearnersStore(d);
  sqlite3* other = nullptr;  // a newer program's window, still open: its log stays
  ASSERT_EQ(sqlite3_open(d.file().c_str(), &other), SQLITE_OK);
  const std::string newer = std::to_string(progress::schemaVersion() + 1);
  // In WAL mode this change goes to the log first, so a store that looked at the main file alone
  // could miss the newer version.
  ASSERT_EQ(
      sqlite3_exec(other, ("PRAGMA user_version = " + newer).c_str(), nullptr, nullptr, nullptr),
      SQLITE_OK);
  ProgressStore s(d.services());
  EXPECT_EQ(s.opened(), Opened::MovedAside);
  EXPECT_EQ(s.takeNotice(), progress::newerNotice(s.movedTo().string()));
  startsEmpty(s);
  // The new store begins with this program's version, not the one found in the moved file.
  EXPECT_EQ(queryText(s.connection(), "PRAGMA user_version"),
            std::to_string(progress::schemaVersion()));
  // Checked while the other connection is open, because closing the last one may fold the log into
  // its database and remove it.
  EXPECT_TRUE(fs::exists(s.movedTo().string() + "-wal"));
  sqlite3_close(other);
  sqlite3* moved = nullptr;
  sqlite3_open(s.movedTo().c_str(), &moved);
  // Both the new version and the old data must be readable under the moved name.
  EXPECT_EQ(queryText(moved, "PRAGMA user_version"), newer);
  EXPECT_EQ(queryText(moved, "SELECT lesson || '/' || page FROM position"), "4/7");
  sqlite3_close(moved);
}

TEST(StoreOnDisk, AMovedFileNeverOverwritesAnEarlierOne) {
  StoreDir d;
  std::set<fs::path> moved;
  for (int i = 0; i < 3; ++i) {
    // The padding takes the file well past SQLite's 100-byte header, so it is judged by its
    // content and not as a file too short to tell.
    writeBytes(d.file(), "not a database, try " + std::to_string(i) + std::string(600, 'x'));
    ProgressStore store(d.services());  // the same clock: the same second each time
    EXPECT_EQ(store.opened(), Opened::MovedAside);
    // A name used twice would be held once in the set, so its size of 3 shows three different
    // names.
    moved.insert(store.movedTo());
  }
  EXPECT_EQ(moved.size(), 3u);
  // The beginning shared by all three texts is 15 characters long; a new store written over a
  // moved file would not have it.
  for (const fs::path& p : moved) EXPECT_EQ(readBytes(p).substr(0, 15), "not a database,");
}

TEST(StoreOnDisk, AFileAnotherWindowPutInPlaceIsNotMoved) {
  StoreDir d;
  writeBytes(d.file(), "the damaged file this window found");
  const auto found = progress::identityOf(d.file());
  ASSERT_TRUE(found);
  // Meanwhile the other window moved it and began its own store there.
  fs::rename(d.file(), d.dir() / "elsewhere");
  // The first file was renamed and not deleted, so it still exists and the file system cannot hand
  // its inode number to this one.
  writeBytes(d.file(), "the other window's new store");
  const auto moved = progress::moveStoreAside(
      d.file(), found, [&](int attempt) { return d.dir() / ("aside-" + std::to_string(attempt)); });
  EXPECT_TRUE(moved.to.empty());
  // Tells this outcome apart from a move that was tried and failed.
  EXPECT_TRUE(moved.replaced);
  EXPECT_EQ(readBytes(d.file()), "the other window's new store");
  // Neither file was touched, and no file named by the callback was made.
  EXPECT_EQ(d.names(), (std::vector<std::string>{"elsewhere", "progreso.sqlite"}));
}

TEST(StoreOnDisk, AStoreKeyedByLineKeepsEveryCountByWord) {
  StoreDir d;
  storeOfVersion(d.file(), 2);  // the last version that kept the quiz by line
  // For asked_line the values after the text are misses, hits and the time last asked. The texts
  // are stored as blobs, in the bytes of the course text.
  execOn(d.file(),
         "INSERT INTO position VALUES (1, 3, 4); INSERT INTO page_seen VALUES (3, 4); "
         "INSERT INTO quiz_total VALUES (1, 40, 25); "
         // As the quiz showed them: untrimmed, and once with a capital.
         "INSERT INTO asked_line VALUES (2, CAST('kato ' AS BLOB), 3, 1, 100); "
         "INSERT INTO asked_line VALUES (4, x'E66170656C6F', 2, 0, 90); "  // ĉapelo
         "INSERT INTO asked_line VALUES (7, CAST('Kato' AS BLOB), 1, 2, 120); "
         "INSERT INTO asked_line VALUES (9, CAST('iri' AS BLOB), 0, 5, 80)");
  ProgressStore s(d.services());
  s.checkDeeply();
  EXPECT_EQ(s.opened(), Opened::Existing);
  EXPECT_EQ(s.takeNotice(), "");
  EXPECT_EQ(queryText(s.connection(), "PRAGMA user_version"),
            std::to_string(progress::schemaVersion()));
  EXPECT_EQ(s.lastPage(), (progress::LessonPage{3, 4}));
  EXPECT_EQ(s.quizTotals().rounds, 40);
  EXPECT_EQ(s.quizTotals().rightAnswers, 25);
  const auto kato = s.askedWord(word("kato"));
  ASSERT_TRUE(kato);
  EXPECT_EQ(kato->misses, 4);
  EXPECT_EQ(kato->hits, 3);
  EXPECT_EQ(kato->lastAsked, 120);
  EXPECT_EQ(s.askedWord(word("ĉapelo"))->misses, 2);
  EXPECT_EQ(s.askedWord(word("iri"))->hits, 5);
  // "kato" with 4 misses and "ĉapelo" with 2; "iri" has only hits, so it is not up for review.
  EXPECT_EQ(s.reviewOrder(10).size(), 2u);

  // A new edition: every line moved, a line put in front and the old first at the end.
  const fs::path dict = d.root() / "esppor.txt";
  writeDictionary(
      dict, {"abio % (s.) # abeto", "iri % (v.i.) # ir", "vidi % (v.t.) # ver",
             text::fromUtf8("ĉapelo % (s.) # chapéu"), "hundo % (s.) # cão", "kato % (s.) # gato"});
  quiz::QuizRandom random(1);
  // A set, because the random draw may begin with either word.
  std::set<std::string> asked;
  for (int round = 0; round < 2; ++round) {
    const auto review = quiz::DrawReviewRound(missedIn(s), random, dict.string());
    ASSERT_TRUE(review);
    asked.insert(text::toUtf8(review->round.question));
    EXPECT_EQ(review->round.lineNumbers[0], review->round.question == "kato" ? 6 : 4);
    // Each right answer takes one miss off. With the calls below "kato" gets four and "ĉapelo"
    // two, exactly their misses, so the second round has only the other word to draw.
    s.recordAnswer(review->asked, true, true);
    if (review->asked == word("kato")) {
      for (int i = 0; i < 3; ++i) s.recordAnswer(review->asked, true, true);
    } else {
      s.recordAnswer(review->asked, true, true);
    }
  }
  EXPECT_EQ(asked, (std::set<std::string>{"kato", "ĉapelo"}));
  EXPECT_EQ(progress::wordsToReview(s), 0);
}

TEST(StoreOnDisk, TheNoticesAreSentencesTheCourseTextCanHold) {
  using progress::Cause;
  std::vector<std::string> notices = {progress::damagedNotice("/x/progreso-1.sqlite"),
                                      progress::damagedNotice("/x/progreso-1.sqlite", 12),
                                      progress::newerNotice("/x/progreso-1.sqlite"),
                                      progress::lockedNotice("/x/progreso.sqlite")};
  // The causes are listed by hand, so a new one is covered only when it is added here.
  for (Cause c : {Cause::NoHome, Cause::NotAFolder, Cause::IsAFolder, Cause::IsAPipe,
                  Cause::IsADevice, Cause::Unreadable, Cause::ReadOnlyFile, Cause::ReadOnlyFolder,
                  Cause::DiskFull, Cause::Locked, Cause::Other})
    notices.push_back(progress::unsavedNotice(c, "/x/progreso.sqlite"));
  std::set<std::string> distinct;
  for (const std::string& n : notices) {
    EXPECT_EQ(n.back(), '.') << n;
    EXPECT_EQ(n.find('\n'), std::string::npos) << n;
    EXPECT_EQ(n.find(text::kReplacement), std::string::npos) << n;
    distinct.insert(n);
  }
  // All 15 sentences must differ, including the two about a locked store, which get the same path.
  EXPECT_EQ(distinct.size(), notices.size());
}

}  // namespace
