// Speech: how soon the first samples of a request are ready, and how long a request
// holds up the window's event loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "event_loop_hold.h"
#include "qt_bench_main.h"
#include "resident_memory.h"
#include "speech/qt_speech.h"
#include "speech/speech_worker.h"
#include "text/course_text.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* kWord = "ĉambro";
// Fifteen words in one clause: the library reads a clause whole before its first samples.
const char* kSentence =
    "Hodiaŭ mi kaj mia amiko lernas Esperanton ĉar ĝi estas facila kaj tre bela lingvo.";

// A worker whose first piece of samples for each request is signalled.
class Worker {
 public:
  Worker() {
    speech::WorkerEvents events;
    events.samples = [this](uint64_t ticket, int, const int16_t*, size_t) { note(ticket, false); };
    events.finished = [this](uint64_t ticket) { note(ticket, true); };
    events.unavailable = [this](uint64_t ticket, speech::Missing) { note(ticket, true); };
    worker_ = std::make_unique<speech::SpeechWorker>(std::move(events));
  }
  // Time from the request to its first samples.
  double firstSamples(const std::string& course) {
    std::unique_lock lock(m_);
    firstSeen_ = done_ = false;
    const auto t0 = Clock::now();
    ticket_ = worker_->speak(course);
    cv_.wait(lock, [this] { return firstSeen_ || done_; });
    const auto t1 = Clock::now();
    lock.unlock();
    worker_->stop();
    lock.lock();
    cv_.wait(lock, [this] { return done_; });
    return std::chrono::duration<double>(t1 - t0).count();
  }

 private:
  void note(uint64_t ticket, bool finished) {
    std::lock_guard lock(m_);
    if (ticket != ticket_) return;
    (finished ? done_ : firstSeen_) = true;
    cv_.notify_all();
  }
  std::mutex m_;
  std::condition_variable cv_;
  uint64_t ticket_ = 0;
  bool firstSeen_ = false, done_ = false;
  std::unique_ptr<speech::SpeechWorker> worker_;
};

// The first request of a run also opens the library and loads the voice. Registered first.
void BM_Speech_FirstRequestOfARun(benchmark::State& state) {
  Worker worker;
  for (auto _ : state) state.SetIterationTime(worker.firstSamples(text::fromUtf8(kWord)));
}
BENCHMARK(BM_Speech_FirstRequestOfARun)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One worker at a time: the library allows one user.
void BM_Speech_FirstSamplesOneWord(benchmark::State& state) {
  Worker worker;
  worker.firstSamples(text::fromUtf8(kWord));
  for (auto _ : state) state.SetIterationTime(worker.firstSamples(text::fromUtf8(kWord)));
}
BENCHMARK(BM_Speech_FirstSamplesOneWord)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Speech_FirstSamplesFifteenWords(benchmark::State& state) {
  Worker worker;
  worker.firstSamples(text::fromUtf8(kWord));
  for (auto _ : state) state.SetIterationTime(worker.firstSamples(text::fromUtf8(kSentence)));
}
BENCHMARK(BM_Speech_FirstSamplesFifteenWords)->UseManualTime()->Unit(benchmark::kMillisecond);

// The longest the event loop is held by one request: the request itself, then every turn
// of the loop while its samples arrive and are handed to the output, up to its first
// half second of sound (or, with no output, until it says so). The run's first request
// also starts the threads, which open the library and the sound system.
using bench::Hold;
using bench::measure;

Hold longestHold(speech::QtSpeech& speech, const std::string& course, bool& unavailable) {
  Hold hold;
  measure(hold, [&] { speech.speak(course); });
  QElapsedTimer overall;
  overall.start();
  while (overall.elapsed() < 5000 && !unavailable && speech.bytesPlayed() < 22050)
    measure(hold, [] { QApplication::processEvents(); });
  speech.stop();
  return hold;
}

void BM_Speech_EventLoopHeldByARequest(benchmark::State& state) {
  speech::QtSpeech speech;
  bool unavailable = false;
  speech.setOnUnavailable([&](speech::Missing) { unavailable = true; });
  const std::string course = text::fromUtf8(kSentence);
  bool unused = false;
  QApplication::processEvents();  // what the application left for its first turn
  const Hold first = longestHold(speech, course, unused);
  state.counters["first_request_ms"] = 1e3 * first.wall;
  state.counters["first_request_cpu_ms"] = 1e3 * first.cpu;
  unavailable = false;
  double worst = 0, worstCpu = 0;
  for (auto _ : state) {
    const Hold hold = longestHold(speech, course, unavailable);
    state.SetIterationTime(hold.wall);
    worst = std::max(worst, hold.wall);
    worstCpu = std::max(worstCpu, hold.cpu);
  }
  state.counters["worst_ms"] = 1e3 * worst;
  state.counters["worst_cpu_ms"] = 1e3 * worstCpu;
  state.counters["sound_output"] = unavailable ? 0 : 1;
}
BENCHMARK(BM_Speech_EventLoopHeldByARequest)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A long text is synthesised as it plays: the resident memory after a few seconds of it
// stays where it was before, whatever the length. Ten thousand characters are about ten
// minutes of speech; synthesised up front they took some 30 MB.
void BM_Speech_ResidentMemoryWhileALongTextPlays(benchmark::State& state) {
  std::string course;
  while (course.size() < 10000) course += text::fromUtf8(kSentence) + ' ';
  for (auto _ : state) {
    speech::QtSpeech speech;
    bool unavailable = false;
    speech.setOnUnavailable([&](speech::Missing) { unavailable = true; });
    speech.speak(text::fromUtf8(kWord));  // the threads and the library are up
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000 && !unavailable && speech.bytesPlayed() < 22050)
      QApplication::processEvents();
    speech.stop();
    const long before = bench::residentKb();
    speech.speak(course);
    waited.restart();
    while (waited.elapsed() < 4000 && !unavailable) QApplication::processEvents();
    const long during = bench::residentKb();
    speech.stop();
    state.counters["rss_before_kb"] = static_cast<double>(before);
    state.counters["rss_growth_kb"] = static_cast<double>(during - before);
    state.counters["sound_output"] = unavailable ? 0 : 1;
    state.SetIterationTime(static_cast<double>(waited.elapsed()) / 1000);
  }
}
BENCHMARK(BM_Speech_ResidentMemoryWhileALongTextPlays)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv);
}
