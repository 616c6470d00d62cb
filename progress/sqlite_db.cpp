/*
 * Wraps SQLite statements so that the first failure sticks: a failed prepare or bind stays in
 * status_, later binds are skipped and step returns it, so callers can chain binds and check once
 * at the end.
 */
#include "sqlite_db.h"

namespace progress::sql {

Statement::Statement(sqlite3* db, const char* sql) {
  status_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

Statement& Statement::bind(int index, int64_t value) {
  if (status_ == SQLITE_OK) status_ = sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

Statement& Statement::bind(int index, const std::string& bytes) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive this call.
  if (status_ == SQLITE_OK)
    status_ = sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  return *this;
}

int Statement::step() {
  if (status_ != SQLITE_OK) return status_;
  return sqlite3_step(stmt_);
}

int Statement::run() {
  int rc;
  while ((rc = step()) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Statement::bytes(int column) const {
  // A NULL or zero-length blob comes back as a null pointer.
  const void* data = sqlite3_column_blob(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : "";
}

int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int64_t queryInteger(sqlite3* db, const char* sql, int& rc) {
  Statement s(db, sql);
  rc = s.step();
  // With no row, rc keeps what step returned, SQLITE_DONE or an error.
  if (rc != SQLITE_ROW) return 0;
  rc = SQLITE_OK;
  return s.integer(0);
}

}  // namespace progress::sql
