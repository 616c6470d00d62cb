#pragma once
// Every handler runs through here. A failure of a handler the learner set off is
// reported and the window goes on; a failure of a handler nested in another one is
// reported at that level too, except while the window is being created, where it ends
// the create handler.
#include <functional>

namespace controls {

class Platform;

class EventBoundary {
 public:
  explicit EventBoundary(Platform& platform) : platform_(platform) {}
  void run(const std::function<void()>& handler);
  void setCreating(bool creating) { creating_ = creating; }
  bool creating() const { return creating_; }

 private:
  Platform& platform_;
  int depth_ = 0;
  bool creating_ = false;
};

}  // namespace controls
