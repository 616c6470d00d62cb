#pragma once
// Page keys: "*" + lesson code + page code.
#include <string>

#include "lesson_state.h"

namespace lessons {

// The first information page, where the lesson tab starts.
inline constexpr const char* kFirstPageKey = "*I000";

// Entry index -1..12: "I0" for 0, two digits below 10, "0-1" for no entry.
std::string LessonCode(int entryIndex);
// Page value 0..10: two digits.
std::string PageCode(int pageValue);
std::string PageKey(const std::string& lessonCode, const std::string& pageCode);

// The page selector's change in the state: the page code of `pageValue`, "I0" for a
// lesson code of "00", and the page key they make, which it returns.
const std::string& selectPage(LessonState& state, int pageValue);

}  // namespace lessons
