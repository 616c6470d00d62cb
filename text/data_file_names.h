#pragma once
// The three data files, by the fixed names the program reads them under from its working
// directory.

namespace text {

inline constexpr const char* kExerciseFileName = "ekzerco.txt";
inline constexpr const char* kLessonFileName = "leciono.txt";
inline constexpr const char* kDictionaryFileName = "esppor.txt";

}  // namespace text
