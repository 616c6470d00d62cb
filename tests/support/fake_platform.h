#pragma once
// Records what the window would show instead of opening modal boxes.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

class FakePlatform : public platform::Platform {
 public:
  struct Shown {
    bool error;        // error report, or message dialog
    std::string text;  // course text of a message, message of an error
  };
  void messageDialog(const std::string& text) override { shown.push_back({false, text}); }
  void errorReport(const std::string& message) override { shown.push_back({true, message}); }
  void endRequest() override { ++endRequests; }
  bool endRequested() const override { return endRequests > 0; }
  uint64_t randomSeed() override { return seed; }
  platform::ExpectedSums expectedSums() const override { return sums; }

  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
      if (s.error) out.push_back(s.text);
    return out;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
      if (!s.error) out.push_back(s.text);
    return out;
  }

  std::vector<Shown> shown;
  int endRequests = 0;
  uint64_t seed = 1;
  platform::ExpectedSums sums{0, 0, 0};
};

}  // namespace testing_support
