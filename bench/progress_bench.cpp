// The progress store with 10,000 words recorded: opening it, recording one answer, and
// the review draw, on the disk the temporary folder lies on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "progress/store_overview.h"
#include "progress_data.h"
#include "quiz/review_draw.h"

namespace {

double seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// From nothing to a store ready to record: open, header and version check, WAL.
void BM_Store_Open(benchmark::State& state) {
  const auto services = bench::progressServices();
  double closing = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto store = std::make_unique<progress::ProgressStore>(services);
    state.SetIterationTime(seconds(t0));
    if (!store->saving()) state.SkipWithError("the store does not save");
    const auto t1 = std::chrono::steady_clock::now();
    store.reset();
    closing += seconds(t1);
  }
  state.counters["close_ms"] = closing * 1000 / static_cast<double>(state.iterations());
}

// PRAGMA quick_check over the whole file: once per run, at an idle moment.
void BM_Store_DeepCheck(benchmark::State& state) {
  const auto services = bench::progressServices();
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<progress::ProgressStore>(services);
    state.ResumeTiming();
    store->checkDeeply();
    state.PauseTiming();
    if (store->opened() != progress::Opened::Existing) state.SkipWithError("moved aside");
    store.reset();
    state.ResumeTiming();
  }
}

// One answer: its own transaction, synced to the disk before it returns. Each of the
// first 20 missed words is missed and then put right in a review, so its misses come back
// to where they were for the benches after this one.
void BM_Store_RecordAnswer(benchmark::State& state) {
  progress::ProgressStore store(bench::progressServices());
  std::vector<text::WordKey> words;
  for (const progress::AskedWord& a : store.reviewOrder(20)) words.push_back(a.word);
  if (words.size() < 20) {
    state.SkipWithError("fewer words than recorded");
    return;
  }
  size_t n = 0;
  for (auto _ : state) {
    store.recordAnswer(words[n / 2 % words.size()], n % 2 == 1, n % 2 == 1);
    ++n;
  }
}

// The asked word alone: the first of the review order.
void BM_Store_ReviewPick(benchmark::State& state) {
  progress::ProgressStore store(bench::progressServices());
  for (auto _ : state) benchmark::DoNotOptimize(store.reviewOrder(1));
}

// A whole review round: the pick and the round's reading of the dictionary.
void BM_Store_ReviewRound(benchmark::State& state) {
  const std::string dict = bench::dataDir(static_cast<int>(state.range(0))) + "/esppor.txt";
  progress::ProgressStore store(bench::progressServices());
  quiz::QuizRandom random(7);
  for (auto _ : state) {
    auto round = quiz::DrawReviewRound(
        [&store](size_t offset, size_t limit) { return store.missedWords(offset, limit); }, random,
        dict);
    if (!round) state.SkipWithError("nothing to review");
    benchmark::DoNotOptimize(round);
  }
}

// Everything the progress page reads: per lesson, the quiz totals, a year of weeks, the
// words to review and the first fifty of them.
void BM_Store_PageFigures(benchmark::State& state) {
  progress::ProgressStore store(bench::progressServices());
  for (auto _ : state) {
    benchmark::DoNotOptimize(progress::lessonCounts(store));
    benchmark::DoNotOptimize(store.quizTotals());
    benchmark::DoNotOptimize(progress::weekCounts(store, 52));
    benchmark::DoNotOptimize(progress::wordsToReview(store));
    benchmark::DoNotOptimize(store.reviewOrder(50));
  }
  state.counters["words_to_review"] = static_cast<double>(progress::wordsToReview(store));
}

// An answer while another program holds the store's lock: kept for later, the window not
// held.
void BM_Store_RecordAnswerUnderALock(benchmark::State& state) {
  progress::ProgressStore store(bench::progressServices());
  sqlite3* other = nullptr;
  sqlite3_open((bench::progressHome() / "tavoko" / progress::kStoreFileName).c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int n = 0;
  for (auto _ : state) store.recordAnswer({"lock" + std::to_string(n++ % 50), ""}, false, false);
  state.counters["waiting"] = static_cast<double>(store.waiting());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.idle();
}

}  // namespace

BENCHMARK(BM_Store_PageFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_RecordAnswerUnderALock)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_Open)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_DeepCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_RecordAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_ReviewPick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_ReviewRound)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
