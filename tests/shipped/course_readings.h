#pragma once
// The shipped course as its readings and cast: the texts a learner reads as stories and
// dialogues, and the people they follow as course/README.md lists them.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "exercises/exercise_file.h"
#include "lessons/lesson_file.h"
#include "lessons/lesson_keys.h"
#include "text/course_text.h"
#include "text/data_file.h"
#include "text/two_digits.h"

namespace shipped {

inline const std::string kData = TAVOKO_DATA_DIR;
inline const std::string kCourse = TAVOKO_COURSE_DIR;

inline std::string lessonKey(int lesson, int page) {
  return lessons::PageKey(text::twoDigits(lesson), text::twoDigits(page));
}

// A reading page is one whose first title begins "Leitura".
inline bool isReadingPage(const lessons::PageScan& page) {
  return !page.titles.empty() && page.titles.front().starts_with("Leitura");
}

// "  word — translation": the word, or empty for any other line (a dialogue line begins
// with the dash).
inline std::string glossaryWord(const std::string& line) {
  static const std::string dash = text::fromUtf8(" — ");
  if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ' || line[2] == dash[1])
    return {};
  const size_t at = line.find(dash, 2);
  return at == std::string::npos ? std::string() : line.substr(2, at - 2);
}

inline exercises::ExerciseBlock exerciseSet(int lesson, int set) {
  text::DataFile file(kData + "/" + exercises::kExerciseFileName);
  auto blocks =
      exercises::readExerciseBlocks(file, exercises::ComposeExerciseKey(lesson - 1, set - 1));
  return blocks.empty() ? exercises::ExerciseBlock{} : blocks.front();
}

struct Reading {
  std::string where;               // the page or set key
  std::vector<std::string> lines;  // the story itself, in the course encoding
};

// Every reading's text without its glossary: on a reading page the indented lines (the
// translation below is Portuguese), in an exercise reading the lines before the glossary.
inline std::vector<Reading> courseReadings() {
  std::vector<Reading> out;
  const auto lessonLines = text::readAllLines(kData + "/" + lessons::kLessonFileName);
  for (int l = 1; l <= 12; ++l) {
    for (int p = 0; p <= 10; ++p) {
      const auto page = lessons::scanLessonPage(lessonLines, lessonKey(l, p));
      if (!isReadingPage(page)) continue;
      Reading r{lessonKey(l, p), {}};
      for (const auto& line : page.textLines)
        if (line.starts_with("  ") && glossaryWord(line).empty()) r.lines.push_back(line);
      out.push_back(r);
    }
    for (int s = 1; s <= 10; ++s) {
      const auto set = exerciseSet(l, s);
      if (set.drill) continue;
      Reading r{lessonKey(l, s) + " reading", {}};
      for (const auto& line : set.items) {
        if (!glossaryWord(line).empty()) break;
        r.lines.push_back(line);
      }
      out.push_back(r);
    }
  }
  return out;
}

struct CastMember {
  std::string name, surname;  // course encoding
  int age = 0;
  std::string home;
  std::set<std::pair<std::string, std::string>> relations;  // ("frato", "Ana")
};

struct Cast {
  std::vector<CastMember> people;
  std::set<std::string> otherNames;  // places and works the readings name

  const CastMember* find(const std::string& name) const {
    for (const auto& p : people)
      if (p.name == name) return &p;
    return nullptr;
  }
  bool names(const std::string& word) const {
    for (const auto& p : people)
      if (p.name == word || p.surname == word) return true;
    return otherNames.count(word) > 0;
  }
};

inline std::vector<std::string> split(const std::string& s, const std::string& by) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = s.find(by, start)) != std::string::npos; start = at + by.size())
    parts.push_back(s.substr(start, at - start));
  parts.push_back(s.substr(start));
  return parts;
}

// The cast section of course/README.md: "- Name Surname — age — home — what — relations",
// the relations as "frato de Ana kaj Marko; edzo de Rita", and one line "Other names the
// readings use: Rio, Recife." An empty cast means the section is missing.
inline Cast readCast() {
  Cast cast;
  std::ifstream in(kCourse + "/README.md");
  bool inCast = false;
  const std::string otherPrefix = "Other names the readings use: ";
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inCast = line == "## The cast";
    if (!inCast) continue;
    if (line.starts_with(otherPrefix)) {
      std::string list = line.substr(otherPrefix.size());
      if (!list.empty() && list.back() == '.') list.pop_back();
      for (const auto& n : split(list, ", ")) cast.otherNames.insert(text::fromUtf8(n));
      continue;
    }
    if (!line.starts_with("- ")) continue;
    const auto fields = split(text::fromUtf8(line.substr(2)), text::fromUtf8(" — "));
    if (fields.size() < 5) continue;
    CastMember m;
    const auto names = split(fields[0], " ");
    m.name = names[0];
    if (names.size() > 1) m.surname = names[1];
    m.age = std::atoi(fields[1].c_str());
    m.home = fields[2];
    for (const auto& rel : split(fields[4], "; ")) {
      const size_t de = rel.find(" de ");
      if (de == std::string::npos) continue;
      std::string others = rel.substr(de + 4);
      for (const auto& comma : split(others, ", "))
        for (const auto& who : split(comma, " kaj ")) m.relations.insert({rel.substr(0, de), who});
    }
    cast.people.push_back(m);
  }
  return cast;
}

}  // namespace shipped
