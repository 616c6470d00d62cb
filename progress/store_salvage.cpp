/*
 * Carries the rows that can still be read from a damaged store into a fresh one. currentShapes
 * builds the present schema in memory to learn which tables and columns to look for; readSalvage
 * copies matching rows into memory, and writeSalvage inserts them in one transaction. The copied
 * values belong to the Salvage, so they outlast the statements they came from. Reading may stop at
 * damage and keeps what it had.
 */
#include "store_salvage.h"

#include <set>

#include "sqlite_db.h"
#include "store_schema.h"

namespace progress {

namespace {

std::string quotedName(const std::string& name) {
  return "\"" + name + "\"";  // the schema's own names: letters, digits and _
}

// The suffix goes after each name: lesson and page with " DESC" give "lesson" DESC, "page" DESC.
std::string joined(const std::vector<std::string>& names, const char* suffix = "") {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + quotedName(n) + suffix;
  return out;
}

std::vector<std::string> namesOf(sqlite3* db, const char* sql, const std::string& table) {
  std::vector<std::string> out;
  sql::Statement q(db, sql);
  q.bind(1, table);
  while (q.step() == SQLITE_ROW) out.push_back(q.bytes(0));
  return out;
}

// The columns and the primary key of a table as the current schema has them.
struct Shape {
  std::vector<std::string> columns, key;
};
// The shapes come from running migrate on an empty database, so they follow the schema without a
// second list of columns to maintain.
std::map<std::string, Shape> currentShapes() {
  std::map<std::string, Shape> shapes;
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  migrate(db);
  for (const std::string& t : currentTables()) {
    shapes[t].columns = namesOf(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", t);
    // pk is a column's place in the primary key, counted from 1, and 0 outside it.
    shapes[t].key =
        namesOf(db, "SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk", t);
  }
  sqlite3_close_v2(db);
  return shapes;
}

// However large a damaged file claims to be, the copy ends.
constexpr size_t kMostRows = 1'000'000;

// Steps through `q` until its end or the first row that cannot be read; false at an error.
bool readRows(sqlite3_stmt* q, size_t columns, std::vector<std::vector<Salvage::Value>>& rows) {
  // `rows` may already hold those of an earlier pass, so the limit applies to both passes
  // together.
  while (rows.size() < kMostRows) {
    const int rc = sqlite3_step(q);
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return false;
    std::vector<Salvage::Value> row;
    // SQLite's column value may not be used after the next step. The duplicate keeps its type and
    // is freed by sqlite3_value_free.
    for (size_t c = 0; c < columns; ++c)
      row.emplace_back(sqlite3_value_dup(sqlite3_column_value(q, static_cast<int>(c))),
                       sqlite3_value_free);
    rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace

int64_t Salvage::rows() const {
  int64_t n = 0;
  for (const auto& [name, table] : tables) n += static_cast<int64_t>(table.rows.size());
  return n;
}

Salvage readSalvage(sqlite3* damaged) {
  Salvage salvage;
  for (const auto& [table, shape] : currentShapes()) {
    const std::vector<std::string> found =
        namesOf(damaged, "SELECT name FROM pragma_table_info(?1)", table);
    const std::set<std::string> there(found.begin(), found.end());
    Salvage::Table out;
    // Columns that an older file lacks are left out, and the insert then leaves them to the
    // schema's defaults. A table not found yields no columns and is skipped.
    for (const std::string& c : shape.columns)
      if (there.count(c)) out.columns.push_back(c);
    if (out.columns.empty()) continue;
    const std::string order = shape.key.empty() ? std::string("rowid") : joined(shape.key);
    const std::string descending =
        shape.key.empty() ? std::string("rowid DESC") : joined(shape.key, " DESC");
    const std::string select = "SELECT " + joined(out.columns) + " FROM " + quotedName(table);
    const std::string forwardSql = select + " ORDER BY " += order;
    sql::Statement forward(damaged, forwardSql.c_str());
    // After an error the table is read again from its other end. If keys 40 to 60 of 1 to 100 are
    // unreadable, the first pass can give 1 to 39 and the second 100 down to 61.
    if (!readRows(forward.handle(), out.columns.size(), out.rows)) {
      const std::string backwardSql = select + " ORDER BY " += descending;
      sql::Statement backward(damaged, backwardSql.c_str());
      readRows(backward.handle(), out.columns.size(), out.rows);
    }
    if (!out.rows.empty()) salvage.tables[table] = std::move(out);
  }
  return salvage;
}

int64_t writeSalvage(sqlite3* fresh, const Salvage& salvage) {
  if (sql::exec(fresh, "BEGIN IMMEDIATE") != SQLITE_OK) return 0;
  int64_t kept = 0;
  for (const auto& [table, t] : salvage.tables) {
    std::string values;
    for (size_t c = 0; c < t.columns.size(); ++c) values += c ? ", ?" : "?";
    // OR IGNORE drops a row whose key is already there, such as one met in both passes, or one
    // that breaks a NOT NULL or CHECK rule, and the rest go on.
    const std::string insert = "INSERT OR IGNORE INTO " + quotedName(table) + " (" +
                               joined(t.columns) + ") VALUES (" + values + ")";
    sql::Statement q(fresh, insert.c_str());
    for (const auto& row : t.rows) {
      for (size_t c = 0; c < row.size(); ++c)
        sqlite3_bind_value(q.handle(), static_cast<int>(c) + 1, row[c].get());
      // sqlite3_changes is 0 for an ignored row, so `kept` counts the rows really inserted.
      if (q.step() == SQLITE_DONE) kept += sqlite3_changes(fresh);
      q.reset();
    }
  }
  // Without the commit nothing was kept, so the count is given up and the transaction closed.
  if (sql::exec(fresh, "COMMIT") != SQLITE_OK) {
    sql::exec(fresh, "ROLLBACK");
    return 0;
  }
  return kept;
}

}  // namespace progress
