#pragma once
// Quiz rounds over the course's words rather than dictionary lines: a round asking one
// review card, and the rounds of "Vortoj de la lecionoj".
#include <vector>

#include "quiz_round.h"
#include "review/card.h"
#include "review/course_words.h"

namespace quiz {

// A five-option round asking `card`: its translation among four others drawn from `pool`
// (none equal to it or to each other), in a row order drawn as a quiz round draws it. A
// pool too small leaves the options it cannot fill empty.
QuizRound roundAskingCard(const review::Card& card, const std::vector<review::CourseWord>& pool,
                          QuizRandom& random);

// "Vortoj de la lecionoj": a new quiz round whose five lines are course words of `pool`,
// drawn as a round draws dictionary lines (five draws, the shared translations drawn again,
// then the first row). An empty pool gives an empty round.
QuizRound DrawLessonWordsRound(const std::vector<review::CourseWord>& pool, QuizRandom& random);

}  // namespace quiz
