#pragma once
// What the window asks of the platform beyond its controls. Tests replace it to record
// what would be shown instead of blocking on modal boxes.
#include <cstdint>
#include <string>

namespace platform {

struct ExpectedSums {
  int32_t exerciseByteSum;
  int32_t lessonByteSum;
  int32_t dictionaryCharCount;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Modal box: application title, the course text, no icon, one "OK" button.
  virtual void messageDialog(const std::string& courseText) = 0;
  // The error report for a failure: its message followed by a full stop, error icon.
  virtual void errorReport(const std::string& message) = 0;
  // Ends the application at the next turn of its event loop.
  virtual void endRequest() = 0;
  virtual bool endRequested() const = 0;
  virtual uint64_t randomSeed() = 0;
  virtual ExpectedSums expectedSums() const = 0;
};

}  // namespace platform
