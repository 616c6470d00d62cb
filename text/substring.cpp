/*
 * Cuts and trims strings by clamping positions to the text before calling substr.
 */
#include "substring.h"

namespace text {

std::string copy(std::string_view s, long long start, long long length) {
  if (start < 1) start = 1;
  const auto size = static_cast<long long>(s.size());
  if (length <= 0 || start > size) return {};
  // Compares against what remains instead of adding start and length, which could overflow: start
  // 3, length 9 in "abcde" leaves 3, giving "cde".
  if (length > size - start + 1) length = size - start + 1;
  return std::string(s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
  // A string of blanks alone brings b up to e and gives "".
  return std::string(s.substr(b, e - b));
}

}  // namespace text
