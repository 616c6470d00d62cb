#pragma once
// Thin owners of SQLite handles. Every value reaches SQL as a bound parameter; the only
// text given to SQLite is the program's own fixed statements.
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace progress::sql {

class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, as in "?1".
  Statement& bind(int index, int64_t value);
  Statement& bind(int index, const std::string& bytes);  // as a blob: course text, unconverted
  // SQLITE_ROW, SQLITE_DONE, or the error met preparing, binding or stepping.
  int step();
  // Steps to the end; SQLITE_OK when it got there.
  int run();
  // Ready to run again, with new values bound.
  void reset() { sqlite3_reset(stmt_); }
  int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string bytes(int column) const;
  sqlite3_stmt* handle() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int status_ = SQLITE_OK;
};

// Runs fixed statements without parameters.
int exec(sqlite3* db, const char* sql);

// The single integer a query such as a PRAGMA returns; `rc` receives the outcome.
int64_t queryInteger(sqlite3* db, const char* sql, int& rc);

}  // namespace progress::sql
