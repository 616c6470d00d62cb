/*
 * Reads lesson pages out of page keys, words the hint that names a page, and tracks the answers
 * revealed in a drill. DrillReveals keeps its state between calls, so start has to come first:
 * before it, reveal returns false for any number.
 */
#include "reading_place.h"

#include <algorithm>

#include "text/course_text.h"

namespace progress {

namespace {
int twoDigits(const std::string& s, size_t at) {
  const char a = s[at], b = s[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}
}  // namespace

std::optional<LessonPage> lessonPageOfKey(const std::string& pageKey) {
  if (pageKey.size() != 5 || pageKey[0] != '*') return std::nullopt;
  // "*0407" gives lesson 4, page 7; a non-digit gives -1, which the range check refuses.
  const int lesson = twoDigits(pageKey, 1), page = twoDigits(pageKey, 3);
  if (!isLessonPage(lesson, page)) return std::nullopt;
  return LessonPage{lesson, page};
}

std::string continueHint(LessonPage at) {
  std::string hint = "Leciono ";
  if (at.lesson < 10) hint += '0';
  hint += std::to_string(at.lesson);
  hint += ", paĝo ";
  hint += std::to_string(at.page);
  return text::fromUtf8(hint);
}

void DrillReveals::start(int drillCount) {
  const int questions = std::max(1, drillCount / 2);
  revealed_.assign(static_cast<size_t>(questions), false);
  left_ = questions;
}

bool DrillReveals::reveal(int number) {
  if (number < 1 || number > static_cast<int>(revealed_.size())) return false;
  const auto at = static_cast<size_t>(number - 1);
  // A repeated reveal must not lower left_ again, or the drill would end early.
  if (revealed_[at]) return false;
  revealed_[at] = true;
  return --left_ == 0;
}

}  // namespace progress
