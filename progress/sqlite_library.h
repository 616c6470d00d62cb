#pragma once
// SQLite, loaded when the store first opens instead of when the program starts: the store
// opens after the window's first paint, so starting the window is spared loading the
// library. Every call the store makes goes through this table.
#include <sqlite3.h>

namespace progress::sql {

struct Library {
  decltype(&::sqlite3_open_v2) open_v2;
  decltype(&::sqlite3_close_v2) close_v2;
  decltype(&::sqlite3_busy_timeout) busy_timeout;
  decltype(&::sqlite3_exec) exec;
  decltype(&::sqlite3_prepare_v2) prepare_v2;
  decltype(&::sqlite3_finalize) finalize;
  decltype(&::sqlite3_reset) reset;
  decltype(&::sqlite3_step) step;
  decltype(&::sqlite3_bind_int64) bind_int64;
  decltype(&::sqlite3_bind_blob64) bind_blob64;
  decltype(&::sqlite3_column_int64) column_int64;
  decltype(&::sqlite3_column_blob) column_blob;
  decltype(&::sqlite3_column_bytes) column_bytes;
  decltype(&::sqlite3_backup_init) backup_init;
  decltype(&::sqlite3_backup_step) backup_step;
  decltype(&::sqlite3_backup_finish) backup_finish;
};

// The library, loaded at the first call; nullptr when it cannot be loaded or lacks one of
// the functions above.
const Library* library();

// The library, which the store only uses once library() has it.
inline const Library& api() {
  return *library();
}

}  // namespace progress::sql
