#pragma once
// Scoring the learner's answer to a round and the counters it leaves.
#include <cstdint>
#include <string>

#include "quiz_state.h"

namespace quiz {

struct AnswerScore {
  bool right = false;
  int32_t correctCount = 0;
  int32_t roundCount = 0;
  std::string scoreText;  // the percentage shown
};

// `chosenRow` 1..5. An answer after the score was reset with a round open counts that
// round, so the percentage always has a round to divide by.
AnswerScore scoreAnswer(const QuizState& state, int chosenRow, char decimalSeparator);

}  // namespace quiz
