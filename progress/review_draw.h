#pragma once
// "Ripetu miajn erarojn": quiz rounds whose question is a line the learner missed.
#include <optional>
#include <string>

#include "progress_store.h"
#include "quiz/quiz_round.h"
#include "text/data_file_names.h"

namespace progress {

// A round like a new quiz round, except that slot 1 holds the missed line that comes
// first in the review order (most missed, then longest ago) and still holds the word it
// was asked with; slots 2..5 and f are drawn as in a new round. Lines that hold another
// word now, or no longer exist, are dropped from the store on the way. Nothing left to
// review gives no round. A dictionary that cannot be read throws, as in a new round.
std::optional<quiz::QuizRound> DrawReviewRound(
    ProgressStore& store, quiz::QuizRandom& random,
    const std::string& fileName = text::kDictionaryFileName);

}  // namespace progress
