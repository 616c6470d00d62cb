#pragma once
// The start-up sums of the data files this build ships, from the course compiler.
#include "controls/platform.h"
#include "course_sums.h"

namespace app {

inline controls::ExpectedSums shippedSums() {
  return {course::kExerciseFileByteSum, course::kLessonFileByteSum, course::kDictionaryCharCount};
}

}  // namespace app
