#pragma once
// The course compiler: UTF-8 sources in, the three data files (course text, CR LF) and
// their start-up sums out. Every refusal names the source file and line.
#include <cstdint>
#include <string>
#include <vector>

namespace course {

struct Source {
  std::string name;     // shown in messages, e.g. "lessons/01.txt"
  std::string content;  // UTF-8, LF line ends
};

struct Problem {
  std::string file;
  int line;  // 1-based
  std::string message;
};

enum class Kind { Lessons, Exercises, Dictionary };

struct Compiled {
  std::vector<std::string> lines;  // course text, without line breaks
  std::vector<Problem> problems;
};

// Joins the sources of one data file in the given order and checks them.
Compiled compile(Kind kind, const std::vector<Source>& sources);

// The file as written: each line followed by CR LF.
std::string fileBytes(const std::vector<std::string>& lines);

// The start-up sums of that file's line content.
int32_t byteSum(const std::vector<std::string>& lines);
int32_t charCount(const std::vector<std::string>& lines);

// The letter a dictionary source file is for, from its name "NN-L.txt" (UTF-8).
std::string dictionaryLetter(const std::string& fileName);

}  // namespace course
