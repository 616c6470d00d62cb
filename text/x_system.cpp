/*
 * Turns x-system pairs into signed letters in two separate ways: over a whole string in one
 * left-to-right pass, or keystroke by keystroke, where pair_ carries the last converted pair from
 * one call to the next.
 */
#include "x_system.h"

#include "course_text.h"

namespace text {

namespace {

bool isX(char c) {
  return c == 'x' || c == 'X';
}

bool takesSign(char c) {
  return withSign(c) != c;
}

}  // namespace

std::string fromXSystem(std::string_view course) {
  std::string out;
  out.reserve(course.size());
  for (size_t i = 0; i < course.size(); ++i) {
    const char c = course[i];
    if (!takesSign(c) || i + 1 >= course.size() || !isX(course[i + 1])) {
      out += c;
    } else if (i + 2 < course.size() && isX(course[i + 2])) {
      out += c;  // "cxx": the pair as written, the second x dropped
      out += course[i + 1];
      i += 2;
    } else {
      out += withSign(c);
      i += 1;
    }
  }
  return out;
}

// An empty pair_ means nothing can be undone; the test also guards pair_[0].
bool XSystemTyping::justConverted(char before) const {
  return !pair_.empty() && before == withSign(pair_[0]);
}

CaretEdit XSystemTyping::type(char before, char typed) {
  if (isX(typed)) {
    if (justConverted(before)) {  // the second x of "xx": the pair comes back
      // Copied before pair_ is cleared, so a third x is inserted as typed.
      CaretEdit back{1, pair_};
      pair_.clear();
      return back;
    }
    if (takesSign(before)) {
      pair_ = {before, typed};
      return {1, std::string(1, withSign(before))};
    }
  }
  pair_.clear();
  return {0, std::string(1, typed)};
}

}  // namespace text
