/*
 * Turns the chosen row into new counters and a percentage text, leaving the state untouched; the
 * caller stores the counters back.
 */
#include "answer_score.h"

#include "score_text.h"

namespace quiz {

AnswerScore scoreAnswer(const QuizState& state, int chosenRow, char decimalSeparator) {
  AnswerScore s;
  s.right = chosenRow == state.AnswerPosition;
  s.roundCount = state.RoundCount == 0 ? 1 : state.RoundCount;
  s.correctCount = state.CorrectCount + (s.right ? 1 : 0);
  s.scoreText = ScoreText(s.correctCount, s.roundCount, decimalSeparator);
  return s;
}

}  // namespace quiz
