#pragma once
// A temporary home for one store, with a clock the test sets and a dictionary to draw from.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "progress/progress_store.h"
#include "progress/store_schema.h"
#include "progress/store_services.h"
#include "quiz/review_draw.h"
#include "support/temp_dir.h"
#include "text/course_text.h"

namespace progress_testing {

namespace fs = std::filesystem;

class StoreDir {
 public:
  explicit StoreDir(const std::string& folder = "tavoko") {
    std::string pattern = (fs::temp_directory_path() / "tavoko-store-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    dir_ = root_ / folder;
  }
  ~StoreDir() {
    std::error_code ec;
    for (const fs::path& p : {root_, dir_})
      fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  StoreDir(const StoreDir&) = delete;
  StoreDir& operator=(const StoreDir&) = delete;

  progress::StoreServices services(int64_t maxPages = 0) {
    progress::StoreServices s;
    s.directory = [d = dir_] { return d; };
    s.now = [this] { return clock; };
    s.maxPages = maxPages;
    return s;
  }
  const fs::path& root() const { return root_; }
  const fs::path& dir() const { return dir_; }
  fs::path file() const { return dir_ / progress::kStoreFileName; }
  // Every file in the store's folder, by name.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_, ec)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }

  int64_t clock = 1'700'000'000;

 private:
  fs::path root_;
  fs::path dir_;
};

inline std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs fixed SQL on a file with a connection of its own.
inline void execOn(const fs::path& file, const std::string& sql) {
  fs::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The first column of the first row, as text; the SQLite error text when it fails.
inline std::string queryText(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
  std::string out = sqlite3_step(s) == SQLITE_ROW
                        ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                        : sqlite3_errmsg(db);
  sqlite3_finalize(s);
  return out;
}

// PRAGMA integrity_check on a file, through a connection of its own.
inline std::string integrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  const std::string out = queryText(db, "PRAGMA integrity_check");
  sqlite3_close(db);
  return out;
}

// A word of one line, from UTF-8.
inline text::WordKey word(const std::string& utf8) {
  return {text::fromUtf8(utf8), ""};
}

// The review draw's view of a store's missed words, as the window gives it.
inline quiz::MissedWords missedIn(const progress::ProgressStore& store) {
  return [&store](size_t offset, size_t limit) { return store.missedWords(offset, limit); };
}

// A store file as the program of schema version `version` left it.
inline void storeOfVersion(const fs::path& file, int64_t version) {
  fs::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(progress::migrate(db, version), SQLITE_OK);
  sqlite3_close(db);
}

// A dictionary in course text, CR LF lines.
inline void writeDictionary(const fs::path& p, const std::vector<std::string>& lines) {
  writeBytes(p, testing_support::crlf(lines));
}

// Runs `scenario` where the file system's permissions hold: as root, in a child that has
// given up root (root may write anywhere). Returns what the scenario found wrong.
inline std::string withoutRoot(StoreDir& d, const std::function<std::string()>& scenario) {
  if (geteuid() != 0) return scenario();
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const uid_t nobody = 65534;
  for (const auto& e : fs::recursive_directory_iterator(d.root()))
    if (chown(e.path().c_str(), nobody, nobody) != 0) return "chown failed";
  if (chown(d.root().c_str(), nobody, nobody) != 0) return "chown failed";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string found = setgid(nobody) == 0 && setuid(nobody) == 0 ? scenario() : "setuid";
    found += '\n';
    if (write(fds[1], found.data(), found.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  std::string found;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) found.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the scenario crashed";
  return found.empty() ? "no report" : found.substr(0, found.size() - 1);
}

#define CHECK_THAT(cond) \
  if (!(cond)) return std::string("failed: ") + #cond

}  // namespace progress_testing
