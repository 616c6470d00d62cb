#pragma once
// Why the store's file cannot be opened or written, read from what SQLite reports and what
// the file system shows.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "store_notices.h"

namespace progress {

inline bool isBusy(int rc) {
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

inline bool isDamage(int rc) {
  return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}

// Can the file be opened for `mode` ("rb", "rb+")? A file that is not there can.
bool opens(const std::filesystem::path& file, const char* mode);

// Why a file could not be written, from what SQLite said and what the file system shows.
Cause causeOf(int rc, const std::filesystem::path& file);

// What stands at the store's name, when it is something SQLite must not open.
std::optional<Cause> notAFile(const std::filesystem::path& file);

// Why a folder for the store could not be made.
Cause folderCause(const std::error_code& ec);

}  // namespace progress
