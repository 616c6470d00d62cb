#pragma once
// The command line: the toolkit never sees it; the program knows two options.
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool help = false;
  bool withoutProgress = false;  // --sen-progreso
  std::string error;             // an argument the program does not know, in Portuguese
};

CommandLine readCommandLine(const std::vector<std::string>& arguments);

// What `tavoko --help` prints.
extern const char* const kUsage;

}  // namespace app
