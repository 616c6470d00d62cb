// The exercise block reader against the block rules: key line, kind line, title line,
// items up to "@@", a drill keeping its first items only.
#include <algorithm>
#include <string>
#include <vector>

#include "exercises/exercise_file.h"
#include "fuzz_support.h"
#include "text/data_file.h"

namespace {

using exercises::ExerciseBlock;

// A line shorter than the prefix compares unequal, and an empty prefix, which a key length of 0
// gives, matches any line.
bool startsWith(const std::string& s, std::string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// Walks the lines with one index that never goes back, so a line taken as kind, title or item is
// not tested as a key line again.
std::vector<ExerciseBlock> model(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<ExerciseBlock> blocks;
  size_t i = 0;
  while (i < lines.size()) {
    if (!startsWith(lines[i++], key)) continue;
    // A key on the last line gives no block, while a file ending right after a valid kind line
    // still gives one, with an empty title and no items.
    if (i == lines.size()) break;
    const std::string& kind = lines[i++];
    ExerciseBlock b;
    b.drill = startsWith(kind, "*D");
    if (!b.drill && !startsWith(kind, "*L")) continue;
    if (i < lines.size()) {
      const std::string& title = lines[i++];
      b.title = title.size() > 2 ? title.substr(2) : std::string();
      for (; i < lines.size() && !startsWith(lines[i], "@@"); ++i) b.items.push_back(lines[i]);
      if (i < lines.size()) ++i;  // the end line
      // The cut comes after the loop has passed all items up to "@@", so the surplus ones of a
      // drill are not searched for keys.
      if (b.drill && b.items.size() > exercises::kDrillCapacity)
        b.items.resize(exercises::kDrillCapacity);
    }
    blocks.push_back(std::move(b));
  }
  return blocks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto [key, name] = fuzz::keyAndFile(data, size);
  const std::vector<std::string> lines = text::readAllLines(name);

  text::DataFile file(name);
  const std::vector<ExerciseBlock> blocks = exercises::readExerciseBlocks(file, key);
  const std::vector<ExerciseBlock> expected = model(lines, key);
  // Equal counts are needed before the loop, which indexes both vectors with k.
  FUZZ_CHECK(blocks.size() == expected.size());
  for (size_t k = 0; k < blocks.size(); ++k) {
    FUZZ_CHECK(blocks[k].drill == expected[k].drill);
    FUZZ_CHECK(blocks[k].title == expected[k].title);
    FUZZ_CHECK(blocks[k].items == expected[k].items);
  }
  // The reader always reads the file to its end.
  std::string line;
  FUZZ_CHECK(file.atEnd() && !file.readLine(line));
  return 0;
}
