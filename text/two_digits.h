#pragma once
#include <string>

namespace text {

// 0..99 as two digits ("07"), the way lesson, page and set numbers stand in keys; a
// negative number keeps the leading zero too ("0-1"), as keys for "no entry" show it.
inline std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return n < 10 ? "0" + s : s;
}

}  // namespace text
