#pragma once
// Every handler runs through here: the controls accept only handlers made by a boundary,
// and Qt signals reach handlers through connectHandler, so no handler can run outside it.
// A data file that fails in a handler the learner set off is reported and the window goes
// on; one failing in a handler nested in another is reported at that level too, except
// while the window is being created, where it ends the create handler. Anything else is a
// bug and is left to reach the test or the crash handler.
#include <QObject>
#include <concepts>
#include <functional>
#include <utility>

namespace platform {
class Platform;
}

namespace platform {

class EventBoundary;

// A handler bound to its boundary; calling it runs the handler inside the boundary.
class Handler {
 public:
  Handler() = default;
  void operator()() const;
  explicit operator bool() const { return boundary_ != nullptr; }

 private:
  friend class EventBoundary;
  Handler(EventBoundary* boundary, std::function<void()> fn)
      : boundary_(boundary), fn_(std::move(fn)) {}
  EventBoundary* boundary_ = nullptr;
  std::function<void()> fn_;
};

class EventBoundary {
 public:
  explicit EventBoundary(platform::Platform& platform) : platform_(platform) {}
  Handler handler(std::function<void()> fn) { return Handler(this, std::move(fn)); }
  void run(const std::function<void()>& handler);
  void setCreating(bool creating) { creating_ = creating; }

 private:
  platform::Platform& platform_;
  int depth_ = 0;
  bool creating_ = false;
};

// A handler run inside its boundary with as many of a signal's arguments as it takes: Qt
// passes the most it can call it with.
template <typename Fn>
struct BoundHandler {
  EventBoundary* boundary;
  Fn fn;
  template <typename... Args>
  requires std::invocable<const Fn&, const Args&...>
  void operator()(const Args&... args) const {
    boundary->run([&] { fn(args...); });
  }
};

// Connects a Qt signal of `sender` to a handler run inside the boundary.
template <typename Sender, typename Signal, typename Fn>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, EventBoundary& boundary,
                                       Fn fn) {
  return QObject::connect(sender, signal, sender, BoundHandler<Fn>{&boundary, std::move(fn)});
}

// Runs `fn` inside the boundary at the event loop's next turn, unless `context` is gone.
void runLater(QObject* context, EventBoundary& boundary, std::function<void()> fn);

}  // namespace platform
