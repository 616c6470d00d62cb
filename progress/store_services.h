#pragma once
// What the operating system lends the progress store: where it lives, the time, and a
// limit on how far its file may grow. The platform gives the system's; tests replace each
// one.
#include <cstdint>
#include <filesystem>
#include <functional>

namespace progress {

struct StoreServices {
  // The folder that holds the store; empty when none is known, and then nothing is saved.
  std::function<std::filesystem::path()> directory;
  // Seconds since 1970.
  std::function<int64_t()> now;
  // The most database pages the file may hold, 0 for SQLite's own limit. A small value
  // makes the disk full for the store.
  int64_t maxPages = 0;
  // How long a change waits for another program's lock before it is kept for later: short
  // enough that the window never waits a frame for it.
  int busyTimeoutMs = 8;
  // Seconds to add to a time for the local clock (east of UTC), for the weeks of the quiz.
  std::function<int64_t(int64_t)> utcOffset{};
};

}  // namespace progress
