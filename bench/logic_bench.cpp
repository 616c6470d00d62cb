// The readers on the shipped data and on ten times its size, beside the floor: a plain
// byte scan of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench_data.h"
#include "dictionary/dictionary_search.h"
#include "exercises/exercise_file.h"
#include "lessons/lesson_file.h"
#include "quiz/quiz_round.h"
#include "text/data_file.h"
#include "text/file_sums.h"

namespace {

// Reads the file in large blocks and counts its line breaks: what any reader must do.
size_t byteScan(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  // Static, so the 64 KiB stay off the stack; the scan is therefore for one thread at a time.
  static char buf[64 * 1024];
  size_t breaks = 0, n;
  // The last block is usually short, so only the n bytes just read are counted. A result of 0, at
  // the end or on a read error, ends the loop.
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
    for (size_t i = 0; i < n; ++i) breaks += buf[i] == '\r';
  std::fclose(f);
  return breaks;
}

// The first call with a scale other than 1 also writes the tenfold copies.
std::string in(int scale, const char* name) {
  return bench::dataDir(scale) + "/" + name;
}

// Called after the timing loop, when the iteration count is final. Passes count as bytes read: 100
// iterations of 2 passes over 1 MB give 200 MB, so a reader that goes through the file twice
// compares fairly with one that goes once.
void setBytes(benchmark::State& state, const std::string& path, int passes = 1) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * passes *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}

void BM_Floor_ByteScan(benchmark::State& state, const char* name, int passes) {
  // The path is resolved before the loop, which keeps the making of the tenfold folder out of the
  // timing.
  const std::string path = in(static_cast<int>(state.range(0)), name);
  for (auto _ : state)
    for (int p = 0; p < passes; ++p) benchmark::DoNotOptimize(byteScan(path));
  setBytes(state, path, passes);
}

// The throughput counts the whole file, which holds only while no page matches "*9999" and the
// scan runs to the end.
void BM_LessonPageNotFound(benchmark::State& state) {
  const std::string path = in(static_cast<int>(state.range(0)), "leciono.txt");
  for (auto _ : state) {
    text::DataFile file(path);
    benchmark::DoNotOptimize(lessons::scanLessonPage(file, "*9999"));
  }
  setBytes(state, path);
}

void BM_ExerciseSetLoad(benchmark::State& state) {
  const std::string path = in(static_cast<int>(state.range(0)), "ekzerco.txt");
  for (auto _ : state) {
    // Opened anew in each iteration, so every load starts at the top of the file and its time
    // includes the opening.
    text::DataFile file(path);
    benchmark::DoNotOptimize(exercises::readExerciseBlocks(file, "*0605"));
  }
  setBytes(state, path);
}

// Two searches run in each iteration, hence the 2 passes in the byte count and the floor that
// scans the same file twice.
void BM_EsperantoSearch(benchmark::State& state) {
  const std::string path = in(static_cast<int>(state.range(0)), "esppor.txt");
  for (auto _ : state) {
    // Fresh for each iteration, so no positions carry over from the one before; the two searches
    // within an iteration share it.
    dictionary::MarkerPositions m;
    benchmark::DoNotOptimize(dictionary::FindExactMatches("qqqq", m, path));
    benchmark::DoNotOptimize(
        dictionary::FindOccurrences("qqqq", dictionary::Language::Esperanto, m, path));
  }
  setBytes(state, path, 2);
}

void BM_PortugueseSearch(benchmark::State& state) {
  const std::string path = in(static_cast<int>(state.range(0)), "esppor.txt");
  for (auto _ : state) {
    dictionary::MarkerPositions m;
    benchmark::DoNotOptimize(
        dictionary::FindOccurrences("qqqq", dictionary::Language::Portuguese, m, path));
  }
  setBytes(state, path);
}

void BM_QuizRound(benchmark::State& state) {
  const std::string path = in(static_cast<int>(state.range(0)), "esppor.txt");
  // Made once, before the timing, so setting up the generator is not part of a round's cost.
  quiz::QuizRandom random(7);
  for (auto _ : state) benchmark::DoNotOptimize(quiz::DrawQuizRound(random, path));
  setBytes(state, path);
}

// Two files are summed by bytes and the dictionary is counted in characters, the same three
// figures that shippedSums supplies. No byte rate is set, so only the times compare with the
// floor.
void BM_StartUpSums(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::FileByteSum(in(scale, "ekzerco.txt")));
    benchmark::DoNotOptimize(text::FileByteSum(in(scale, "leciono.txt")));
    benchmark::DoNotOptimize(text::FileCharCount(in(scale, "esppor.txt")));
  }
}

// The paths are built inside the loop here as in BM_StartUpSums, so both pay the same for them and
// the difference lies in the reading.
void BM_Floor_StartUpSums(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state)
    for (const char* n : {"ekzerco.txt", "leciono.txt", "esppor.txt"})
      benchmark::DoNotOptimize(byteScan(in(scale, n)));
}

// Every figure on the shipped data and on ten times its size.
void bothScales(benchmark::internal::Benchmark* b) {
  // The argument reaches each benchmark as state.range(0) and goes on to dataDir as the scale.
  b->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
}

}  // namespace

// Registration order is the order of the report, so each floor follows the readers it is compared
// with.
BENCHMARK(BM_LessonPageNotFound)->Apply(bothScales);
BENCHMARK_CAPTURE(BM_Floor_ByteScan, leciono, "leciono.txt", 1)->Apply(bothScales);
BENCHMARK(BM_ExerciseSetLoad)->Apply(bothScales);
BENCHMARK_CAPTURE(BM_Floor_ByteScan, ekzerco, "ekzerco.txt", 1)->Apply(bothScales);
BENCHMARK(BM_EsperantoSearch)->Apply(bothScales);
BENCHMARK_CAPTURE(BM_Floor_ByteScan, esppor_twice, "esppor.txt", 2)->Apply(bothScales);
BENCHMARK(BM_PortugueseSearch)->Apply(bothScales);
BENCHMARK(BM_QuizRound)->Apply(bothScales);
// One pass over the dictionary, the floor for both the Portuguese search and the quiz round above.
BENCHMARK_CAPTURE(BM_Floor_ByteScan, esppor, "esppor.txt", 1)->Apply(bothScales);
BENCHMARK(BM_StartUpSums)->Apply(bothScales);
BENCHMARK(BM_Floor_StartUpSums)->Apply(bothScales);
