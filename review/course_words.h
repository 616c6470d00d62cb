#pragma once
// The words the course teaches: the vocabulary page (page 10) of every lesson and the
// glossaries of its reading sets, each line "  word — translation". A word met in several
// places belongs to the first lesson that teaches it, with that place's translation.
#include <string>
#include <string_view>
#include <vector>

namespace review {

struct CourseWord {
  std::string word;         // Esperanto, course text, as the vocabulary writes it
  std::string translation;  // Portuguese, course text
  int lesson = 0;           // 1..12
};

// "  hundo — cão, cachorro" gives hundo and its translation; any other line gives nothing.
bool splitVocabularyLine(std::string_view line, CourseWord& out);

// From the lines of the lesson page file and of the exercise file, in course order
// (lesson, then where the word first stands). Either may be empty.
std::vector<CourseWord> courseWords(const std::vector<std::string>& lessonLines,
                                    const std::vector<std::string>& exerciseLines);

// The same read from the two data files; a file that cannot be read throws the program's
// I/O error, as every reader does.
std::vector<CourseWord> readCourseWords(const std::string& lessonFile,
                                        const std::string& exerciseFile);

}  // namespace review
