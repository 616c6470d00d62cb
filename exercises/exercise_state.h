#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "exercise_file.h"

namespace exercises {

struct ExerciseState {
  std::string ExerciseFileName;
  std::string ExerciseKey;
  // Positions 1..24 at indexes 0..23; never cleared, so a shorter drill keeps the items
  // of an earlier one beyond its own count.
  std::array<std::string, kDrillCapacity> DrillItems;
  int DrillCount = 0;
  int DrillPos = 0;
  int QuestionNumber = 0;

  const std::string& item(int position) const {
    return DrillItems.at(static_cast<size_t>(position - 1));
  }
};

// Loads exercise set `setIndex` of lesson `lessonIndex` into the state: the key, the drill
// counters and items. `opened` runs once the file is open, before anything is read; a file
// that fails to open changes nothing after the key. Returns the blocks to show, in file order.
std::vector<ExerciseBlock> loadExerciseSet(ExerciseState& state, text::DataFile& file,
                                           int lessonIndex, int setIndex,
                                           const std::function<void()>& opened);

}  // namespace exercises
