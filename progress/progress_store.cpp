/*
 * Opens the progress database and settles what happens when its file cannot be used. The
 * constructor runs openFile, which checks the file before writing to it; a damaged or newer file
 * is renamed by moveAside and a new one begun, and when no file can be used keepInMemory gives an
 * unsaved store. checkDeeply takes the decision again later with a slower check. Each step leaves
 * its outcome in db_, movedTo_ and saving_, which the next one reads, so their order matters.
 */
#include "progress_store.h"

#include <ctime>
#include <system_error>
#include <utility>

#include "sqlite_db.h"
#include "store_notices.h"
#include "store_schema.h"

namespace progress {

namespace fs = std::filesystem;

namespace {

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;

// A file URI that SQLite reads as it stands, without locks or journal: the only way to
// read a store whose folder does not let SQLite create its WAL companions.
std::string immutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const char ch : file.string()) {
    const auto c = static_cast<unsigned char>(ch);
    // In a URI these three would be read as an escape, the query or the fragment. '#' is 0x23, so
    // c >> 4 gives 2 and c & 15 gives 3: "a#b" becomes "a%23b".
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += ch;
    }
  }
  return uri + "?immutable=1";
}

bool hasOurTables(sqlite3* db) {
  int rc;
  const int64_t n =
      sql::queryInteger(db,
                        "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                        "('position', 'page_seen', 'exercise_set', 'quiz_total', 'asked_line')",
                        rc);
  // Table names are unique in a schema, so 5 means that each of them is there; further tables do
  // not matter.
  return rc == SQLITE_OK && n == 5;
}

}  // namespace

std::string movedAsideName(int64_t now, int attempt) {
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  std::string name = std::string("progreso-") + stamp;
  // The stamp goes down to the second, so two moves within one need the number: attempt 0 adds
  // nothing, attempt 1 adds "-2".
  if (attempt > 0) {
    name += '-';
    name += std::to_string(attempt + 1);
  }
  name += ".sqlite";
  return name;
}

ProgressStore::ProgressStore(StoreServices services) : services_(std::move(services)) {
  const fs::path dir = services_.directory ? services_.directory() : fs::path();
  std::error_code ec;
  if (dir.empty() || (fs::create_directories(dir, ec), ec)) {
    keepInMemory(false);
    return;
  }
  file_ = dir / kStoreFileName;
  // Measured before openFile can create the file. A missing file sets ec, and an empty one counts
  // as new.
  const bool existed = fs::file_size(file_, ec) > 0 && !ec;
  Check check = openFile();
  if (check == Check::Damaged || check == Check::Newer) {
    moveAside(check);
    check = movedTo_.empty() ? Check::Unwritable : openFile();
  }
  if (check != Check::Sound) {
    keepInMemory(existed && movedTo_.empty());
    return;
  }
  saving_ = true;
  opened_ = !movedTo_.empty() ? Opened::MovedAside : existed ? Opened::Existing : Opened::New;
}

ProgressStore::~ProgressStore() {
  sql::api().close_v2(db_);
}

std::string ProgressStore::takeNotice() {
  return std::exchange(notice_, std::string());
}

ProgressStore::Check ProgressStore::openFile() {
  sql::api().close_v2(std::exchange(db_, nullptr));
  // Even a failed open can leave a handle in db_; whatever closes db_ next releases it.
  if (sql::api().open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr) != SQLITE_OK)
    return Check::Unwritable;
  sql::api().busy_timeout(db_, kBusyTimeoutMs);
  const Check check = checkFile(db_);
  if (check != Check::Sound) return check;
  {
    sql::Statement wal(db_, "PRAGMA journal_mode = WAL");
    if (wal.step() != SQLITE_ROW || wal.bytes(0) != "wal") return Check::Unwritable;
  }
  // Full sync: a commit is on the disk when it returns, also across a power cut.
  if (sql::exec(db_, "PRAGMA synchronous = FULL") != SQLITE_OK) return Check::Unwritable;
  if (services_.maxPages > 0) {
    const std::string limit = "PRAGMA max_page_count = " + std::to_string(services_.maxPages);
    sql::exec(db_, limit.c_str());
  }
  return migrate(db_) == SQLITE_OK ? Check::Sound : Check::Unwritable;
}

ProgressStore::Check ProgressStore::checkFile(sqlite3* db) {
  int rc;
  const int64_t app = sql::queryInteger(db, "PRAGMA application_id", rc);
  if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return Check::Damaged;
  if (rc != SQLITE_OK) return Check::Unwritable;
  const int64_t version = sql::queryInteger(db, "PRAGMA user_version", rc);
  if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return Check::Damaged;
  if (rc != SQLITE_OK) return Check::Unwritable;
  const int64_t objects = sql::queryInteger(db, "SELECT count(*) FROM sqlite_schema", rc);
  if (rc == SQLITE_CORRUPT) return Check::Damaged;
  if (rc != SQLITE_OK) return Check::Unwritable;
  if (app == 0 && version == 0 && objects == 0) return Check::Sound;  // empty: a new store
  if (app != kApplicationId || version < 1) return Check::Damaged;    // another program's
  if (version > kSchemaVersion) return Check::Newer;
  // A file of an older version passes without this test, since openFile then runs migrate on it.
  if (version == kSchemaVersion && !hasOurTables(db)) return Check::Damaged;
  return Check::Sound;
}

ProgressStore::Check ProgressStore::quickCheck(sqlite3* db) {
  sql::Statement quick(db, "PRAGMA quick_check");
  const int rc = quick.step();
  if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return Check::Damaged;
  if (rc != SQLITE_ROW) return Check::Unwritable;
  // quick_check answers a sound file with the single row "ok", and otherwise with rows that name
  // the problems.
  return quick.bytes(0) == "ok" ? Check::Sound : Check::Damaged;
}

void ProgressStore::checkDeeply() {
  if (!saving_ || deeplyChecked_) return;
  deeplyChecked_ = true;
  // A check that could not run, as on a locked file, leaves the store in use.
  if (quickCheck(db_) != Check::Damaged) return;
  moveAside(Check::Damaged);
  if (!movedTo_.empty() && openFile() == Check::Sound) {
    opened_ = Opened::MovedAside;
    return;
  }
  saving_ = false;  // nothing to copy from
  keepInMemory(false);
}

void ProgressStore::moveAside(Check why) {
  sql::api().close_v2(std::exchange(db_, nullptr));
  const int64_t now = services_.now ? services_.now() : 0;
  std::error_code ec;
  fs::path target;
  for (int attempt = 0; attempt < 100; ++attempt) {
    target = file_.parent_path() / movedAsideName(now, attempt);
    if (!fs::exists(target, ec)) break;
  }
  fs::rename(file_, target, ec);
  // movedTo_ stays as it was; when it is empty, the constructor takes the file as unwritable.
  if (ec) return;
  // The journal belongs with its file; a new store must not find it.
  fs::path wal = file_, shm = file_;
  wal += "-wal";
  shm += "-shm";
  fs::path movedWal = target;
  movedWal += "-wal";
  // The log may hold commits not yet in the main file, so it follows under the matching name. The
  // shared-memory file can be rebuilt from it and is removed.
  if (fs::exists(wal, ec)) fs::rename(wal, movedWal, ec);
  fs::remove(shm, ec);
  movedTo_ = target;
  notice_ = why == Check::Newer ? newerNotice(target.string()) : damagedNotice(target.string());
}

void ProgressStore::keepInMemory(bool copyFile) {
  sqlite3* source = nullptr;
  // While saving_ holds, the open store itself is the source and copyFile is not looked at.
  if (saving_) {
    source = std::exchange(db_, nullptr);  // a store that stopped taking writes still reads
  } else {
    sql::api().close_v2(std::exchange(db_, nullptr));
    if (copyFile &&
        sql::api().open_v2(immutableUri(file_).c_str(), &source,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
      sql::api().close_v2(std::exchange(source, nullptr));
    }
    if (source && (checkFile(source) != Check::Sound || quickCheck(source) != Check::Sound))
      sql::api().close_v2(std::exchange(source, nullptr));
  }
  sql::api().open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (source) {
    if (sqlite3_backup* copy = sql::api().backup_init(db_, "main", source, "main")) {
      // With -1 all pages are copied in one step.
      sql::api().backup_step(copy, -1);
      sql::api().backup_finish(copy);
    }
    sql::api().close_v2(source);
  }
  if (migrate(db_) != SQLITE_OK) {
    // A copy that cannot be brought up to date gives way to an empty store.
    sql::api().close_v2(db_);
    sql::api().open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    migrate(db_);
  }
  saving_ = false;
  opened_ = Opened::InMemory;
  // Said once for each store; the line break sets it apart from a notice that moveAside has left.
  if (!toldUnsaved_) {
    toldUnsaved_ = true;
    if (!notice_.empty()) notice_ += '\n';
    notice_ += unsavedNotice();
  }
}

}  // namespace progress
