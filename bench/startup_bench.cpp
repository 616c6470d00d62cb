// Start-up: from process start to the window shown, and the resident memory then, for the
// course window beside the floor (an empty Qt window with seven empty tabs, a program of its
// own that links the toolkit alone). The two start in turn, so that both see the same
// machine; the figures are medians.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_data.h"
#include "progress_data.h"

extern char** environ;

namespace {

const std::string kProbe = TAVOKO_STARTUP_PROBE;
const std::string kFloor = TAVOKO_STARTUP_FLOOR;

struct Start {
  double ms = 0;
  long rssKb = -1;
};

// Runs the probe once: the time to its line, which it prints once the window is painted,
// and the memory it reports there.
Start startOnce(const std::string& program) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char* args[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid;
  const auto t0 = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ) != 0) return {};
  close(fds[1]);
  char buf[64] = {};
  const ssize_t n = read(fds[0], buf, sizeof buf - 1);
  const auto t1 = std::chrono::steady_clock::now();
  close(fds[0]);
  int status;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return {std::chrono::duration<double, std::milli>(t1 - t0).count(), n > 0 ? std::atol(buf) : -1};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void BM_StartUp(benchmark::State& state) {
  std::filesystem::current_path(bench::kShipped);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // With a learner's store of 10,000 words.
  setenv("XDG_DATA_HOME", bench::progressHome().c_str(), 1);
  startOnce(kProbe);  // the first start pays for the page cache
  startOnce(kFloor);
  std::vector<double> course, floor;
  long courseKb = 0, floorKb = 0;
  for (auto _ : state) {
    const Start c = startOnce(kProbe);
    const Start f = startOnce(kFloor);
    course.push_back(c.ms);
    floor.push_back(f.ms);
    courseKb = c.rssKb;
    floorKb = f.rssKb;
    state.SetIterationTime(c.ms / 1000);
  }
  const double courseMs = median(course), floorMs = median(floor);
  state.counters["tavoko_ms"] = courseMs;
  state.counters["floor_ms"] = floorMs;
  state.counters["time_ratio"] = courseMs / floorMs;
  state.counters["tavoko_rss_kB"] = static_cast<double>(courseKb);
  state.counters["floor_rss_kB"] = static_cast<double>(floorKb);
  state.counters["rss_ratio"] = static_cast<double>(courseKb) / static_cast<double>(floorKb);
}

}  // namespace

BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
