// The word look-up: one look-up with the index in memory, for words of every kind, and
// the first one of a run, which reads the dictionary into the index.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "lookup/word_lookup.h"
#include "text/course_text.h"

namespace {

// The dictionary of a scale, with the lesson and exercise files that name the course's names.
lookup::WordLookup lookupAt(int scale) {
  const std::string dir = bench::dataDir(scale);
  return lookup::WordLookup(dir + "/esppor.txt", {dir + "/leciono.txt", dir + "/ekzerco.txt"});
}

// Found as written, by its ending, by peeling affixes, as a compound, and not at all; a
// numeral, a participle, a word with two readings, the x-system, an elision, a name.
const std::vector<std::string>& words() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> l;
    for (const char* w :
         {"hundojn", "Kiujn", "iris", "rapide", "ĉambro", "malgrandega", "brazilistino",
          "ŝipvaporo", "malkompreni", "Recife", "malreekgeistinejulaĵo", "dekdujara", "kaptitaj",
          "helpon", "cxevalojn", "l'", "Marko"})
      l.push_back(text::fromUtf8(w));
    return l;
  }();
  return list;
}

void BM_LookupWord(benchmark::State& state) {
  lookup::WordLookup lookup = lookupAt(static_cast<int>(state.range(0)));
  lookup.lookUp("hundo");  // the index is built before the timing starts
  const std::string& word = words()[static_cast<size_t>(state.range(1))];
  for (auto _ : state) benchmark::DoNotOptimize(lookup.lookUp(word));
  state.SetLabel(text::toUtf8(word));
}

void BM_LookupFirst(benchmark::State& state) {
  for (auto _ : state) {
    lookup::WordLookup lookup = lookupAt(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(lookup.lookUp(words()[5]));
  }
}

void wordsAtBothScales(benchmark::internal::Benchmark* b) {
  for (int scale : {1, 10})
    for (int w = 0; w < static_cast<int>(words().size()); ++w) b->Args({scale, w});
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_LookupWord)->Apply(wordsAtBothScales);
BENCHMARK(BM_LookupFirst)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
