/*
 * Runs handlers and turns a text::IoError into an error report, with depth_ counting the runs
 * nested in one another.
 */
#include "event_boundary.h"

#include <QTimer>

#include "platform/platform.h"
#include "text/io_error.h"

namespace platform {

void Handler::operator()() const {
  if (boundary_) boundary_->run(fn_);
}

void EventBoundary::run(const std::function<void()>& handler) {
  // Read before the count goes up, so an outermost run, at depth 0, reports even during creation.
  const bool propagate = depth_ > 0 && creating_;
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
  } catch (const text::IoError& e) {
    platform_.errorReport(e.what());
  }
}

void runLater(QObject* context, EventBoundary& boundary, std::function<void()> fn) {
  QTimer::singleShot(0, context, [h = boundary.handler(std::move(fn))] { h(); });
}

}  // namespace platform
