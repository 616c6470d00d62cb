// Starting over, and copies through SQLite's online backup.
#include <system_error>
#include <utility>

#include "private_copy.h"
#include "progress_store.h"
#include "sqlite_db.h"
#include "store_schema.h"

namespace progress {

namespace fs = std::filesystem;

namespace {

// Everything `source` holds, into a new file at `to` that needs no log: written beside it
// first, so a failure leaves whatever was at `to`.
bool backupInto(sqlite3* source, const fs::path& to) {
  fs::path part = to;
  part += ".parte";
  std::error_code ec;
  fs::remove(part, ec);
  sqlite3* copy = nullptr;
  bool done = sqlite3_open_v2(part.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
  if (done) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
  }
  done = done && sql::exec(copy, "PRAGMA journal_mode = DELETE") == SQLITE_OK;
  done = sqlite3_close(copy) == SQLITE_OK && done;
  if (done) fs::rename(part, to, ec);
  if (!done || ec) {
    fs::remove(part, ec);
    return false;
  }
  return true;
}

}  // namespace

int64_t ProgressStore::localNow() const {
  const int64_t now = services_.now ? services_.now() : 0;
  return now + (services_.utcOffset ? services_.utcOffset(now) : 0);
}

std::string ProgressStore::startOver() {
  pending_.clear();
  if (!saving_) {
    sqlite3_close_v2(db_);
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    migrate(db_);
    return startedOverNotice("");
  }
  checkpoint();
  sqlite3_close_v2(std::exchange(db_, nullptr));
  const MovedAside moved = moveStoreAside(file_, identity_, [&](int attempt) {
    return file_.parent_path() / movedAsideName(localNow(), attempt);
  });
  if (openFile() != Check::Sound) {
    saving_ = false;
    keepInMemory(false, cause_, causePath());
    return takeNotice();
  }
  if (moved.to.empty()) {
    // Nothing was moved, so nothing may be lost: the old progress stays where it was.
    return notStartedOverNotice(file_.string());
  }
  opened_ = Opened::New;
  movedTo_ = moved.to;
  return startedOverNotice(moved.to.string());
}

std::string ProgressStore::saveCopy(const fs::path& to) {
  std::error_code ec;
  if (!pending_.empty()) retryPending();
  if (fs::equivalent(to, file_, ec) || !backupInto(db_, to)) return copyNotSavedNotice(to.string());
  return copySavedNotice(to.string());
}

std::optional<Refused> ProgressStore::refusal(sqlite3* copy) {
  if (!copy) return Refused::Unreadable;
  int rc;
  const int64_t app = sql::queryInteger(copy, "PRAGMA application_id", rc);
  if (rc != SQLITE_OK) return (rc & 0xff) == SQLITE_NOTADB ? Refused::NotOurs : Refused::Unreadable;
  const int64_t version = sql::queryInteger(copy, "PRAGMA user_version", rc);
  if (rc != SQLITE_OK) return Refused::Damaged;
  if (app != kApplicationId || version < 1) return Refused::NotOurs;
  if (version > schemaVersion()) return Refused::Newer;
  if (quickCheck(copy) != Check::Sound) return Refused::Damaged;
  return std::nullopt;
}

std::string ProgressStore::restoreCopy(const fs::path& from) {
  const PrivateCopy copy(from);  // its log read too, and the file where it lies untouched
  sqlite3* source = openReadable(from, copy);
  if (const auto refused = refusal(source)) {
    sqlite3_close_v2(source);
    return copyRefusedNotice(from.string(), *refused);
  }
  fs::path aside;
  if (saving_) {
    retryPending();
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::error_code ec;
      aside = file_.parent_path() / movedAsideName(localNow(), attempt);
      if (!fs::exists(aside, ec)) break;
    }
    if (!backupInto(db_, aside)) {
      sqlite3_close_v2(source);
      return copyNotSavedNotice(aside.string());
    }
  }
  pending_.clear();
  sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main");
  const int rc = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
  sqlite3_backup_finish(backup);
  sqlite3_close_v2(source);
  if (rc != SQLITE_DONE) return copyRefusedNotice(from.string(), Refused::Busy);
  // A copy of an older version is brought up to this one, in WAL like every store.
  if (saving_) sql::exec(db_, "PRAGMA journal_mode = WAL");
  migrate(db_);
  committedSinceCheckpoint_ = saving_;
  return copyRestoredNotice(from.string(), aside.string());
}

}  // namespace progress
