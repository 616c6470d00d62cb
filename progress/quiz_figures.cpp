/*
 * Reads the quiz's weekly tallies and the missed-word count by SQL; a statement that yields no row
 * leaves an empty list or 0.
 */
#include "quiz_figures.h"

#include <algorithm>

#include "sqlite_db.h"

namespace progress {

std::vector<QuizWeek> quizWeeks(const ProgressStore& store, int limit) {
  std::vector<QuizWeek> weeks;
  sql::Statement q(store.connection(),
                   "SELECT monday, answers, right_answers FROM quiz_week WHERE answers > 0 "
                   "ORDER BY monday DESC LIMIT ?1");
  // SQLite takes a negative LIMIT as unlimited, hence the floor at 0.
  q.bind(1, std::max(limit, 0));
  while (q.step() == SQLITE_ROW)
    weeks.push_back({q.integer(0), q.integer(1), std::clamp(q.integer(2), int64_t{0}, q.integer(1))});
  // LIMIT needs the newest first; callers get the oldest first.
  std::reverse(weeks.begin(), weeks.end());
  return weeks;
}

int64_t missedWordCount(const ProgressStore& store) {
  sql::Statement q(store.connection(), "SELECT count(*) FROM asked_word WHERE misses > 0");
  return q.step() == SQLITE_ROW ? q.integer(0) : 0;
}

}  // namespace progress
