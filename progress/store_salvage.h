#pragma once
// What can still be read of a damaged store, table by table, for the new store begun in
// its place. A row that cannot be read is passed over.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace progress {

struct Salvage {
  using Value = std::shared_ptr<sqlite3_value>;
  struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
  };
  std::map<std::string, Table> tables;
  int64_t rows() const;
};

// Reads every table of the current schema that `damaged` has, in the columns both know,
// from the first row on and, where a damaged page stops the reading, from the last row
// back to it. Every name in the SQL it runs is the program's own.
Salvage readSalvage(sqlite3* damaged);

// Adds the rows to `fresh` in one transaction; returns how many went in.
int64_t writeSalvage(sqlite3* fresh, const Salvage& salvage);

}  // namespace progress
