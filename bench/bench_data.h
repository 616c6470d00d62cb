#pragma once
// The benchmark's data: the shipped files, and the same ten times over in a folder the
// benchmark makes for itself.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

inline const std::string kShipped = TAVOKO_DATA_DIR;

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A folder with each data file repeated ten times (made once per run).
inline const std::string& tenfold() {
  static const std::string dir = [] {
    const auto d = std::filesystem::temp_directory_path() / "tavoko-bench-x10";
    std::filesystem::create_directories(d);
    for (const char* name : {"leciono.txt", "ekzerco.txt", "esppor.txt"}) {
      const std::string bytes = readBytes(kShipped + "/" + name);
      std::ofstream out(d / name, std::ios::binary | std::ios::trunc);
      for (int i = 0; i < 10; ++i) out << bytes;
    }
    return d.string();
  }();
  return dir;
}

inline const std::string& dataDir(int scale) {
  return scale == 1 ? kShipped : tenfold();
}

}  // namespace bench
