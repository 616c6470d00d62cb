#pragma once
// Garbles one leaf page of a store's table, as a failing disk sector would, past the page
// header so that the file still opens and only reading that page fails.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace progress_testing {

struct DamagedPage {
  int64_t page = 0;  // 0: no leaf found (or no dbstat)
  int64_t rows = 0;  // the rows it held
};

// The fourth leaf of `table`, so that rows stand on both sides of it.
inline DamagedPage damageALeafOf(const std::filesystem::path& file, const char* table) {
  DamagedPage damaged;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' "
                     "ORDER BY pageno LIMIT 1 OFFSET 3",
                     -1, &q, nullptr);
  sqlite3_bind_text(q, 1, table, -1, SQLITE_STATIC);
  if (sqlite3_step(q) == SQLITE_ROW)
    damaged = {sqlite3_column_int64(q, 0), sqlite3_column_int64(q, 1)};
  const int64_t pageSize = [db] {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr);
    const int64_t size = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 4096;
    sqlite3_finalize(s);
    return size;
  }();
  sqlite3_finalize(q);
  sqlite3_close(db);
  if (damaged.page > 0) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((damaged.page - 1) * pageSize + 8);
    f << std::string(static_cast<size_t>(pageSize - 96), '\xA5');
  }
  return damaged;
}

}  // namespace progress_testing
