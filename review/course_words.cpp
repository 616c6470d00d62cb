#include "course_words.h"

#include <algorithm>
#include <set>

#include "text/data_file.h"
#include "text/substring.h"

namespace review {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kDash = " \x97 ";  // the em dash of Windows-1252

// "*0103" (a set, followed by the kind line "*L") or "*0110" -> 1; 0 for a key of no lesson.
int lessonOfKey(std::string_view key) {
  if (key.size() < 5 || key[0] != '*') return 0;
  for (size_t i = 1; i < 5; ++i)
    if (key[i] < '0' || key[i] > '9') return 0;
  const int lesson = (key[1] - '0') * 10 + (key[2] - '0');
  return lesson >= 1 && lesson <= 12 ? lesson : 0;
}

// "*0110" -> 1; 0 for anything that is not the key of a lesson's vocabulary page.
int vocabularyLesson(std::string_view key) {
  const int lesson = lessonOfKey(key);
  return lesson && key.substr(3, 2) == "10" ? lesson : 0;
}

void add(std::vector<CourseWord>& words, const std::string& line, int lesson) {
  CourseWord w;
  if (!splitVocabularyLine(line, w)) return;
  w.lesson = lesson;
  words.push_back(std::move(w));
}

}  // namespace

bool splitVocabularyLine(std::string_view line, CourseWord& out) {
  if (line.substr(0, kIndent.size()) != kIndent) return false;
  const size_t dash = line.find(kDash);
  if (dash == std::string_view::npos) return false;
  out.word = text::trim(line.substr(0, dash));
  out.translation = text::trim(line.substr(dash + kDash.size()));
  return !out.word.empty() && !out.translation.empty();
}

std::vector<CourseWord> courseWords(const std::vector<std::string>& lessonLines,
                                    const std::vector<std::string>& exerciseLines) {
  std::vector<CourseWord> found;
  // Lesson pages: a key line outside a page, the page up to its "@" line.
  int lesson = 0;
  bool inPage = false;
  for (const std::string& line : lessonLines) {
    if (!inPage) {
      if (!line.empty() && line[0] == '*') {
        inPage = true;
        lesson = vocabularyLesson(line);
      }
      continue;
    }
    if (!line.empty() && line[0] == '@') {
      inPage = false;
      continue;
    }
    if (lesson) add(found, line, lesson);
  }
  // Exercise sets: key line, kind line, then items up to "@@"; only reading sets count.
  lesson = 0;
  int kindLineDue = 0;
  bool reading = false;
  for (const std::string& line : exerciseLines) {
    if (line.substr(0, 2) == "@@") {
      reading = false;
      lesson = 0;
      continue;
    }
    if (kindLineDue) {
      reading = line.substr(0, 2) == "*L";
      lesson = reading ? kindLineDue : 0;
      kindLineDue = 0;
      continue;
    }
    if (!reading && !line.empty() && line[0] == '*') {
      kindLineDue = lessonOfKey(line);
      continue;
    }
    if (reading && lesson) add(found, line, lesson);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const CourseWord& a, const CourseWord& b) { return a.lesson < b.lesson; });
  std::vector<CourseWord> words;
  std::set<std::string> seen;
  for (CourseWord& w : found)
    if (seen.insert(w.word).second) words.push_back(std::move(w));
  return words;
}

std::vector<CourseWord> readCourseWords(const std::string& lessonFile,
                                        const std::string& exerciseFile) {
  return courseWords(text::readAllLines(lessonFile), text::readAllLines(exerciseFile));
}

}  // namespace review
