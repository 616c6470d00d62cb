/*
 * Builds the page keys from selector values and keeps the key and its parts in the state: entry 0
 * with page 3 gives "*I003".
 */
#include "lesson_keys.h"

#include "text/two_digits.h"

namespace lessons {

using text::twoDigits;

std::string LessonCode(int entryIndex) {
  std::string code = twoDigits(entryIndex);
  return code == "00" ? "I0" : code;
}

std::string PageCode(int pageValue) {
  return twoDigits(pageValue);
}

std::string PageKey(const std::string& lessonCode, const std::string& pageCode) {
  return "*" + lessonCode + pageCode;
}

const std::string& selectPage(LessonState& state, int pageValue) {
  state.PageCode = PageCode(pageValue);
  // LessonsPage::onTabChanged stores "00", which would otherwise give "*0000" instead of "*I000".
  if (state.LessonCode == "00") state.LessonCode = "I0";
  state.PageKey = PageKey(state.LessonCode, state.PageCode);
  return state.PageKey;
}

}  // namespace lessons
