#pragma once
// A temporary working directory for one test, with helpers to write data files as
// raw bytes. The directory is removed and the old working directory restored on exit.
// The learner's data directory ($XDG_DATA_HOME) points into a second temporary directory
// for as long, so no test reads or writes a real progress store.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Points $XDG_DATA_HOME at a fresh temporary directory for as long as it lives.
class TempDataHome {
 public:
  TempDataHome() {
    std::string home = (std::filesystem::temp_directory_path() / "tavoko-home-XXXXXX").string();
    dir_ = mkdtemp(home.data());
    if (const char* was = std::getenv("XDG_DATA_HOME")) old_ = was;
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  }
  ~TempDataHome() {
    if (old_) {
      setenv("XDG_DATA_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  TempDataHome(const TempDataHome&) = delete;
  TempDataHome& operator=(const TempDataHome&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::optional<std::string> old_;
};

class TempWorkDir {
 public:
  TempWorkDir() : old_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavoko-test-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    std::filesystem::current_path(dir_);
  }
  ~TempWorkDir() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  // $XDG_DATA_HOME while this directory lives.
  const std::filesystem::path& dataHome() const { return dataHome_.path(); }

 private:
  TempDataHome dataHome_;
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

inline void writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Lines joined with CR LF, each line ended.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace testing_support
