// The spaced review with 5,000 cards and 100,000 logged reviews: the next card and one
// answer recorded, and the progress page's chart of the coming days.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_data.h"
#include "progress/review_deck.h"
#include "progress/review_progress.h"
#include "progress/review_store.h"

namespace {

constexpr int kCards = 5'000;
constexpr int kLoggedReviews = 100'000;
constexpr int64_t kNow = 1'800'000'000;
constexpr int64_t kDay = 86'400;

// 2,500 words of twelve lessons, each a card in both directions; due dates spread from
// half a year ago to half a year ahead, so half are due.
std::vector<review::CourseWord> benchWords() {
  std::vector<review::CourseWord> words;
  for (int i = 0; i < kCards / 2; ++i)
    words.push_back({"vorto" + std::to_string(i), "palavra " + std::to_string(i), 1 + i % 12});
  return words;
}

const std::filesystem::path& reviewHome() {
  static const std::filesystem::path home = [] {
    const std::filesystem::path h = bench::freshTempDir("tavoko-bench-review-");
    const auto dir = h / "tavoko";
    {
      progress::StoreServices s{[dir] { return dir; }, [] { return kNow; }};
      progress::ProgressStore store(s);
      for (int lesson = 1; lesson <= 12; ++lesson) store.recordPageShown({lesson, 0});
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir / progress::kStoreFileName).c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* card = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO review_card VALUES (?1, ?2, ?3, ?4, 2, ?5, 5000000, ?6, ?7, "
                       "20, 1, ?8)",
                       -1, &card, nullptr);
    sqlite3_stmt* log = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO review_log (word, direction, reviewed_at, grade, state_before, "
                       "elapsed_days, stability, difficulty, due) "
                       "VALUES (?1, ?2, ?3, ?4, 2, 10, 10000000, 5000000, ?5)",
                       -1, &log, nullptr);
    const std::vector<review::CourseWord> words = benchWords();
    for (int i = 0; i < kCards; ++i) {
      const review::CourseWord& w = words[static_cast<size_t>(i / 2)];
      const int64_t due = kNow + (i * 7919 % 365 - 182) * kDay;
      sqlite3_bind_blob(card, 1, w.word.data(), static_cast<int>(w.word.size()), SQLITE_STATIC);
      sqlite3_bind_int(card, 2, i % 2);
      sqlite3_bind_blob(card, 3, w.translation.data(), static_cast<int>(w.translation.size()),
                        SQLITE_STATIC);
      sqlite3_bind_int(card, 4, w.lesson);
      sqlite3_bind_int64(card, 5, 20'000'000);
      sqlite3_bind_int64(card, 6, due);
      sqlite3_bind_int64(card, 7, due - 20 * kDay);
      sqlite3_bind_int(card, 8, i % 10 == 0 ? 1 : 0);
      sqlite3_step(card);
      sqlite3_reset(card);
      for (int r = 0; r < kLoggedReviews / kCards; ++r) {
        sqlite3_bind_blob(log, 1, w.word.data(), static_cast<int>(w.word.size()), SQLITE_STATIC);
        sqlite3_bind_int(log, 2, i % 2);
        sqlite3_bind_int64(log, 3, kNow - (400 - r * 20) * kDay);
        sqlite3_bind_int(log, 4, r % 9 == 0 ? 1 : 3);
        sqlite3_bind_int64(log, 5, kNow - (380 - r * 20) * kDay);
        sqlite3_step(log);
        sqlite3_reset(log);
      }
    }
    sqlite3_finalize(card);
    sqlite3_finalize(log);
    sqlite3_exec(db, "INSERT INTO review_total VALUES (1, 100000, 88000)", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return h;
  }();
  return home;
}

progress::StoreServices reviewServices() {
  const auto dir = reviewHome() / "tavoko";
  return {[dir] { return dir; }, [] { return kNow; }};
}

progress::ReviewDay benchDay(int64_t now) {
  const int64_t start = now - now % kDay;
  return {now, start, start + kDay};
}

// "Ripeto": the next card, and its answer recorded in its own synced transaction.
void BM_Review_NextAndRecord(benchmark::State& state) {
  progress::ProgressStore store(reviewServices());
  progress::ReviewDeck deck(store, benchWords());
  // An hour passes between answers, across the runs, so that cards keep coming due.
  static int64_t clock = kNow;
  benchmark::DoNotOptimize(deck.counts(benchDay(clock)));  // the known cards read once
  int n = 0;
  for (auto _ : state) {
    const progress::ReviewDay day = benchDay(clock);
    const auto card = deck.next(day);
    if (!card) {
      state.SkipWithError("nothing due");
      break;
    }
    deck.record(*card, n++ % 10 == 0 ? review::Answer::Wrong : review::Answer::Right, day.now);
    clock += 3600;
  }
}

// What the progress page reads for its chart: due on each of eight days, cards learned,
// the measured retention.
void BM_Review_ProgressChart(benchmark::State& state) {
  progress::ProgressStore store(reviewServices());
  std::vector<int64_t> days;
  for (int i = 0; i <= 8; ++i) days.push_back(kNow - kNow % kDay + i * kDay);
  for (auto _ : state) {
    benchmark::DoNotOptimize(progress::dueOnDays(store, days));
    benchmark::DoNotOptimize(progress::cardsLearned(store));
    benchmark::DoNotOptimize(progress::measuredRetention(store));
  }
}

// "Ripeto (N)": the count shown after every answer.
void BM_Review_Counts(benchmark::State& state) {
  progress::ProgressStore store(reviewServices());
  progress::ReviewDeck deck(store, benchWords());
  const progress::ReviewDay day = benchDay(kNow);
  for (auto _ : state) benchmark::DoNotOptimize(deck.counts(day));
}

}  // namespace

BENCHMARK(BM_Review_NextAndRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Review_ProgressChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Review_Counts)->Unit(benchmark::kMillisecond);
