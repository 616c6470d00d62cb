#pragma once
// Substring copy and trimming with the course's rules: 1-based positions, a start
// before 1 counts as 1, a length of zero or less gives "", nothing outside the string
// is ever read.
#include <string>
#include <string_view>

namespace text {

std::string copy(std::string_view s, long long start, long long length);

// Removes leading and trailing bytes of value 0x20 or less, and nothing else.
std::string trim(std::string_view s);

}  // namespace text
