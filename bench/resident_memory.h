#pragma once
// The process's resident memory, as the start-up probes report it once the window shows.
#include <fstream>
#include <string>

namespace bench {

inline long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace bench
