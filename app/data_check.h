#pragma once
// The start-up check: each data file's sum against the value built into the program.
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "text/data_file_names.h"

namespace app {

inline constexpr const char* kCheckedFiles[3] = {text::kExerciseFileName, text::kLessonFileName,
                                                 text::kDictionaryFileName};

// The mismatch message of check 0, 1 or 2, with the contact address and the sum.
std::string mismatchMessage(int check, const std::string& address, int32_t sum);

const std::string& contactAddress();

// Shows a message and asks the program to end for every file that differs; a file that
// cannot be read ends the check there with the I/O error.
void CheckDataFiles(platform::Platform& platform);

}  // namespace app
