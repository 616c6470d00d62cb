/*
 * Holds the right row and running score; row 0 matches no choice.
 */
#pragma once
#include <cstdint>

namespace quiz {

struct QuizState {
  int32_t AnswerPosition = 0;
  int32_t CorrectCount = 0;
  int32_t RoundCount = 0;
};

}  // namespace quiz
