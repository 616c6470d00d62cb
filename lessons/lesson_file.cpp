#include "lesson_file.h"

#include "text/data_file.h"

namespace lessons {

bool isKeyLine(std::string_view line, std::string_view key) {
  return line.substr(0, 5) == key;
}

namespace {

// One scan over any line source with `bool next(std::string&)`.
template <typename Next>
PageScan scan(Next next, const std::string& key) {
  PageScan result;
  std::string line;
  while (next(line)) {
    result.anyLineRead = true;
    if (!isKeyLine(line, key)) continue;
    result.found = true;
    // A page the file ends inside shows what was read up to the end.
    while (next(line)) {
      if (line.starts_with("@")) break;
      if (line.starts_with("-x-")) {
        result.titles.push_back(line.substr(3));
      } else if (!line.starts_with("*")) {
        result.textLines.push_back(line);
      }
    }
    break;
  }
  return result;
}

}  // namespace

PageScan scanLessonPage(text::DataFile& file, const std::string& key) {
  // The search for the key line skips the lines before it in place; the page itself is
  // read as any other lines.
  bool searching = true;
  bool anyLine = false;
  auto isKey = [&key](const char* text, size_t size) {
    return isKeyLine(std::string_view(text, size), key);
  };
  PageScan page = scan(
      [&](std::string& l) {
        if (!searching) return file.readLine(l);
        searching = false;
        return file.readLineMatching(l, isKey, anyLine);
      },
      key);
  page.anyLineRead = page.anyLineRead || anyLine;
  return page;
}

PageScan scanLessonPage(const std::vector<std::string>& lines, const std::string& key) {
  size_t i = 0;
  return scan(
      [&](std::string& l) {
        if (i >= lines.size()) return false;
        l = lines[i++];
        return true;
      },
      key);
}

PageScan readLessonPage(LessonState& state, const std::string& key) {
  state.LessonFileName = kLessonFileName;
  text::DataFile file(state.LessonFileName);
  PageScan page = scanLessonPage(file, key);
  file.close();
  return page;
}

}  // namespace lessons
