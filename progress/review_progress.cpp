/*
 * Turns the card table, review log and running total into figures for display, each by its own
 * query.
 */
#include "review_progress.h"

#include <algorithm>

#include "sqlite_db.h"

namespace progress {

std::vector<int64_t> dueOnDays(const ProgressStore& store, const std::vector<int64_t>& boundaries) {
  std::vector<int64_t> counts;
  if (boundaries.size() < 2) return counts;
  sql::Statement q(store.connection(),
                   "SELECT count(*) FROM review_card WHERE due >= ?1 AND due < ?2");
  for (size_t i = 0; i + 1 < boundaries.size(); ++i) {
    // The first span opens at INT64_MIN so that overdue cards fall into it; boundaries 100, 200,
    // 300 give two counts, before 200 and from 200 up to 300.
    q.bind(1, i == 0 ? INT64_MIN : boundaries[i]).bind(2, boundaries[i + 1]);
    counts.push_back(q.step() == SQLITE_ROW ? q.integer(0) : 0);
    q.reset();
  }
  return counts;
}

int64_t cardsLearned(const ProgressStore& store) {
  int rc;
  return sql::queryInteger(store.connection(), "SELECT count(*) FROM review_card WHERE state = 2",
                           rc);
}

MeasuredRetention measuredRetention(const ProgressStore& store) {
  sql::Statement q(store.connection(), "SELECT reviews, recalled FROM review_total WHERE id = 1");
  if (q.step() != SQLITE_ROW) return {};
  // Floored first, since std::clamp needs an upper bound not below its lower one.
  const int64_t reviews = std::max<int64_t>(q.integer(0), 0);
  return {reviews, std::clamp<int64_t>(q.integer(1), 0, reviews)};
}

MeasuredRetention measuredRetention(const ProgressStore& store, int64_t since) {
  // grade > 1 is 0 or 1 per row, so grades 1, 3 and 4 give 3 reviews and 2 recalled; a sum over no
  // rows is NULL, hence coalesce.
  sql::Statement q(store.connection(),
                   "SELECT count(*), coalesce(sum(grade > 1), 0) FROM review_log "
                   "WHERE elapsed_days >= 1 AND reviewed_at >= ?1");
  q.bind(1, since);
  if (q.step() != SQLITE_ROW) return {};
  return {q.integer(0), q.integer(1)};
}

}  // namespace progress
