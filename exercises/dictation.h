#pragma once
// The sentences a dictation reads out for the lessons the learner has reached: the
// Esperanto of the lesson pages' examples ("  La hundo estas granda. — O cão é grande.")
// and the sentences of the exercise readings, each within what its lesson has taught by
// then, since every word of a lesson's pages and readings is taught on its vocabulary page
// or glossary. A sentence is one whole sentence of three to twelve words, ending in ".",
// "!" or "?", with nothing a learner could not write from hearing it (digits, brackets,
// quotation marks, slashes, dashes or an ellipsis).
#include <string>
#include <vector>

namespace exercises {

// `lessonLines` and `exerciseLines`: the two data files' lines, course text. Lessons
// 1..lastLesson, in course order, each sentence once.
std::vector<std::string> dictationSentences(const std::vector<std::string>& lessonLines,
                                            const std::vector<std::string>& exerciseLines,
                                            int lastLesson);

}  // namespace exercises
