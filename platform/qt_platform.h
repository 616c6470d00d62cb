#pragma once
// The platform services of a running program: real modal boxes, the event loop's end,
// a seed from the clock.
#include "platform/platform.h"

namespace platform {

inline constexpr const char* kApplicationTitle = "Tavoko - Brelunda";

class QtPlatform : public platform::Platform {
 public:
  explicit QtPlatform(platform::ExpectedSums sums) : sums_(sums) {}
  void messageDialog(const std::string& courseText) override;
  void errorReport(const std::string& message) override;
  void endRequest() override;
  bool endRequested() const override { return endRequested_; }
  uint64_t randomSeed() override;
  platform::ExpectedSums expectedSums() const override { return sums_; }

 private:
  platform::ExpectedSums sums_;
  bool endRequested_ = false;
};

}  // namespace platform
