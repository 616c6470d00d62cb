// The lesson page scan, from the file and from lines, against the page-block rules, and
// the file reader left standing right after the page's end line.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lessons/lesson_file.h"
#include "text/data_file.h"

namespace {

lessons::PageScan model(const std::vector<std::string>& lines, size_t& i, const std::string& key) {
  lessons::PageScan r;
  while (i < lines.size()) {
    const std::string& line = lines[i++];
    r.anyLineRead = true;
    if (line.substr(0, 5) != key) continue;
    r.found = true;
    while (i < lines.size()) {
      const std::string& l = lines[i++];
      if (l.starts_with("@")) break;
      if (l.starts_with("-x-")) {
        r.titles.push_back(l.substr(3));
      } else if (!l.starts_with("*")) {
        r.textLines.push_back(l);
      }
    }
    break;
  }
  return r;
}

bool same(const lessons::PageScan& a, const lessons::PageScan& b) {
  return a.anyLineRead == b.anyLineRead && a.found == b.found && a.titles == b.titles &&
         a.textLines == b.textLines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Keys of 0 to 7 bytes: page keys have five, and the others must not fool the scan.
  const auto [key, name] = fuzz::keyAndFile(data, size);
  const std::vector<std::string> lines = text::readAllLines(name);

  size_t next = 0;
  const lessons::PageScan expected = model(lines, next, key);
  FUZZ_CHECK(same(lessons::scanLessonPage(lines, key), expected));
  for (const auto& l : lines) FUZZ_CHECK(lessons::isKeyLine(l, key) == (l.substr(0, 5) == key));

  // A second scan from where the first left the file sees only the lines after the page.
  text::DataFile file(name);
  FUZZ_CHECK(same(lessons::scanLessonPage(file, key), expected));
  const std::vector<std::string> rest(lines.begin() + static_cast<long>(next), lines.end());
  size_t restNext = 0;
  FUZZ_CHECK(same(lessons::scanLessonPage(file, key), model(rest, restNext, key)));
  return 0;
}
