#pragma once
// What the progress page reads of the quiz's history: the answers of each week and how many
// words are still to review.
#include <cstdint>
#include <vector>

#include "progress_store.h"

namespace progress {

struct QuizWeek {
  int64_t monday = 0;  // the week's Monday, in days since 1970-01-01 (local time)
  int64_t answers = 0;
  int64_t right = 0;
};

// The `limit` latest weeks with answers, oldest first.
std::vector<QuizWeek> quizWeeks(const ProgressStore& store, int limit);
// Words the quiz asked and the learner missed more often than put right since.
int64_t missedWordCount(const ProgressStore& store);

}  // namespace progress
