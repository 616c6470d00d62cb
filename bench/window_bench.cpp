// Handler times on the real window (offscreen), from the learner's click to the end of
// the handler, on the shipped data and on ten times its size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <chrono>
#include <filesystem>

#include "../tests/support/fake_platform.h"
#include "app/main_window.h"
#include "app/progress_page.h"
#include "app/run.h"
#include "app/shipped_sums.h"
#include "bench_data.h"
#include "controls/combo_box.h"
#include "controls/spin_edit.h"
#include "dictionary/dictionary_page.h"
#include "lessons/lessons_page.h"
#include "progress_data.h"
#include "qt_bench_main.h"
#include "quiz/quiz_page.h"

namespace {

struct Window {
  testing_support::FakePlatform platform;
  std::unique_ptr<app::MainWindow> form;
  explicit Window(int scale) {
    std::filesystem::current_path(bench::dataDir(scale));
    platform.sums = app::shippedSums();
    form = std::make_unique<app::MainWindow>(platform);
    form->create();
    form->show();
    form->tabs->setCurrentIndex(1);
    QApplication::processEvents();
  }
};

template <typename Action>
void timed(benchmark::State& state, Action&& action) {
  const auto t0 = std::chrono::steady_clock::now();
  action();
  const auto t1 = std::chrono::steady_clock::now();
  state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
}

// A lesson chosen while page 3 of another is shown: two page loads in one click.
void BM_Window_LessonChangeTwoPages(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  auto* page = w.form->lessons();
  int lesson = 2;
  for (auto _ : state) {
    page->pageSelector->setValue(3);
    lesson = lesson == 2 ? 9 : 2;
    page->lessonSelector->setCurrentIndex(lesson);
    timed(state, [&] { emit page->lessonSelector->activated(lesson); });
  }
  QApplication::processEvents();
}

// "al" gives one exact match and fills the occurrence view to its limit of 101.
void BM_Window_EsperantoSearch101(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  auto* page = w.form->dictionary();
  w.form->tabs->setCurrentIndex(4);
  page->searchField->setText("al");
  for (auto _ : state) timed(state, [&] { page->searchButton->click(); });
  state.counters["exact"] = page->exactView->lineCount() / 2;
  state.counters["occurrences"] = page->occurrenceCount->text().toInt();
}

// "Ripetu miajn erarojn" with 10,000 words recorded: the pick, the round, its record.
void BM_Window_ReviewRound(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  auto* page = w.form->quiz();
  w.form->tabs->setCurrentIndex(5);
  QApplication::processEvents();
  auto* review = w.form->findChild<QPushButton*>("reviewButton");
  if (!review->isEnabled()) state.SkipWithError("nothing to review");
  for (auto _ : state) timed(state, [&] { review->click(); });
  benchmark::DoNotOptimize(page);
}

void BM_Window_QuizRound(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  auto* page = w.form->quiz();
  w.form->tabs->setCurrentIndex(5);
  for (auto _ : state) timed(state, [&] { page->newQuestionButton->click(); });
}

// "Mia progreso" from Ctrl+P to the page shown with every figure read (the module loaded
// once before the timing: the first opening also waits for the chart library to load).
void BM_Window_ProgressPage(benchmark::State& state) {
  Window w(1);
  auto& page = w.form->progressPage();
  page.setModuleDir(TAVOKO_PROGRESS_MODULE_DIR);
  const auto t0 = std::chrono::steady_clock::now();
  page.open();
  while (!page.window()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  QApplication::processEvents();
  state.counters["first_open_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  for (auto _ : state) {
    page.window()->close();
    QApplication::processEvents();
    timed(state, [&] {
      page.open();
      QApplication::processEvents();  // the first paint
    });
  }
}

// Click-to-handler times on the shipped data and on ten times its size.
void bothScales(benchmark::internal::Benchmark* b) {
  b->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Window_LessonChangeTwoPages)->Apply(bothScales);
BENCHMARK(BM_Window_EsperantoSearch101)->Apply(bothScales);
BENCHMARK(BM_Window_QuizRound)->Apply(bothScales);
BENCHMARK(BM_Window_ReviewRound)->Apply(bothScales);
BENCHMARK(BM_Window_ProgressPage)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_Window_ProgressFigures(benchmark::State& state) {
  Window w(1);
  auto& page = w.form->progressPage();
  for (auto _ : state) timed(state, [&] { benchmark::DoNotOptimize(page.figures()); });
}
BENCHMARK(BM_Window_ProgressFigures)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The handlers run with the store on: a learner's store of 10,000 words.
  qputenv("XDG_DATA_HOME", bench::progressHome().string().c_str());
  return bench::runWithQt(argc, argv, app::setUpApplication);
}
