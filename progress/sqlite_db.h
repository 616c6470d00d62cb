#pragma once
// Thin owners of SQLite handles. Every value reaches SQL as a bound parameter; the only
// text given to SQLite is the program's own fixed statements.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "sqlite_library.h"

namespace progress::sql {

class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement() { api().finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, as in "?1".
  Statement& bind(int index, int64_t value);
  Statement& bind(int index, const std::string& bytes);  // as a blob: course text, unconverted
  // SQLITE_ROW, SQLITE_DONE, or the error.
  int step();
  // Steps to the end; SQLITE_OK when it got there.
  int run();
  // Ready to run again, with new values bound.
  void reset() { api().reset(stmt_); }
  int64_t integer(int column) const { return api().column_int64(stmt_, column); }
  std::string bytes(int column) const;
  // The first error met while preparing or binding, SQLITE_OK without one.
  int status() const { return status_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int status_ = SQLITE_OK;
};

// Runs fixed statements without parameters.
int exec(sqlite3* db, const char* sql);

// The single integer a query such as a PRAGMA returns; `rc` receives the outcome.
int64_t queryInteger(sqlite3* db, const char* sql, int& rc);

}  // namespace progress::sql
