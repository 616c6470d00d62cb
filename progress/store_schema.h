#pragma once
// The store's schema, its version (PRAGMA user_version) and the migrations that bring an
// older file up to it in place.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace progress {

// "TAVK": marks the file as this program's (PRAGMA application_id).
inline constexpr int64_t kApplicationId = 0x5441564B;
// Counts never grow beyond this, whatever a file holds.
inline constexpr int64_t kCountCap = 1'000'000'000;
// A count as read from a file, within 0..kCountCap.
inline int64_t clampCount(int64_t n) {
  return std::clamp<int64_t>(n, 0, kCountCap);
}

// The version the migrations bring a file to.
int64_t schemaVersion();

// Brings a file of an older version (0: empty) to `upTo` (an older version only to make
// the files an older program wrote), one migration per transaction, each setting the
// version it reaches. Safe to race with another window: the version is read again once
// the write lock is held. Takes no write lock when the file is up to date. Returns the
// SQLite outcome.
int migrate(sqlite3* db, int64_t upTo);
inline int migrate(sqlite3* db) {
  return migrate(db, schemaVersion());
}

// The tables a file of the current version holds.
const std::set<std::string>& currentTables();

// Head as the store keys words: trimmed and folded (text::lowerCase), as SQL
// `fold_head(x)` also computes it in the migrations.
std::string foldedHead(const std::string& head);

}  // namespace progress
