#pragma once
// Where the learner is, in the terms of the lesson tab and the exercise tab, and what is
// done: the pieces the window needs from the store, kept free of any window.
#include <optional>
#include <string>
#include <vector>

#include "progress_store.h"

namespace progress {

// The lesson page a page key names, for lessons 1..12 and pages 0..10 only: the
// information pages and keys made of typed text name none.
std::optional<LessonPage> lessonPageOfKey(const std::string& pageKey);

// "Leciono 04, paĝo 7", in course text.
std::string continueHint(LessonPage at);

// Follows the answers revealed in one drill: done once every question's answer was shown.
class DrillReveals {
 public:
  // A new set: `drillCount` stored items make max(1, drillCount / 2) questions.
  void start(int drillCount);
  // The answer of question `number` was revealed; true the first time all of them were.
  bool reveal(int number);

 private:
  std::vector<bool> revealed_;
  int left_ = 0;
};

}  // namespace progress
