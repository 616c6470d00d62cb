// The store keeps what it can: a log that stays small, a main file that holds everything,
// progress read from a folder it may not write, changes kept through another program's
// lock, the readable rows of a damaged file, and the cause named when nothing can be kept.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <optional>

#include <chrono>
#include <cstdio>
#include <thread>

#include "damaged_page.h"
#include "progress/store_notices.h"
#include "progress/store_overview.h"
#include "store_dir.h"

namespace {

using namespace progress_testing;
using progress::Cause;
using progress::Opened;
using progress::ProgressStore;

uintmax_t sizeOr0(const fs::path& p) {
  std::error_code ec;
  const uintmax_t n = fs::file_size(p, ec);
  return ec ? 0 : n;
}

fs::path logOf(const fs::path& file) {
  return file.string() + "-wal";
}

// The words a copy of the main file alone holds, read with a connection of its own.
int64_t wordsInMainFileAlone(StoreDir& d) {
  const fs::path alone = d.root() / "alone.sqlite";
  fs::copy_file(d.file(), alone, fs::copy_options::overwrite_existing);
  sqlite3* db = nullptr;
  sqlite3_open(alone.c_str(), &db);
  const std::string n = queryText(db, "SELECT count(*) FROM asked_word");
  sqlite3_close(db);
  return std::stoll(n);
}

TEST(StoreKeeps, TheLogStaysSmallAndTheMainFileHoldsEverything) {
  StoreDir d;
  ProgressStore s(d.services());
  uintmax_t largest = 0;
  for (int i = 1; i <= 2000; ++i) {
    ++d.clock;
    s.recordAnswer(word("vorto" + std::to_string(i)), i % 3 == 0, false);
    if (i % 10 == 0) s.recordPageShown({1 + i % 12, i % 11});
    largest = std::max(largest, sizeOr0(logOf(d.file())));
  }
  std::printf("largest -wal through 2,000 answers: %ju bytes\n", largest);
  EXPECT_LT(largest, 1u << 20);
  // An idle moment while the program runs: the main file alone holds everything.
  s.idle();
  EXPECT_EQ(sizeOr0(logOf(d.file())), 0u);
  EXPECT_EQ(wordsInMainFileAlone(d), 2000);
  s.recordAnswer(word("lasta"), false, false);
  EXPECT_EQ(wordsInMainFileAlone(d), 2000);  // until the next idle moment, or the close
}

TEST(StoreKeeps, TheCloseLeavesEverythingInTheMainFile) {
  StoreDir d;
  {
    ProgressStore s(d.services());
    for (int i = 1; i <= 50; ++i) s.recordAnswer(word("w" + std::to_string(i)), false, false);
  }
  EXPECT_FALSE(fs::exists(logOf(d.file())));
  EXPECT_EQ(wordsInMainFileAlone(d), 50);
}

// A store whose last changes are only in its log, as a crash leaves it.
void storeWithItsDataInTheLog(StoreDir& d) {
  const fs::path elsewhere = d.root() / "crashed";
  fs::create_directories(elsewhere);
  auto services = d.services();
  services.directory = [elsewhere] { return fs::path(elsewhere); };
  {
    ProgressStore s(services);  // checkpointed into the main file at the close
    s.recordPageShown({2, 3});
  }
  ProgressStore s(services);
  s.recordPageShown({4, 7});
  s.recordAnswer(word("kato"), false, false);
  fs::create_directories(d.dir());
  fs::copy_file(elsewhere / progress::kStoreFileName, d.file());
  fs::copy_file(logOf(elsewhere / progress::kStoreFileName), logOf(d.file()));
}

TEST(StoreKeeps, AReadOnlyFolderShowsWhatIsOnlyInTheLog) {
  // The folder's name has what a file URI must escape.
  for (const char* name : {"tavoko", "a?b#c%d"}) {
    SCOPED_TRACE(name);
    StoreDir d(name);
    storeWithItsDataInTheLog(d);
    ASSERT_GT(sizeOr0(logOf(d.file())), 0u);
    const std::string before = readBytes(d.file()), log = readBytes(logOf(d.file()));
    fs::permissions(d.dir(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string found = withoutRoot(d, [&] {
      ProgressStore store(d.services());
      CHECK_THAT(store.opened() == Opened::InMemory);
      CHECK_THAT(store.lastPage() == (progress::LessonPage{4, 7}));
      CHECK_THAT(store.askedWord(word("kato")) && store.askedWord(word("kato"))->misses == 1);
      // Without a place for a private copy, the main file is read as it stands. The
      // scenario runs in this process for a user other than root: TMPDIR is put back.
      const char* tmp = std::getenv("TMPDIR");
      const std::optional<std::string> wasTmp =
          tmp ? std::optional<std::string>(tmp) : std::nullopt;
      setenv("TMPDIR", "/nonexistent-tavoko", 1);
      {
        ProgressStore mainOnly(d.services());
        CHECK_THAT(mainOnly.opened() == Opened::InMemory);
        CHECK_THAT(mainOnly.lastPage() == (progress::LessonPage{2, 3}));
      }
      if (wasTmp)
        setenv("TMPDIR", wasTmp->c_str(), 1);
      else
        unsetenv("TMPDIR");
      return std::string();
    });
    EXPECT_EQ(found, "");
    EXPECT_EQ(readBytes(d.file()), before);  // nothing written there
    EXPECT_EQ(readBytes(logOf(d.file())), log);
  }
}

TEST(StoreKeeps, ALockHeldLongerThanTheTimeoutLosesNothingAndHoldsNothing) {
  StoreDir d;
  { ProgressStore create(d.services()); }
  ProgressStore s(d.services());
  sqlite3* other = nullptr;  // another program's connection: a backup tool, say
  ASSERT_EQ(sqlite3_open(d.file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now(), release = start + std::chrono::seconds(7);
  std::thread holder([&] {
    std::this_thread::sleep_until(release);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  Clock::duration longest{};
  int answers = 0;
  while (Clock::now() < release + std::chrono::milliseconds(300)) {
    d.clock = 1'700'000'000 +
              std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    const auto t0 = Clock::now();
    s.recordAnswer(word("w" + std::to_string(++answers)), false, false);
    if (answers % 20 == 0) s.idle();
    longest = std::max(longest, Clock::now() - t0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  holder.join();
  s.idle();
  const double ms = std::chrono::duration<double, std::milli>(longest).count();
  std::printf("%d answers through a 7 s lock; the longest call took %.1f ms\n", answers, ms);
  EXPECT_LT(ms, 250.0);  // never the seconds a wait for the lock would take
  EXPECT_EQ(s.waiting(), 0u);
  EXPECT_EQ(s.takeNotice(), "");  // written within moments: nothing to tell
  EXPECT_EQ(queryText(other, "SELECT count(*) FROM asked_word"), std::to_string(answers));

  // A lock that lasts: the learner is told once, and the changes still wait for it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.recordAnswer(word("poste"), false, false);
  d.clock += 60;
  s.recordAnswer(word("poste"), false, false);
  EXPECT_EQ(s.takeNotice(), progress::lockedNotice(d.file().string()));
  s.idle();
  EXPECT_EQ(s.takeNotice(), "");
  EXPECT_EQ(s.waiting(), 2u);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  s.idle();
  EXPECT_EQ(s.askedWord(word("poste"))->misses, 2);
  sqlite3_close(other);
}

TEST(StoreKeeps, ADamagedPageCostsOnlyItsRows) {
  StoreDir d;
  constexpr int kWords = 1500;
  {
    ProgressStore s(d.services());
    s.recordPageShown({4, 7});
    s.recordSetOpened(2, 3);
    for (int i = 0; i < kWords; ++i)
      s.recordAnswer(word("vorto" + std::to_string(10000 + i)), false, false);
  }
  const auto [page, rows] = damageALeafOf(d.file(), "asked_word");
  ASSERT_GT(page, 1) << "no dbstat, or too few pages";
  ProgressStore s(d.services());
  EXPECT_EQ(s.opened(), Opened::Existing);  // the opening reads only what it must
  s.checkDeeply();
  EXPECT_EQ(s.opened(), Opened::MovedAside);
  EXPECT_TRUE(s.saving());
  // The position, the page seen, the set, the totals, the week, and the words off that page.
  const int64_t kept = 5 + (kWords - rows);
  EXPECT_EQ(s.takeNotice(), progress::damagedNotice(s.movedTo().string(), kept));
  EXPECT_EQ(s.lastPage(), (progress::LessonPage{4, 7}));
  EXPECT_TRUE(s.setMarks()[12].opened);
  EXPECT_EQ(progress::wordsToReview(s), kWords - rows);
  EXPECT_EQ(s.quizTotals().rounds, 0);
  EXPECT_EQ(queryText(s.connection(), "PRAGMA integrity_check"), "ok");
}

// Each thing that keeps a store from being written, and the sentence that names it.
TEST(StoreKeeps, TheLearnerIsToldTheCauseFoundAndThePath) {
  struct Case {
    const char* name;
    std::function<void(StoreDir&, progress::StoreServices&)> make;
    Cause cause;
    std::function<std::string(StoreDir&)> path;
  };
  const auto file = [](StoreDir& d) { return d.file().string(); };
  const auto folder = [](StoreDir& d) { return d.dir().string(); };
  const std::vector<Case> cases = {
      {"a folder of the store's name", [](StoreDir& d, auto&) { fs::create_directories(d.file()); },
       Cause::IsAFolder, file},
      {"a FIFO",
       [](StoreDir& d, auto&) {
         fs::create_directories(d.dir());
         ASSERT_EQ(mkfifo(d.file().c_str(), 0600), 0);
       },
       Cause::IsAPipe, file},
      {"a link to a device",
       [](StoreDir& d, auto&) {
         fs::create_directories(d.dir());
         fs::create_symlink("/dev/null", d.file());
       },
       Cause::IsADevice, file},
      {"a file it may not read",
       [](StoreDir& d, auto&) {
         writeBytes(d.file(), "secret");
         fs::permissions(d.file(), fs::perms::none);
       },
       Cause::Unreadable, file},
      {"the data folder a file",
       [](StoreDir& d, auto& services) {
         writeBytes(d.root() / "dados", "a file");
         services.directory = [p = d.root() / "dados" / "tavoko"] { return p; };
       },
       Cause::NotAFolder, [](StoreDir& d) { return (d.root() / "dados" / "tavoko").string(); }},
      {"no home", [](StoreDir&, auto& services) { services.directory = [] { return fs::path(); }; },
       Cause::NoHome, [](StoreDir&) { return std::string(); }},
      {"a full disk", [](StoreDir&, auto& services) { services.maxPages = 1; }, Cause::DiskFull,
       file},
      {"a read-only folder",
       [](StoreDir& d, auto&) {
         fs::create_directories(d.dir());
         fs::permissions(d.dir(), fs::perms::owner_read | fs::perms::owner_exec);
       },
       Cause::ReadOnlyFolder, folder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreDir d;
    auto services = d.services();
    c.make(d, services);
    const std::string found = withoutRoot(d, [&] {
      ProgressStore s(services);
      CHECK_THAT(s.opened() == Opened::InMemory && !s.saving());
      const std::string told = s.takeNotice();
      if (told != progress::unsavedNotice(c.cause, c.path(d))) return "told: " + text::toUtf8(told);
      s.recordPageShown({1, 2});  // the run goes on in memory
      CHECK_THAT(s.lastPage() == (progress::LessonPage{1, 2}));
      return std::string();
    });
    EXPECT_EQ(found, "");
  }
}

}  // namespace
