#pragma once
// The Esperanto words of lesson text, for measuring how many the look-up finds. An
// example line is indented by two blanks and holds " — ": its Esperanto is the part
// before that dash (after a dialogue's leading "— "); other lines are Portuguese prose.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lookup {

// The words of a line's Esperanto part, as a double-click would select them; none for a
// line that is not an example line. Course text in, course text out.
std::vector<std::string> esperantoWords(std::string_view line);

class WordLookup;

struct Coverage {
  int words = 0;
  int found = 0;
  std::map<std::string, int> missed;                      // folded word -> occurrences
  std::map<std::string, std::vector<std::string>> heads;  // folded word found -> its heads
  double share() const { return words ? static_cast<double>(found) / words : 1.0; }
};

// Looks up every Esperanto word of the line; throws text::IoError as the look-up does.
void measureLine(WordLookup& lookup, std::string_view line, Coverage& coverage);
// The same for every line of a lesson source (UTF-8); throws text::IoError also when the
// file cannot be read.
void measureFile(WordLookup& lookup, const std::filesystem::path& source, Coverage& coverage);

}  // namespace lookup
