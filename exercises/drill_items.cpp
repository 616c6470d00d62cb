/*
 * Collects question and answer pairs by reading the exercise file anew for each of the 120 lesson
 * and set keys.
 */
#include "drill_items.h"

#include "exercise_file.h"
#include "text/data_file.h"

namespace exercises {

std::vector<DrillItem> courseDrillItems(const std::string& exerciseFile) {
  std::vector<DrillItem> items;
  text::DataFile file;
  for (int lesson = 0; lesson < 12; ++lesson) {
    for (int set = 0; set < 10; ++set) {
      const std::string key = ComposeExerciseKey(lesson, set);
      file.open(exerciseFile);
      const std::vector<ExerciseBlock> blocks = readExerciseBlocks(file, key);
      file.close();
      const ExerciseBlock* drill = nullptr;
      for (const ExerciseBlock& block : blocks)
        if (block.drill) drill = &block;
      if (!drill) continue;
      // Items alternate question and answer; with five items the pairs are 0-1 and 2-3, and the
      // last, unanswered, is left out.
      for (size_t i = 0; i + 1 < drill->items.size(); i += 2)
        items.push_back({key, drill->items[i], drill->items[i + 1]});
    }
  }
  return items;
}

}  // namespace exercises
