// Start-up: from process start to the window shown, and the resident memory then, for the
// course window and for the floor (an empty Qt window with seven empty tabs).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_data.h"

extern char** environ;

namespace {

const std::string kProbe = TAVOKO_STARTUP_PROBE;

// Runs the probe once; returns seconds to its "shown" line and the memory it reported.
std::pair<double, long> startOnce(const char* mode) {
  int fds[2];
  if (pipe(fds) != 0) return {0, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char* args[] = {const_cast<char*>(kProbe.c_str()), const_cast<char*>(mode), nullptr};
  pid_t pid;
  const auto t0 = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, kProbe.c_str(), &actions, nullptr, args, environ) != 0) return {0, -1};
  close(fds[1]);
  char buf[64] = {};
  const ssize_t n = read(fds[0], buf, sizeof buf - 1);
  const auto t1 = std::chrono::steady_clock::now();
  close(fds[0]);
  int status;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return {std::chrono::duration<double>(t1 - t0).count(), n > 0 ? std::atol(buf) : -1};
}

void BM_StartUp(benchmark::State& state, const char* mode) {
  std::filesystem::current_path(bench::kShipped);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  long rss = 0;
  for (auto _ : state) {
    const auto [seconds, kb] = startOnce(mode);
    state.SetIterationTime(seconds);
    rss = kb;
  }
  state.counters["rss_kB"] = static_cast<double>(rss);
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartUp, tavoko, "tavoko")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartUp, floor, "floor")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
