/*
 * Finds the first missed word that the dictionary still holds, asking for the words in batches,
 * and builds a quiz round around its line.
 */
#include "review_draw.h"

#include "word_index.h"

namespace quiz {

namespace {

constexpr size_t kCheckedAtOnce = 256;
// However many rows a store hands back, the search ends.
constexpr size_t kMostChecked = 1'000'000;

QuizRound roundAsking(int line, QuizRandom& random, const std::string& fileName) {
  // The asked line takes slot 1, which DrawRoundOf never draws again, so the question survives the
  // redraws for shared translations.
  std::array<int, kSlots> numbers{line};
  for (int s = 1; s < kSlots; ++s) numbers[static_cast<size_t>(s)] = random.draw(kLineRange);
  return DrawRoundOf(numbers, random, fileName);
}

}  // namespace

std::optional<ReviewRound> DrawReviewRound(const MissedWords& missed, QuizRandom& random,
                                           const std::string& fileName) {
  const WordIndex* index = nullptr;
  for (size_t offset = 0; offset < kMostChecked;) {
    const std::vector<text::WordKey> words = missed(offset, kCheckedAtOnce);
    if (words.empty()) break;
    // Fetched after a batch has words, so an empty review does not touch the dictionary.
    if (!index) index = &WordIndex::current(fileName);
    for (const text::WordKey& word : words)
      if (const int line = index->lineOf(word); line > 0)
        return ReviewRound{roundAsking(line, random, fileName), word};
    // A short batch is the last: 256 words lead to offset 256, 40 words end the search.
    if (words.size() < kCheckedAtOnce) break;
    offset += words.size();
  }
  return std::nullopt;
}

text::WordKey askedWord(const QuizRound& round, const std::string& fileName) {
  if (round.lineNumbers[0] < 1) return {};
  return WordIndex::current(fileName).keyOf(round.lineNumbers[0]);
}

}  // namespace quiz
