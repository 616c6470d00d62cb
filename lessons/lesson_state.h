#pragma once
#include <string>

namespace lessons {

// The navigation variables: the page key and its two parts.
struct LessonState {
  std::string LessonFileName;
  std::string LessonCode;
  std::string PageCode;
  std::string PageKey;
};

}  // namespace lessons
