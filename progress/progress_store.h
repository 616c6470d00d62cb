#pragma once
// The learner's progress in one SQLite file. Every change is a transaction committed at
// once (WAL, full sync), so a crash loses at most the change in flight and two windows
// open at once both keep theirs. A change that meets another program's lock is kept and
// written once the lock goes, without the window waiting for it. A file that is not a
// sound store of this program is moved aside under a dated name, with what can still be
// read of it copied into the new store; where nothing can be written the store lives in
// memory for the run. Either way the learner is told once, with the cause found.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "file_moves.h"
#include "store_notices.h"
#include "store_salvage.h"
#include "store_services.h"
#include "text/word_key.h"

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

// All-time quiz figures: "Nova Demando" rounds and their right answers, and the review
// rounds ("Ripetu miajn erarojn") apart.
struct QuizTotals {
  int64_t rounds = 0;
  int64_t rightAnswers = 0;
  int64_t reviewRounds = 0;
  int64_t reviewAnswers = 0;
  int64_t reviewRight = 0;
};

struct AskedWord {
  text::WordKey word;
  int64_t misses = 0;
  int64_t hits = 0;
  int64_t lastAsked = 0;
};

class ProgressStore {
 public:
  // Opens or creates the store; never throws. The opening reads only what it must; the
  // whole file is checked by checkDeeply.
  explicit ProgressStore(StoreServices services);
  // Writes what waits for a lock, if it can, and leaves everything in the main file.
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
  // At an idle moment of the window, every few seconds: writes what waits for a lock,
  // runs the deep check once, and copies the log into the main file, so that the main
  // file alone holds everything within moments of the last change.
  void idle();
  // Changes kept for a lock, not written yet.
  size_t waiting() const { return pending_.size(); }
  // What the learner has to be told and has not been yet, Portuguese sentences in course
  // text; empty when there is nothing.
  std::string takeNotice();

  // Changes; each one is a transaction of its own. Values out of range are ignored.
  void recordPageShown(LessonPage at);
  void recordSetOpened(int lesson, int set);
  void recordDrillDone(int lesson, int set);
  void recordRoundStarted(bool review = false);
  // An answer to the question of `word`. A miss counts up; a right answer in a review
  // counts the misses down. An empty head asks nothing and is ignored.
  void recordAnswer(const text::WordKey& word, bool right, bool review);
  // A change of another part of the store: all of `apply` or nothing, kept as the others.
  // It may run later, when another program's lock goes: `apply` holds its values itself.
  void changeWith(std::function<int(sqlite3*)> apply);

  std::optional<LessonPage> lastPage() const;
  // By lesson and set, at index (lesson - 1) * 10 + set - 1.
  std::vector<SetMark> setMarks() const;
  QuizTotals quizTotals() const;
  std::optional<AskedWord> askedWord(const text::WordKey& word) const;
  // Missed words, most missed first, then longest ago: `limit` of them from `offset` on.
  std::vector<AskedWord> reviewOrder(size_t limit, size_t offset = 0) const;
  // The same words alone, in the review draw's terms.
  std::vector<text::WordKey> missedWords(size_t offset, size_t limit) const;

  // "Komencu denove": the file is moved aside, never deleted, and a new store begins.
  // "Konservu kopion…": a copy of everything, as one file, at `to`.
  // "Reprenu el kopio…": the copy at `from` replaces the progress, the progress before it
  // kept aside; a copy from a newer version, another program's file or a damaged one is
  // refused. Each returns what the learner is told, in course text.
  std::string startOver();
  std::string saveCopy(const std::filesystem::path& to);
  std::string restoreCopy(const std::filesystem::path& from);

  // The connection, for tests that look at the file itself.
  sqlite3* connection() const { return db_; }

 private:
  using Change = std::function<int(sqlite3*)>;
  enum class Check { Sound, Damaged, Newer, Unwritable };
  Check openFile();
  Check openFileOnce();
  Check checkFile(sqlite3* db);
  Check readHeader(sqlite3* db);
  static Check quickCheck(sqlite3* db);
  void moveAside(Check why);
  void keepSalvaged();
  void keepInMemory(bool copyFile, Cause cause, const std::string& path);
  void tell(const std::string& notice);
  std::string causePath() const;
  void change(Change apply);
  int writePending();
  void retryPending();
  void checkpoint();
  int64_t localNow() const;
  std::optional<Refused> refusal(sqlite3* copy);

  StoreServices services_;
  sqlite3* db_ = nullptr;
  Opened opened_ = Opened::New;
  bool saving_ = false;
  bool deeplyChecked_ = false;
  std::filesystem::path file_;
  std::filesystem::path movedTo_;
  std::string notice_;
  std::vector<Change> pending_;  // changes that met a lock, oldest first
  int64_t pendingSince_ = 0;
  bool toldLocked_ = false;
  bool committedSinceCheckpoint_ = false;
  Cause cause_ = Cause::Other;            // why the file could not be written, once it could not
  std::optional<FileIdentity> identity_;  // the file opened last
  bool replaced_ = false;
  Salvage salvaged_;
};

// The dated name a file is moved aside under: progreso-2026-05-14-102233.sqlite.
std::string movedAsideName(int64_t now, int attempt);

}  // namespace progress
