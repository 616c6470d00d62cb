#pragma once
// The names a course uses: words that stand capitalised inside a sentence of its lesson
// pages or exercises ("… la frato de Ana"). Esperanto writes only names so, which lets a
// look-up tell "Marko" the boy from "marko" the mark.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lookup {

// Whether the text before a word ends a sentence or a line's lead-in, so that a capital
// there says nothing: empty, or its last non-blank is . ! ? : … or an opening mark.
bool startsSentence(std::string_view before);

// Whether the word's first letter is a capital (ASCII, Esperanto or accented).
bool isCapitalised(std::string_view word);

// The folded words that stand capitalised inside a sentence of these course-text files.
// A file that is missing or cannot be read adds nothing: names only refine a look-up.
std::unordered_set<std::string> readCourseNames(const std::vector<std::string>& fileNames);

}  // namespace lookup
