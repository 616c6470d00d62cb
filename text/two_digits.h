#pragma once
#include <string>

namespace text {

// 0..99 as two digits ("07"), the way lesson, page and set numbers stand in keys.
inline std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return n >= 0 && n < 10 ? "0" + s : s;
}

}  // namespace text
