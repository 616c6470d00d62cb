#pragma once
// The store's schema, its version (PRAGMA user_version) and the migrations that bring an
// older file up to it in place.
#include <sqlite3.h>

#include <cstdint>

namespace progress {

// "TAVK": marks the file as this program's (PRAGMA application_id).
inline constexpr int64_t kApplicationId = 0x5441564B;
inline constexpr int64_t kSchemaVersion = 2;
// Counts never grow beyond this, whatever a file holds.
inline constexpr int64_t kCountCap = 1'000'000'000;

// Brings a file of version `from` (0: empty) to kSchemaVersion, one migration per
// transaction, each setting the version it reaches. Safe to race with another window:
// the version is read again once the write lock is held. Returns the SQLite outcome.
int migrate(sqlite3* db);

}  // namespace progress
