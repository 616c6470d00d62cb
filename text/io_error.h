#pragma once
#include <stdexcept>
#include <string>

namespace text {

// A data file that cannot be opened or read. The message is what the learner sees in
// the error report ("File not found"), without the closing full stop.
class IoError : public std::runtime_error {
 public:
  explicit IoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace text
