// The answer check on the longest drill answer of the course, written with a slip in
// every word so that the alignment works through every word and letter.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "exercises/answer_check.h"
#include "exercises/drill_items.h"

namespace {

void BM_CheckLongestAnswer(benchmark::State& state) {
  const auto items = exercises::courseDrillItems(TAVOKO_DATA_DIR "/ekzerco.txt");
  const auto longest = std::max_element(
      items.begin(), items.end(),
      [](const auto& a, const auto& b) { return a.answer.size() < b.answer.size(); });
  if (longest == items.end()) return state.SkipWithError("no drill items");
  std::string written = longest->answer;
  for (size_t i = 1; i < written.size(); ++i)
    if (written[i - 1] == ' ') written[i] = written[i] == 'a' ? 'e' : 'a';
  for (auto _ : state) {
    const exercises::AnswerKey key = exercises::answerKeyFor(longest->answer);
    benchmark::DoNotOptimize(exercises::checkAnswer(key, written));
  }
  state.SetLabel(std::to_string(longest->answer.size()) + " bytes");
}
BENCHMARK(BM_CheckLongestAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
