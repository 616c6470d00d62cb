#pragma once
// The learner's progress in one SQLite file. Every change is its own transaction,
// committed at once (WAL, full sync), so a crash loses at most the change in flight and
// two windows open at once both keep theirs. A file that is not a sound store of this
// program is moved aside under a dated name and a new store begins; where nothing can be
// written the store lives in memory for the run. Either way the learner is told once.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store_services.h"

namespace progress {

inline constexpr const char* kStoreFileName = "progreso.sqlite";
inline constexpr int kLessonCount = 12;
inline constexpr int kPagesPerLesson = 11;  // pages 0..10
inline constexpr int kSetsPerLesson = 10;

enum class Opened {
  Existing,    // a sound store was there
  New,         // no file, or an empty one
  MovedAside,  // the file there was moved aside and a new store begun
  InMemory,    // nothing can be written: kept for this run only
};

// Lessons 1..12, pages 0..10 and sets 1..10, as read from a file or a page key.
inline bool isLessonPage(int64_t lesson, int64_t page) {
  return lesson >= 1 && lesson <= kLessonCount && page >= 0 && page < kPagesPerLesson;
}
inline bool isSet(int64_t lesson, int64_t set) {
  return lesson >= 1 && lesson <= kLessonCount && set >= 1 && set <= kSetsPerLesson;
}

struct LessonPage {
  int lesson;  // 1..12
  int page;    // 0..10
  bool operator==(const LessonPage&) const = default;
};

struct SetMark {
  bool opened = false;
  bool drillDone = false;
};

struct QuizTotals {
  int64_t rounds = 0;
  int64_t rightAnswers = 0;
};

struct AskedLine {
  int line = 0;
  std::string word;  // the question as shown, course text
  int64_t misses = 0;
  int64_t hits = 0;
  int64_t lastAsked = 0;
};

class ProgressStore {
 public:
  // Opens or creates the store; never throws. The opening reads only what it must; the
  // whole file is checked by checkDeeply. Needs the library: sql::library() is not null.
  explicit ProgressStore(StoreServices services);
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  Opened opened() const { return opened_; }
  bool saving() const { return saving_; }
  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& movedTo() const { return movedTo_; }
  // PRAGMA quick_check over the whole file, once: a file that fails it is moved aside and
  // a new store begins, as at the opening. It reads every page, so the window runs it at
  // an idle moment after the start rather than in the opening.
  void checkDeeply();
  // What the learner has to be told and has not been yet, one Portuguese sentence in
  // course text; empty when there is nothing.
  std::string takeNotice();

  // Changes; each one is a transaction of its own. Values out of range are ignored.
  void recordPageShown(LessonPage at);
  void recordSetOpened(int lesson, int set);
  void recordDrillDone(int lesson, int set);
  void recordRoundStarted();
  // An answer to the question of dictionary line `line`. A miss counts up; a right answer
  // in a review counts the misses down. A line that now holds another word starts over.
  void recordAnswer(int line, const std::string& word, bool right, bool review);
  // Drops lines that no longer hold their words, in one change.
  void forgetLines(const std::vector<int>& lines);
  // A change of another part of the store: all of `apply` or nothing, kept as the others.
  void changeWith(const std::function<int(sqlite3*)>& apply);

  std::optional<LessonPage> lastPage() const;
  // By lesson 1..12 at index 0..11: every page of the lesson seen.
  std::vector<bool> lessonsDone() const;
  // By lesson 1..12 at index 0..11: how many of its pages were seen, 0..11.
  std::vector<int> pagesSeen() const;
  // By lesson and set, at index (lesson - 1) * 10 + set - 1.
  std::vector<SetMark> setMarks() const;
  QuizTotals quizTotals() const;
  std::optional<AskedLine> askedLine(int line) const;
  bool anythingToReview() const;
  // Missed lines, most missed first, then longest ago.
  std::vector<AskedLine> reviewOrder(int limit) const;

  // The connection, for tests that look at the file itself.
  sqlite3* connection() const { return db_; }

 private:
  enum class Check { Sound, Damaged, Newer, Unwritable };
  Check openFile();
  static Check checkFile(sqlite3* db);
  static Check quickCheck(sqlite3* db);
  void moveAside(Check why);
  void keepInMemory(bool copyFile);
  template <typename Apply>
  void change(Apply apply);

  StoreServices services_;
  sqlite3* db_ = nullptr;
  Opened opened_ = Opened::New;
  bool saving_ = false;
  bool toldUnsaved_ = false;
  bool deeplyChecked_ = false;
  std::filesystem::path file_;
  std::filesystem::path movedTo_;
  std::string notice_;
};

// The dated name a file is moved aside under: progreso-2026-05-14-102233.sqlite.
std::string movedAsideName(int64_t now, int attempt);

}  // namespace progress
