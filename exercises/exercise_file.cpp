/*
 * Loads one exercise set from the exercise file and steps through its drill. loadExerciseSet
 * builds the key, reads the matching blocks, and copies drill items and counters into the shared
 * ExerciseState. Items alternate question and answer, so a step moves two positions.
 */
#include "exercise_file.h"

#include <algorithm>
#include <cstring>

#include "exercise_state.h"

#include "text/data_file.h"
#include "text/substring.h"
#include "text/two_digits.h"

namespace exercises {

using text::twoDigits;

std::string ComposeExerciseKey(int lessonIndex, int setIndex) {
  // Indexes are 0-based and the key is 1-based: lesson 0 with set 0 gives "*0101", and lesson -1
  // with set 2 gives "*0003".
  const std::string lesson = lessonIndex < 0 ? "00" : twoDigits(lessonIndex + 1);
  return "*" + lesson + twoDigits(setIndex + 1);
}

std::vector<ExerciseBlock> readExerciseBlocks(text::DataFile& file, const std::string& key) {
  std::vector<ExerciseBlock> blocks;
  std::string line;
  bool anyLine = false;
  auto isKey = [&key](const char* text, size_t size) {
    // The size test comes first so memcmp never reads past a line shorter than the key.
    return size >= key.size() && std::memcmp(text, key.data(), key.size()) == 0;
  };
  while (file.readLineMatching(line, isKey, anyLine)) {
    if (!file.readLine(line)) break;
    ExerciseBlock block;
    if (line.starts_with("*D")) {
      block.drill = true;
    } else if (!line.starts_with("*L")) {
      continue;
    }
    if (file.readLine(line)) {
      block.title = text::copy(line, 3, static_cast<long long>(line.size()));
      while (file.readLine(line) && !line.starts_with("@@")) {
        // Surplus drill lines are read but dropped, which keeps the reader moving to "@@" and the
        // later copy within DrillItems.
        if (!block.drill || block.items.size() < kDrillCapacity) block.items.push_back(line);
      }
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

DrillPosition NextDrillQuestion(int drillPos, int questionNumber, int drillCount) {
  int pos = drillPos + 2;
  int number = questionNumber + 1;
  // With 6 items, 3 goes to 5, and 5 goes to 7 and wraps to 1; with 5 items, 3 already wraps, as
  // position 6 holds no answer.
  if (pos + 1 > drillCount) pos = number = 1;
  return {pos, number};
}

std::vector<ExerciseBlock> loadExerciseSet(ExerciseState& state, text::DataFile& file,
                                           int lessonIndex, int setIndex,
                                           const std::function<void()>& opened) {
  state.ExerciseFileName = kExerciseFileName;
  state.ExerciseKey = ComposeExerciseKey(lessonIndex, setIndex);
  file.open(state.ExerciseFileName);
  if (opened) opened();
  state.DrillCount = 0;
  state.DrillPos = 0;
  auto blocks = readExerciseBlocks(file, state.ExerciseKey);
  file.close();
  for (const ExerciseBlock& block : blocks) {
    if (!block.drill) continue;
    // Positions beyond this drill's count keep what an earlier drill left there.
    std::copy(block.items.begin(), block.items.end(), state.DrillItems.begin());
    state.DrillCount = static_cast<int>(block.items.size());
    state.DrillPos = 1;
    state.QuestionNumber = 1;
  }
  return blocks;
}

}  // namespace exercises
