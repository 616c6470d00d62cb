#include "progress_figures.h"

#include <set>

#include "exercises/exercise_file.h"
#include "progress/progress_store.h"
#include "text/data_file.h"
#include "text/io_error.h"

namespace app {

namespace {

// "*LLSS": a block's key line, lesson and set from 01.
bool isKey(const std::string& line, int& lesson, int& set) {
  if (line.size() < 5 || line[0] != '*') return false;
  for (int i = 1; i < 5; ++i)
    if (line[static_cast<size_t>(i)] < '0' || line[static_cast<size_t>(i)] > '9') return false;
  lesson = (line[1] - '0') * 10 + (line[2] - '0');
  set = (line[3] - '0') * 10 + (line[4] - '0');
  return lesson >= 1 && lesson <= overview::kLessons && set >= 1 && set <= overview::kSetsPerLesson;
}

}  // namespace

DrillCounts countDrills() {
  DrillCounts counts{};
  try {
    text::DataFile file(exercises::kExerciseFileName);
    std::set<std::pair<int, int>> drills;
    std::string line;
    int lesson = 0, set = 0;
    bool afterKey = false;
    while (file.readLine(line)) {
      if (afterKey && line.starts_with("*D")) drills.insert({lesson, set});
      afterKey = isKey(line, lesson, set);
    }
    for (const auto& [l, s] : drills) ++counts[static_cast<size_t>(l - 1)];
  } catch (const text::IoError&) {
    // The page still shows pages and sets; the tabs report the file themselves.
  }
  return counts;
}

overview::ProgressFigures gatherFigures(const progress::ProgressStore* store,
                                        const DrillCounts& drills) {
  overview::ProgressFigures f;
  for (size_t i = 0; i < f.lessons.size(); ++i) f.lessons[i].drillsTotal = drills[i];
  if (!store || !store->saving()) {
    f.saving = false;
    if (!store) return f;
  }
  const auto marks = store->setMarks();
  for (size_t i = 0; i < marks.size(); ++i) {
    auto& lesson = f.lessons[i / overview::kSetsPerLesson];
    lesson.setsOpened += marks[i].opened ? 1 : 0;
    lesson.drillsDone += marks[i].drillDone ? 1 : 0;
  }
  const auto seen = store->pagesSeen();
  for (size_t i = 0; i < seen.size() && i < f.lessons.size(); ++i) f.lessons[i].pagesRead = seen[i];
  const auto totals = store->quizTotals();
  f.quizRounds = totals.rounds;
  f.quizRight = totals.rightAnswers;
  return f;
}

}  // namespace app
