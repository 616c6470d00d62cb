#include "score_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quiz {

std::string ScoreText(int correct, int rounds, char decimalSeparator) {
  const double value = static_cast<double>(correct) / rounds * 100.0;
  // 18 significant decimal digits, then decimal rounding on them, so that a value such
  // as 6.25 rounds up as written rather than as the nearest binary fraction falls.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17e", value < 0 ? -value : value);
  std::string digits;
  for (const char* c = buf; *c && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') digits += *c;
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);  // value = 0.d1d2.. * 10^(exp+1)
  int pointPos = exponent + 1;                          // digits before the point
  if (value == 0) pointPos = 1;
  // Keep at most 3 significant digits and at most 1 decimal.
  const int keep = value == 0 ? 0 : std::min(3, pointPos + 1);
  std::string kept = keep > 0 ? digits.substr(0, static_cast<size_t>(keep)) : "";
  if (keep >= 0 && static_cast<size_t>(keep) < digits.size() &&
      digits[static_cast<size_t>(keep)] >= '5') {
    // Round up, carrying to the left.
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
      ++pointPos;
    }
  }
  // kept holds significant digits starting at 10^(pointPos-1); build the fixed text.
  long long scaled = 0;  // value * 10, rounded
  for (char c : kept) scaled = scaled * 10 + (c - '0');
  const int shift = pointPos + 1 - static_cast<int>(kept.size());  // digits to append
  for (int k = 0; k < shift; ++k) scaled *= 10;
  if (shift < 0) scaled = 0;  // below one decimal: rounds to 0.0
  std::string out = value < 0 && scaled != 0 ? "-" : "";
  out += std::to_string(scaled / 10);
  out += decimalSeparator;
  out += static_cast<char>('0' + scaled % 10);
  return out;
}

}  // namespace quiz
