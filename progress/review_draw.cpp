#include "review_draw.h"

#include <map>
#include <set>

#include "dictionary/dictionary_line.h"
#include "text/data_file.h"

namespace progress {

namespace {

constexpr int kCheckedAtOnce = 256;

quiz::QuizRound roundAsking(int line, quiz::QuizRandom& random, const std::string& fileName) {
  std::array<int, quiz::kSlots> numbers{line};
  for (int s = 1; s < quiz::kSlots; ++s)
    numbers[static_cast<size_t>(s)] = random.draw(quiz::kLineRange);
  return quiz::DrawRoundOf(numbers, random, fileName);
}

// The heads of the wanted lines, each split on its own; a line past the end has none.
std::map<int, std::string> headsOf(const std::vector<AskedLine>& wanted,
                                   const std::string& fileName) {
  std::set<int> lines;
  for (const AskedLine& a : wanted) lines.insert(a.line);
  std::map<int, std::string> heads;
  text::DataFile file(fileName);
  std::string line;
  auto next = lines.begin();
  for (int number = 1; next != lines.end() && file.readLine(line); ++number) {
    if (number != *next) continue;
    dictionary::MarkerPositions markers;
    heads[number] = dictionary::SplitDictionaryLine(line, dictionary::TranslationStart::SkipBlank,
                                                    false, markers)
                        .head;
    ++next;
  }
  return heads;
}

}  // namespace

std::optional<quiz::QuizRound> DrawReviewRound(ProgressStore& store, quiz::QuizRandom& random,
                                               const std::string& fileName) {
  const std::vector<AskedLine> first = store.reviewOrder(1);
  if (first.empty()) return std::nullopt;
  // Mostly the first missed line still holds its word: one reading of the dictionary.
  quiz::QuizRound round = roundAsking(first[0].line, random, fileName);
  if (round.question == first[0].word) return round;
  store.forgetLines({first[0].line});
  // The dictionary changed: check the next lines in one reading, drop the stale ones at once.
  for (;;) {
    const std::vector<AskedLine> next = store.reviewOrder(kCheckedAtOnce);
    if (next.empty()) return std::nullopt;
    const std::map<int, std::string> heads = headsOf(next, fileName);
    std::vector<int> stale;
    for (const AskedLine& a : next) {
      const auto head = heads.find(a.line);
      if (head == heads.end() || head->second != a.word) {
        stale.push_back(a.line);
        continue;
      }
      store.forgetLines(stale);
      round = roundAsking(a.line, random, fileName);
      if (round.question == a.word) return round;
      stale = {a.line};
      break;
    }
    store.forgetLines(stale);
  }
}

}  // namespace progress
