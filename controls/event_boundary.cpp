/*
 * Runs a handler and, by nesting depth and creating_, either lets its exception out or reports it.
 */
#include "event_boundary.h"

#include <exception>

#include "platform.h"

namespace controls {

void EventBoundary::run(const std::function<void()>& handler) {
  // Read before depth_ rises, so an outermost handler still reports during creation.
  const bool propagate = depth_ > 0 && creating_;
  // The destructor restores the count even when the handler throws.
  struct Depth {
    int& d;
    explicit Depth(int& depth) : d(depth) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  if (propagate) {
    handler();
    return;
  }
  try {
    handler();
  } catch (const std::exception& e) {
    platform_.errorReport(e.what());
  }
}

}  // namespace controls
