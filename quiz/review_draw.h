#pragma once
// "Ripetu miajn erarojn": quiz rounds whose question is a word the learner missed.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quiz_round.h"
#include "text/data_file_names.h"
#include "text/word_key.h"

namespace quiz {

// The missed words in review order (most missed, then longest ago): up to `limit` of them,
// from the `offset`-th on.
using MissedWords = std::function<std::vector<text::WordKey>(size_t offset, size_t limit)>;

struct ReviewRound {
  QuizRound round;
  text::WordKey asked;  // the word slot 1 asks
};

// A round like a new quiz round, except that slot 1 holds the line that now holds the
// first missed word the dictionary still has; slots 2..5 and f are drawn as in a new
// round. A word the dictionary no longer holds is passed over and kept. Nothing left to
// review gives no round. A dictionary that cannot be read throws, as in a new round.
std::optional<ReviewRound> DrawReviewRound(const MissedWords& missed, QuizRandom& random,
                                           const std::string& fileName = text::kDictionaryFileName);

// The word a round asks, as the dictionary holds it now; an empty head for an empty slot.
text::WordKey askedWord(const QuizRound& round,
                        const std::string& fileName = text::kDictionaryFileName);

}  // namespace quiz
