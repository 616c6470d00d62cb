// The program's speech in a run of its own: the module loaded ahead of any request, on a
// thread of its own, once the window is idle after start-up, and then the first request.
// For each, how long until done and the longest turn of the window's event loop meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "event_loop_hold.h"
#include "qt_bench_main.h"
#include "speech/program_speech.h"
#include "text/course_text.h"

namespace {

void BM_Speech_ProgramsModuleThenFirstRequest(benchmark::State& state) {
  for (auto _ : state) {
    speech::ProgramSpeech speech(QStringLiteral(TAVOKO_SPEECH_MODULE_DIR));
    QApplication::processEvents();  // what the application left for its first turn
    bench::Hold loading;
    QElapsedTimer untilReady;
    untilReady.start();
    bench::measure(loading, [&] { speech.prepare(); });
    while (!speech.ready() && untilReady.elapsed() < 5000)
      bench::measure(loading, [] { QApplication::processEvents(); });
    const double readyMs = static_cast<double>(untilReady.nsecsElapsed()) / 1e6;
    // The first request, and the turns of the next half second while it is synthesised
    // and played.
    bench::Hold request;
    QElapsedTimer after;
    after.start();
    bench::measure(request, [&] { speech.speak(text::fromUtf8("Ĉu vi fartas bone?")); });
    while (after.elapsed() < 500) bench::measure(request, [] { QApplication::processEvents(); });
    speech.stop();
    state.SetIterationTime(readyMs / 1e3);
    state.counters["module_ready_ms"] = readyMs;
    state.counters["longest_turn_while_loading_ms"] = 1e3 * loading.wall;
    state.counters["its_cpu_while_loading_ms"] = 1e3 * loading.cpu;
    state.counters["longest_turn_first_request_ms"] = 1e3 * request.wall;
    state.counters["its_cpu_first_request_ms"] = 1e3 * request.cpu;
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
  return bench::runWithQt(argc, argv);
}
