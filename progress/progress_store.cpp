#include "progress_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "private_copy.h"
#include "sqlite_db.h"
#include "store_causes.h"
#include "store_schema.h"

namespace progress {

namespace fs = std::filesystem;

namespace {

// Pages the log may hold before a commit copies them into the main file, and the bytes
// it keeps once copied: the log stays small however long the run.
constexpr int kAutoCheckpointPages = 64;
constexpr int64_t kLogSizeLimit = int64_t{256} * 1024;
// At the close, what waits for a lock gets this long; so does the opening, once, after
// the first paint, so that two windows starting together both open the store.
constexpr int kClosingTimeoutMs = 1000;
constexpr int kOpeningTimeoutMs = 1000;
constexpr int kOpeningAttempts = 20;

bool hasTables(sqlite3* db, const std::set<std::string>& wanted) {
  std::set<std::string> found;
  sql::Statement q(db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  while (q.step() == SQLITE_ROW) found.insert(q.bytes(0));
  for (const std::string& t : wanted)
    if (!found.count(t)) return false;
  return true;
}

}  // namespace

std::string movedAsideName(int64_t now, int attempt) {
  using namespace std::chrono;
  const sys_seconds t{seconds(now)};
  const auto day = floor<days>(t);
  const year_month_day date{day};
  const hh_mm_ss time{t - day};
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u-%02lld%02lld%02lld", int(date.year()),
                unsigned(date.month()), unsigned(date.day()),
                static_cast<long long>(time.hours().count()),
                static_cast<long long>(time.minutes().count()),
                static_cast<long long>(time.seconds().count()));
  std::string name = std::string("progreso-") + stamp;
  if (attempt > 0) {
    name += '-';
    name += std::to_string(attempt + 1);
  }
  name += ".sqlite";
  return name;
}

ProgressStore::ProgressStore(StoreServices services) : services_(std::move(services)) {
  const fs::path dir = services_.directory ? services_.directory() : fs::path();
  if (dir.empty()) {
    keepInMemory(false, Cause::NoHome, "");
    return;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    keepInMemory(false, ec ? folderCause(ec) : Cause::NotAFolder, dir.string());
    return;
  }
  file_ = dir / kStoreFileName;
  if (const auto cause = notAFile(file_)) {
    keepInMemory(false, *cause, file_.string());
    return;
  }
  if (!opens(file_, "rb")) {
    keepInMemory(false, Cause::Unreadable, file_.string());
    return;
  }
  const bool existed = fs::file_size(file_, ec) > 0 && !ec;
  Check check = openFile();
  if (check == Check::Damaged || check == Check::Newer) {
    moveAside(check);
    // Another window that found the same file moved it first: its new store is there.
    check = movedTo_.empty() && !replaced_ ? Check::Unwritable : openFile();
  }
  if (check != Check::Sound) {
    keepInMemory(existed && movedTo_.empty(), cause_, causePath());
    return;
  }
  keepSalvaged();
  saving_ = true;
  opened_ = !movedTo_.empty() ? Opened::MovedAside : existed ? Opened::Existing : Opened::New;
}

ProgressStore::~ProgressStore() {
  if (saving_ && !pending_.empty()) {
    sqlite3_busy_timeout(db_, kClosingTimeoutMs);
    writePending();
  }
  if (saving_) checkpoint();
  sqlite3_close_v2(db_);
}

std::string ProgressStore::causePath() const {
  return (cause_ == Cause::ReadOnlyFolder ? file_.parent_path() : file_).string();
}

std::string ProgressStore::takeNotice() {
  return std::exchange(notice_, std::string());
}

void ProgressStore::tell(const std::string& notice) {
  if (!notice_.empty()) notice_ += '\n';
  notice_ += notice;
}

ProgressStore::Check ProgressStore::openFile() {
  // Two windows starting together: SQLite refuses some steps of a first opening at once,
  // without waiting, while the other window makes the file; a moment later they succeed.
  Check check = openFileOnce();
  for (int attempt = 0;
       attempt < kOpeningAttempts && check == Check::Unwritable && cause_ == Cause::Locked;
       ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    check = openFileOnce();
  }
  return check;
}

ProgressStore::Check ProgressStore::openFileOnce() {
  sqlite3_close_v2(std::exchange(db_, nullptr));
  int rc =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    cause_ = causeOf(rc, file_);
    return Check::Unwritable;
  }
  identity_ = identityOf(file_);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, std::max(services_.busyTimeoutMs, kOpeningTimeoutMs));
  const Check check = checkFile(db_);
  if (check != Check::Sound) return check;
  {
    sql::Statement wal(db_, "PRAGMA journal_mode = WAL");
    rc = wal.step();
    if (rc != SQLITE_ROW || wal.bytes(0) != "wal") {
      cause_ = causeOf(rc == SQLITE_ROW ? SQLITE_READONLY : rc, file_);
      return Check::Unwritable;
    }
  }
  // Full sync: a commit is on the disk when it returns, also across a power cut.
  rc = sql::exec(db_, "PRAGMA synchronous = FULL");
  if (rc == SQLITE_OK) {
    const std::string bounds =
        "PRAGMA wal_autocheckpoint = " + std::to_string(kAutoCheckpointPages) +
        "; PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimit);
    rc = sql::exec(db_, bounds.c_str());
  }
  if (rc == SQLITE_OK && services_.maxPages > 0) {
    const std::string limit = "PRAGMA max_page_count = " + std::to_string(services_.maxPages);
    rc = sql::exec(db_, limit.c_str());
  }
  if (rc == SQLITE_OK) rc = migrate(db_);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, services_.busyTimeoutMs);  // a change never waits a frame
    return Check::Sound;
  }
  // A file of an older version that lacks what its version had cannot be brought up.
  if ((rc & 0xff) == SQLITE_ERROR || isDamage(rc)) return Check::Damaged;
  cause_ = causeOf(rc, file_);
  return Check::Unwritable;
}

ProgressStore::Check ProgressStore::checkFile(sqlite3* db) {
  // One snapshot for every read: another window may be creating the store right now.
  sql::exec(db, "BEGIN");
  const Check check = readHeader(db);
  sql::exec(db, "COMMIT");
  return check;
}

ProgressStore::Check ProgressStore::readHeader(sqlite3* db) {
  int rc;
  const int64_t app = sql::queryInteger(db, "PRAGMA application_id", rc);
  if (isDamage(rc)) return Check::Damaged;
  if (rc == SQLITE_OK) {
    const int64_t version = sql::queryInteger(db, "PRAGMA user_version", rc);
    if (isDamage(rc)) return Check::Damaged;
    if (rc == SQLITE_OK) {
      const int64_t objects = sql::queryInteger(db, "SELECT count(*) FROM sqlite_schema", rc);
      if (isDamage(rc)) return Check::Damaged;
      if (rc == SQLITE_OK) {
        if (app == 0 && version == 0 && objects == 0) return Check::Sound;  // empty: a new store
        if (app != kApplicationId || version < 1) return Check::Damaged;    // another program's
        if (version > schemaVersion()) return Check::Newer;
        if (version == schemaVersion() && !hasTables(db, currentTables())) return Check::Damaged;
        return Check::Sound;
      }
    }
  }
  cause_ = causeOf(rc, file_);
  return Check::Unwritable;
}

ProgressStore::Check ProgressStore::quickCheck(sqlite3* db) {
  sql::Statement quick(db, "PRAGMA quick_check");
  const int rc = quick.step();
  if (isDamage(rc)) return Check::Damaged;
  if (rc != SQLITE_ROW) return Check::Unwritable;
  return quick.bytes(0) == "ok" ? Check::Sound : Check::Damaged;
}

void ProgressStore::checkDeeply() {
  if (!saving_ || deeplyChecked_) return;
  deeplyChecked_ = true;
  if (quickCheck(db_) != Check::Damaged) return;
  moveAside(Check::Damaged);
  if (!movedTo_.empty() && openFile() == Check::Sound) {
    opened_ = Opened::MovedAside;
    keepSalvaged();
    return;
  }
  saving_ = false;  // nothing to copy from
  keepInMemory(false, cause_, causePath());
}

void ProgressStore::moveAside(Check why) {
  salvaged_ = why == Check::Damaged && db_ ? readSalvage(db_) : Salvage{};
  sqlite3_close_v2(std::exchange(db_, nullptr));
  const int64_t local = localNow();
  const MovedAside moved = moveStoreAside(file_, identity_, [&](int attempt) {
    return file_.parent_path() / movedAsideName(local, attempt);
  });
  const fs::path& target = moved.to;
  if (target.empty()) {
    salvaged_ = {};
    replaced_ = moved.replaced;
    cause_ = causeOf(SQLITE_READONLY, file_);
    return;
  }
  movedTo_ = target;
  if (why == Check::Newer)
    tell(newerNotice(target.string()));
  else if (salvaged_.rows() == 0)
    tell(damagedNotice(target.string()));
}

void ProgressStore::keepSalvaged() {
  if (salvaged_.rows() == 0) return;
  const int64_t kept = writeSalvage(db_, salvaged_);
  salvaged_ = {};
  tell(damagedNotice(movedTo_.string(), kept));
}

void ProgressStore::keepInMemory(bool copyFile, Cause cause, const std::string& path) {
  sqlite3* source = nullptr;
  std::optional<PrivateCopy> copy;
  if (saving_) {
    source = std::exchange(db_, nullptr);  // a store that stopped taking writes still reads
  } else {
    sqlite3_close_v2(std::exchange(db_, nullptr));
    if (copyFile) {
      copy.emplace(file_);
      source = openReadable(file_, *copy);
    }
    if (source && (checkFile(source) != Check::Sound || quickCheck(source) != Check::Sound))
      sqlite3_close_v2(std::exchange(source, nullptr));
  }
  sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (source) {
    if (sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main")) {
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
    }
    sqlite3_close_v2(source);
  }
  if (migrate(db_) != SQLITE_OK) {
    // A copy that cannot be brought up to date gives way to an empty store.
    sqlite3_close_v2(db_);
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    migrate(db_);
  }
  if (salvaged_.rows() > 0) keepSalvaged();
  saving_ = false;
  opened_ = Opened::InMemory;
  tell(unsavedNotice(cause, path));
}

}  // namespace progress
