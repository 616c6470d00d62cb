#pragma once
// The drill items of the whole course, each question with its answer, as the drill shows
// them: for each lesson and set the last drill block of the key.
#include <string>
#include <vector>

namespace exercises {

struct DrillItem {
  std::string setKey;  // the exercise key, "*0102"
  std::string question;
  std::string answer;
};

// Throws text::IoError when the exercise file cannot be read.
std::vector<DrillItem> courseDrillItems(const std::string& exerciseFile);

}  // namespace exercises
