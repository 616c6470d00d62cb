/*
 * Copies a store and its log into a fresh temporary folder and opens the copy read-write, or else
 * opens the original as immutable. The destructor deletes the folder, so a PrivateCopy should
 * outlive the connection opened through it.
 */
#include "private_copy.h"

#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace progress {

namespace fs = std::filesystem;

std::string immutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const char ch : file.string()) {
    const auto c = static_cast<unsigned char>(ch);
    // These would end or alter the path inside a URI: "a#b" becomes "file:a%23b?immutable=1".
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

PrivateCopy::PrivateCopy(const fs::path& file) {
  std::error_code ec;
  std::random_device random;
  for (int attempt = 0; attempt < 8 && dir_.empty(); ++attempt) {
    const fs::path d =
        fs::temp_directory_path(ec) / ("tavoko-progreso-" + std::to_string(random()));
    // create_directory returns false for a folder that already exists, so dir_ is only ever one
    // made here.
    if (!ec && fs::create_directory(d, ec) && !ec) dir_ = d;
  }
  if (dir_.empty()) return;
  fs::path wal = file;
  wal += "-wal";
  fs::path copy = dir_ / file.filename(), copyWal = copy;
  copyWal += "-wal";
  if (!fs::copy_file(file, copy, ec) || ec) return;
  // A log that fails to copy spoils the whole copy, as its changes would be missing; file_ then
  // stays empty. SQLite rebuilds the -shm itself.
  if (fs::exists(wal, ec) && (!fs::copy_file(wal, copyWal, ec) || ec)) return;
  file_ = copy;
}

PrivateCopy::~PrivateCopy() {
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

sqlite3* openReadable(const fs::path& file, const PrivateCopy& copy) {
  sqlite3* db = nullptr;
  if (!copy.file().empty() &&
      sqlite3_open_v2(copy.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    return db;
  // A failed open can still leave a handle to close.
  sqlite3_close_v2(std::exchange(db, nullptr));
  if (sqlite3_open_v2(immutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK)
    return db;
  sqlite3_close_v2(db);
  return nullptr;
}

}  // namespace progress
