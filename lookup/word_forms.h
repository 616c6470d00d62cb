#pragma once
// Words as they stand in course text: which bytes are letters, and the lower case the
// look-up compares in (ASCII, the Esperanto capitals and the accented Latin capitals).
#include <string>
#include <string_view>

#include "text/course_text.h"

namespace lookup {

inline bool isLetter(unsigned char c) {
  return text::isCourseLetter(c);
}

// Every byte in lower case, nothing taken away: the index's keys ("-ej-", "ĉu ne?").
using text::lowerCase;

// The word without the non-letters around it, in lower case.
std::string foldWord(std::string_view word);

}  // namespace lookup
