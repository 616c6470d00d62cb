#pragma once
// The benchmark's data: the shipped files, and the same ten times over in a folder the
// benchmark makes for itself.
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "text/data_file_names.h"

namespace bench {

inline const std::string kShipped = TAVOKO_DATA_DIR;

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A fresh temporary folder named `prefix` and six random characters, removed at the end of
// the run; a fixed path could hold another run's files or belong to someone else.
inline const std::string& freshTempDir(const char* prefix) {
  struct Folder {
    std::string path;
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static std::deque<Folder> made;
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the benchmark");
  // Made in place: a temporary Folder would remove the folder as it went.
  return made.emplace_back().path = pattern;
}

// A folder with each data file repeated ten times, made once per run.
inline const std::string& tenfold() {
  static const std::string& dir = []() -> const std::string& {
    const std::string& d = freshTempDir("tavoko-bench-x10-");
    for (const char* name :
         {text::kLessonFileName, text::kExerciseFileName, text::kDictionaryFileName}) {
      const std::string bytes = readBytes(kShipped + "/" + name);
      std::ofstream out(std::filesystem::path(d) / name, std::ios::binary | std::ios::trunc);
      for (int i = 0; i < 10; ++i) out << bytes;
    }
    return d;
  }();
  return dir;
}

inline const std::string& dataDir(int scale) {
  return scale == 1 ? kShipped : tenfold();
}

}  // namespace bench
