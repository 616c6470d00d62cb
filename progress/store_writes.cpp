// Changes: each written at once in a transaction of its own, or kept, in order, while
// another program holds the lock; the log copied into the main file at idle moments.
#include <utility>

#include "progress_store.h"
#include "sqlite_db.h"
#include "store_causes.h"

namespace progress {

namespace {

// A change kept for a lock this long is told to the learner.
constexpr int64_t kTellLockedAfter = 10;

// One change: all of `apply` or nothing.
int inTransaction(sqlite3* db, const std::function<int(sqlite3*)>& apply) {
  int rc = sql::exec(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  rc = apply(db);
  if (rc == SQLITE_OK) rc = sql::exec(db, "COMMIT");
  if (rc != SQLITE_OK) sql::exec(db, "ROLLBACK");
  return rc;
}

}  // namespace

void ProgressStore::idle() {
  if (!pending_.empty()) retryPending();
  checkDeeply();
  if (saving_ && committedSinceCheckpoint_ && pending_.empty()) checkpoint();
}

void ProgressStore::checkpoint() {
  // Everything the log holds goes into the main file, and the log back to nothing; a
  // reader in another window only makes it stop short, to be finished next time.
  const int rc =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc == SQLITE_OK) committedSinceCheckpoint_ = false;
}

// Every change waiting, in order, in one transaction: written all together or kept.
int ProgressStore::writePending() {
  const int rc = inTransaction(db_, [this](sqlite3* db) {
    for (const Change& c : pending_)
      if (const int failed = c(db); failed != SQLITE_OK) return failed;
    return SQLITE_OK;
  });
  if (rc == SQLITE_OK) {
    pending_.clear();
    committedSinceCheckpoint_ = saving_;
  }
  return rc;
}

void ProgressStore::change(Change apply) {
  if (!db_) return;
  if (pending_.empty()) pendingSince_ = services_.now ? services_.now() : 0;
  pending_.push_back(std::move(apply));
  retryPending();
}

void ProgressStore::retryPending() {
  const int rc = writePending();
  if (rc == SQLITE_OK) return;
  if (saving_ && isBusy(rc)) {
    // Another program holds the lock: the changes wait, and the window does not.
    const int64_t now = services_.now ? services_.now() : 0;
    if (!toldLocked_ && now - pendingSince_ >= kTellLockedAfter) {
      toldLocked_ = true;
      tell(lockedNotice(file_.string()));
    }
    return;
  }
  if (saving_) {
    cause_ = causeOf(rc, file_);
    keepInMemory(false, cause_, causePath());
    if (writePending() == SQLITE_OK) return;
  }
  pending_.clear();  // what even memory refuses would block every later change
}

}  // namespace progress
