#pragma once
// The benchmark's data: the shipped files, and the same ten times over in a folder the
// benchmark makes for itself.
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

// A fresh temporary folder with each data file repeated ten times, made once per run and
// removed at its end; a fixed path could hold another run's files or belong to someone else.
inline const std::string& tenfold() {
  struct Folder {
    std::string path;
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder dir = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tavoko-bench-x10-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the benchmark");
    const std::filesystem::path d = pattern;
    for (const char* name :
         {text::kLessonFileName, text::kExerciseFileName, text::kDictionaryFileName}) {
      const std::string bytes = readBytes(kShipped + "/" + name);
      std::ofstream out(d / name, std::ios::binary | std::ios::trunc);
      for (int i = 0; i < 10; ++i) out << bytes;
    }
    return Folder{d.string()};
  }();
  return dir.path;
}

inline const std::string& dataDir(int scale) {
  return scale == 1 ? kShipped : tenfold();
}

}  // namespace bench
