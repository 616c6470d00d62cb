#pragma once
// How long steps on the window's thread hold up its event loop: the longest wall time, and
// the longest processor time of the thread itself. Wall time includes the moments a busy
// machine gives the thread to others or the thread waits on a lock; processor time does not.
#include <QElapsedTimer>
#include <algorithm>
#include <ctime>

namespace bench {

inline double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Hold {
  double wall = 0, cpu = 0;  // seconds
};

template <typename Step>
void measure(Hold& hold, Step&& step) {
  QElapsedTimer timer;
  timer.start();
  const double cpu0 = threadSeconds();
  step();
  hold.cpu = std::max(hold.cpu, threadSeconds() - cpu0);
  hold.wall = std::max(hold.wall, static_cast<double>(timer.nsecsElapsed()) / 1e9);
}

}  // namespace bench
