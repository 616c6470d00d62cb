#pragma once
// The start-up sums of the data files this build ships, from the course compiler.
#include "course_sums.h"
#include "platform/platform.h"

namespace app {

inline platform::ExpectedSums shippedSums() {
  return {course::kExerciseFileByteSum, course::kLessonFileByteSum, course::kDictionaryCharCount};
}

}  // namespace app
