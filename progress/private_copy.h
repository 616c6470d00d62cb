#pragma once
// Reading a store whose folder may not be written: a private copy of the file and its
// log in a temporary folder of its own, so that SQLite can bring the log in; failing
// that, the file alone as it stands.
#include <sqlite3.h>

#include <filesystem>

namespace progress {

class PrivateCopy {
 public:
  explicit PrivateCopy(const std::filesystem::path& file);
  ~PrivateCopy();
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;
  // Empty when no copy could be made.
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path dir_, file_;
};

// A file URI that SQLite reads as it stands, without locks or log; `?`, `#` and `%` in
// the path are escaped.
std::string immutableUri(const std::filesystem::path& file);

// A connection that reads `file` with its log through `copy`, else the file alone; null
// when neither opens.
sqlite3* openReadable(const std::filesystem::path& file, const PrivateCopy& copy);

}  // namespace progress
