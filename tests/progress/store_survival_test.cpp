// The store under what a learner's machine does to it: a program killed in the middle of
// writing, a folder it may not write, a full disk, two windows writing at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <thread>

#include "progress/store_notices.h"
#include "store_dir.h"

namespace {

using namespace progress_testing;
using progress::Opened;
using progress::ProgressStore;

// Step i of a child's writing: mostly answers, each on its own line, with page changes
// between them, so every kind of transaction is in flight at some kill.
void writeStep(ProgressStore& store, int i) {
  if (i % 4 == 3) {
    store.recordPageShown({1 + i % 12, i % 11});
  } else {
    store.recordAnswer(word(std::to_string(i)), false, false);
  }
}

std::set<int64_t> answeredLines(const fs::path& file) {
  std::set<int64_t> lines;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT CAST(head AS INTEGER) FROM asked_word", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) lines.insert(sqlite3_column_int64(s, 0));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return lines;
}

TEST(StoreSurvival, AKillAtAnyMomentLosesNothingCommitted) {
  StoreDir d;
  std::mt19937 engine(2024);
  std::set<int64_t> committed;  // answer steps the children reported done
  int next = 1;                 // dictionary lines count from 1
  int midWriting = 0;           // kills that came after the child's first commit
  int whileOpening = 0;         // kills that came before the store was open
  constexpr int kKills = 300;
  constexpr int kOpening = -2, kReady = -1;
  // How long an opening takes here, as the children show it: the kills meant for the
  // opening fall within it.
  std::vector<int64_t> openings{500};
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int first = next;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      if (write(fds[1], &kOpening, sizeof kOpening) != sizeof kOpening) _exit(4);
      ProgressStore store(d.services());
      if (!store.saving()) _exit(3);
      if (write(fds[1], &kReady, sizeof kReady) != sizeof kReady) _exit(4);
      for (int i = first;; ++i) {
        writeStep(store, i);
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
      }
    }
    close(fds[1]);
    // One kill in four is aimed at the opening, at a moment within the first half of the time
    // an opening takes here, so most of those fall while the store opens (and recovers from
    // the last kill);
    // the others fall after a few commits, wherever the next one has got to.
    std::vector<int> reported;
    const bool aimAtOpening = kill % 4 == 0;
    const int commitsFirst = std::uniform_int_distribution<int>(0, 4)(engine);
    using Clock = std::chrono::steady_clock;
    Clock::time_point opened;
    for (int i; read(fds[0], &i, sizeof i) == sizeof i;) {
      reported.push_back(i);
      if (i == kOpening) opened = Clock::now();
      if (i == kReady)
        openings.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - opened).count());
      if (aimAtOpening && i == kOpening) break;
      if (static_cast<int>(reported.size()) > commitsFirst + 1) break;  // opening, ready, commits
    }
    const auto middle = openings.begin() + static_cast<std::ptrdiff_t>(openings.size() / 2);
    std::nth_element(openings.begin(), middle, openings.end());
    const int64_t typical = *middle;
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution<int64_t>(0, aimAtOpening ? typical / 2 : 1500)(engine)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << WEXITSTATUS(status);
    int done = first - 1;
    for (int i; read(fds[0], &i, sizeof i) == sizeof i;) reported.push_back(i);
    whileOpening += std::find(reported.begin(), reported.end(), kReady) == reported.end();
    for (const int i : reported) {
      if (i < 0) continue;  // opening, ready
      done = i;
      if (i % 4 != 3) committed.insert(i);
    }
    close(fds[0]);
    midWriting += done >= first;
    next = done + 2;  // the step after the last reported one may or may not have landed

    if (!fs::exists(d.file())) {
      ASSERT_TRUE(committed.empty());  // killed before the first store was made
      continue;
    }
    ASSERT_EQ(integrityOf(d.file()), "ok") << "after kill " << kill;
    const std::set<int64_t> lines = answeredLines(d.file());
    ASSERT_TRUE(std::includes(lines.begin(), lines.end(), committed.begin(), committed.end()))
        << "after kill " << kill;
    ASSERT_LE(lines.size(),
              committed.size() + static_cast<size_t>(kill) + 1);  // at most one in flight per kill
  }
  ProgressStore store(d.services());
  store.checkDeeply();
  EXPECT_EQ(store.opened(), Opened::Existing);
  EXPECT_EQ(store.takeNotice(), "");
  std::printf("kills: %d, %d while the store opened, %d in the middle of the writing\n", kKills,
              whileOpening, midWriting);
  EXPECT_GT(midWriting, kKills / 2);     // most kills fell in the middle of the writing
  EXPECT_GT(whileOpening, kKills / 12);  // and many while the store opened
}

TEST(StoreSurvival, AReadOnlyFolderKeepsTheRunGoingWithoutSaving) {
  StoreDir d;
  {
    ProgressStore store(d.services());
    store.recordPageShown({4, 7});
    store.recordAnswer(word("kato"), false, false);
  }
  const std::string before = readBytes(d.file());
  fs::permissions(d.dir(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string found = withoutRoot(d, [&] {
    ProgressStore store(d.services());
    CHECK_THAT(store.opened() == Opened::InMemory && !store.saving());
    CHECK_THAT(store.takeNotice() ==
               progress::unsavedNotice(progress::Cause::ReadOnlyFolder, d.dir().string()));
    // What the file held is there for this run, and the run goes on in memory.
    CHECK_THAT(store.lastPage() == (progress::LessonPage{4, 7}));
    CHECK_THAT(store.askedWord(word("kato")) && store.askedWord(word("kato"))->misses == 1);
    store.recordPageShown({5, 1});
    store.recordAnswer(word("kato"), false, false);
    CHECK_THAT(store.lastPage() == (progress::LessonPage{5, 1}));
    CHECK_THAT(store.askedWord(word("kato"))->misses == 2);
    CHECK_THAT(store.takeNotice().empty());
    ProgressStore second(d.services());  // a folder with no store yet is the same
    CHECK_THAT(second.takeNotice() ==
               progress::unsavedNotice(progress::Cause::ReadOnlyFolder, d.dir().string()));
    return std::string();
  });
  EXPECT_EQ(found, "");
  EXPECT_EQ(readBytes(d.file()), before);
  EXPECT_EQ(d.names(), std::vector<std::string>{"progreso.sqlite"});
}

TEST(StoreSurvival, AFullDiskKeepsEverythingCommittedAndSaysSoOnce) {
  StoreDir d;
  { ProgressStore create(d.services()); }
  const int64_t pages = static_cast<int64_t>(fs::file_size(d.file()) / 4096);
  ProgressStore store(d.services(pages + 3));
  ASSERT_TRUE(store.saving());
  std::vector<int> saved;
  int line = 1;
  for (; line <= 5000 && store.saving(); ++line) {
    store.recordAnswer(word(std::to_string(line) + std::string(200, 'a')), false, false);
    if (store.saving()) saved.push_back(line);
    EXPECT_EQ(store.takeNotice(),
              store.saving() ? "" : progress::unsavedNotice(progress::Cause::DiskFull, d.file()));
  }
  ASSERT_FALSE(store.saving()) << "the disk never filled";
  ASSERT_GT(saved.size(), 10u);
  // The change that met the full disk and every later one live on for the run.
  EXPECT_TRUE(store.askedWord(word(std::to_string(line - 1) + std::string(200, 'a'))));
  store.recordAnswer(word("poste"), false, false);
  EXPECT_TRUE(store.askedWord(word("poste")));
  EXPECT_EQ(store.takeNotice(), "");
  const std::set<int64_t> onDisk = answeredLines(d.file());
  EXPECT_EQ(onDisk, std::set<int64_t>(saved.begin(), saved.end()));
  EXPECT_EQ(integrityOf(d.file()), "ok");

  StoreDir tiny;  // too full to even begin a store
  ProgressStore none(tiny.services(1));
  EXPECT_EQ(none.opened(), Opened::InMemory);
  EXPECT_EQ(none.takeNotice(), progress::unsavedNotice(progress::Cause::DiskFull, tiny.file()));
}

TEST(StoreSurvival, TwoWindowsWritingAtOnceBothKeepEverything) {
  StoreDir d;
  // No store yet: both windows create it at once, one of them waiting for the other.
  constexpr int kEach = 100;
  auto window = [&](int firstLine) {
    const pid_t child = fork();
    if (child != 0) return child;
    auto store = std::make_unique<ProgressStore>(d.services());
    for (int i = 0; i < kEach; ++i) {
      store->recordAnswer(word(std::to_string(firstLine + i)), false, false);
      store->recordAnswer(word("komuna"), false, false);  // both on the same word
      store->recordRoundStarted();
      store->recordPageShown({1 + i % 12, i % 11});
    }
    const std::string told = store->takeNotice();
    if (!told.empty()) fprintf(stderr, "TOLD %s\n", text::toUtf8(told).c_str());
    const bool sound = store->saving() && told.empty();
    store.reset();  // the window closes: what waited for the other's lock is written
    _exit(sound ? 0 : 1);
  };
  const pid_t a = window(1), b = window(10001);
  for (const pid_t p : {a, b}) {
    int status = 0;
    waitpid(p, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a window stopped saving";
  }
  ProgressStore store(d.services());
  EXPECT_EQ(store.askedWord(word("komuna"))->misses, 2 * kEach);
  EXPECT_EQ(store.quizTotals().rounds, 2 * kEach);
  EXPECT_EQ(answeredLines(d.file()).size(), size_t(2 * kEach + 1));
  EXPECT_EQ(integrityOf(d.file()), "ok");
}

}  // namespace
