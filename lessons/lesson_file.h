#pragma once
// The lesson page file: page blocks of a key line (the page key in its first five
// characters), page lines, and an end line beginning with "@". The first line anywhere
// whose first five characters equal the key starts the page.
#include <string>
#include <string_view>
#include <vector>

#include "lesson_state.h"
#include "text/data_file_names.h"

namespace text {
class DataFile;
}

namespace lessons {

using text::kLessonFileName;

struct PageScan {
  bool anyLineRead = false;  // decides whether the correlative panel rule applied
  bool found = false;
  std::vector<std::string> titles;     // every title line of the page, in order
  std::vector<std::string> textLines;  // shown behind one blank each
};

// The first half of showing a page, without a window: names the lesson file in the state
// and reads the page of `key` from it.
PageScan readLessonPage(LessonState& state, const std::string& key);

// Reads `file` from where it stands up to the page's end line (or the file's end).
PageScan scanLessonPage(text::DataFile& file, const std::string& key);
PageScan scanLessonPage(const std::vector<std::string>& lines, const std::string& key);

bool isKeyLine(std::string_view line, std::string_view key);

}  // namespace lessons
