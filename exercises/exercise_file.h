#pragma once
// The exercise file: blocks of a key line, a kind line ("*D" drill, "*L" reading), a
// title line (shown from its third character), item lines, and an end line "@@".
#include <optional>
#include <string>
#include <vector>

#include "text/data_file_names.h"

namespace text {
class DataFile;
}

namespace exercises {

using text::kExerciseFileName;
inline constexpr int kDrillCapacity = 24;

// L: lesson index 0..11 or -1 for none; S: set index 0..9.
std::string ComposeExerciseKey(int lessonIndex, int setIndex);

struct ExerciseBlock {
  bool drill = false;                // "*D"; otherwise "*L"
  std::optional<std::string> title;  // empty when the file ended before the title line
  std::vector<std::string> items;    // a drill keeps at most kDrillCapacity
};

// Every block with the key, in file order; reads the file to its end.
std::vector<ExerciseBlock> readExerciseBlocks(text::DataFile& file, const std::string& key);

struct DrillPosition {
  int pos;
  int number;
};

// The next question: two items on, wrapping to the first when its answer would lie
// beyond the last stored item.
DrillPosition NextDrillQuestion(int drillPos, int questionNumber, int drillCount);

}  // namespace exercises
