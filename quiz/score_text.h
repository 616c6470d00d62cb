#pragma once
#include <string>

namespace quiz {

// correct / rounds * 100 with one decimal: cut to at most three significant digits and
// one decimal, halves rounded away from zero. `rounds` is at least 1.
std::string ScoreText(int correct, int rounds, char decimalSeparator);

}  // namespace quiz
