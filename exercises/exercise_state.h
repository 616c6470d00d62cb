#pragma once
#include <array>
#include <string>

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

}  // namespace exercises
