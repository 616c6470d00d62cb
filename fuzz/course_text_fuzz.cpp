// Conversion between course text and UTF-8, both ways.
#include <string>

#include "fuzz_support.h"
#include "text/course_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::asText(data, size);

  // As course text: valid UTF-8 with one code point per byte, and back unchanged.
  const std::string utf8 = text::toUtf8(input);
  size_t i = 0, n = 0;
  while (i < utf8.size()) {
    const size_t before = i;
    const long cp = text::nextCodePoint(utf8, i);
    FUZZ_CHECK(i > before && i <= utf8.size());
    FUZZ_CHECK(n < input.size() && cp == static_cast<long>(text::toCodePoint(data[n])));
    FUZZ_CHECK(text::fromCodePoint(static_cast<char32_t>(cp)) == data[n]);
    ++n;
  }
  FUZZ_CHECK(n == input.size());
  FUZZ_CHECK(text::fromUtf8(utf8) == input);

  // As UTF-8: one course byte per sequence, "?" where it is malformed or has no byte.
  const std::string course = text::fromUtf8(input);
  i = n = 0;
  while (i < input.size()) {
    const size_t before = i;
    const long cp = text::nextCodePoint(input, i);
    FUZZ_CHECK(i > before && i - before <= 4 && i <= input.size());
    const int b = cp < 0 ? -1 : text::fromCodePoint(static_cast<char32_t>(cp));
    FUZZ_CHECK(n < course.size() &&
               course[n] == (b < 0 ? text::kReplacement : static_cast<char>(b)));
    ++n;
  }
  FUZZ_CHECK(n == course.size());
  FUZZ_CHECK(text::fromUtf8(text::toUtf8(course)) == course);
  // Nothing replaced: the conversion lost nothing and gives the input back.
  if (course.find(text::kReplacement) == std::string::npos)
    FUZZ_CHECK(text::toUtf8(course) == input);

  const std::string upper = text::upperCase(course);
  FUZZ_CHECK(upper.size() == course.size() && text::upperCase(upper) == upper);
  return 0;
}
