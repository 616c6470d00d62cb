// The program's speech in a run of its own: the module loaded ahead of any request, on a
// thread of its own, once the window is idle after start-up, and then the first request.
// For each, how long until done and the longest turn of the window's event loop meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>

#include "speech/program_speech.h"
#include "text/course_text.h"

namespace {

// The longest of the steps given to it, in milliseconds.
struct LongestTurn {
  double ms = 0;
  template <typename Step>
  void operator()(Step&& step) {
    QElapsedTimer t;
    t.start();
    step();
    ms = std::max(ms, static_cast<double>(t.nsecsElapsed()) / 1e6);
  }
};

void BM_Speech_ProgramsModuleThenFirstRequest(benchmark::State& state) {
  for (auto _ : state) {
    speech::ProgramSpeech speech(QStringLiteral(TAVOKO_SPEECH_MODULE_DIR));
    QApplication::processEvents();  // what the application left for its first turn
    LongestTurn loading;
    QElapsedTimer untilReady;
    untilReady.start();
    loading([&] { speech.prepare(); });
    while (!speech.ready() && untilReady.elapsed() < 5000)
      loading([] { QApplication::processEvents(); });
    const double readyMs = static_cast<double>(untilReady.nsecsElapsed()) / 1e6;
    // The first request, and the turns of the next half second while it is synthesised
    // and played.
    LongestTurn request;
    QElapsedTimer after;
    after.start();
    request([&] { speech.speak(text::fromUtf8("Ĉu vi fartas bone?")); });
    while (after.elapsed() < 500) request([] { QApplication::processEvents(); });
    speech.stop();
    state.SetIterationTime(readyMs / 1e3);
    state.counters["module_ready_ms"] = readyMs;
    state.counters["longest_turn_while_loading_ms"] = loading.ms;
    state.counters["longest_turn_first_request_ms"] = request.ms;
    state.counters["loaded"] = speech.ready() ? 1 : 0;
  }
}
// Once: a module loads once in a run.
BENCHMARK(BM_Speech_ProgramsModuleThenFirstRequest)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
