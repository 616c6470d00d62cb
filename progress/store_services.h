#pragma once
// What the operating system lends the progress store: where it lives, the time, and a
// limit on how far its file may grow. Tests replace each one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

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

// The system's services (the user's data directory, the clock, the local time), or none
// when the command line (`turnedOff`) or the environment (TAVOKO_SEN_PROGRESO set to
// anything but empty or "0") asks for a run without the store.
std::optional<StoreServices> chosenServices(bool turnedOff = false);

}  // namespace progress
