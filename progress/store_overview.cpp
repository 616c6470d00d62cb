/*
 * Reads the figures of the progress page through the store's connection. lessonCounts takes its
 * pages from pagesRead and adds the exercise sets from a second query. Numbers found in the file
 * are not relied on: a lesson is checked again before it indexes a vector, and counts are capped
 * before they are narrowed to int.
 */
#include "store_overview.h"

#include <algorithm>
#include <chrono>

#include "sqlite_db.h"
#include "store_schema.h"

namespace progress {

std::vector<int> pagesRead(const ProgressStore& store) {
  std::vector<int> out(kLessonCount);
  sql::Statement pages(store.connection(),
                       "SELECT lesson, count(*) FROM page_seen WHERE page BETWEEN 0 AND ?1 "
                       "AND lesson BETWEEN 1 AND ?2 GROUP BY lesson");
  pages.bind(1, kPagesPerLesson - 1).bind(2, kLessonCount);
  while (pages.step() == SQLITE_ROW) {
    const int64_t lesson = pages.integer(0);
    if (lesson >= 1 && lesson <= kLessonCount)
      out[static_cast<size_t>(lesson - 1)] =
          static_cast<int>(std::min<int64_t>(pages.integer(1), kPagesPerLesson));
  }
  return out;
}

std::vector<LessonCounts> lessonCounts(const ProgressStore& store) {
  std::vector<LessonCounts> out(kLessonCount);
  auto at = [&](int64_t lesson) -> LessonCounts* {
    return lesson >= 1 && lesson <= kLessonCount ? &out[static_cast<size_t>(lesson - 1)] : nullptr;
  };
  const std::vector<int> pages = pagesRead(store);
  for (size_t i = 0; i < out.size(); ++i) out[i].pagesRead = pages[i];
  // In SQLite `opened != 0` is 0 or 1, so the sums count sets even where a row holds another
  // number, such as 7.
  sql::Statement sets(
      store.connection(),
      "SELECT lesson, sum(opened != 0), sum(drill_done != 0) FROM exercise_set "
      "WHERE set_number BETWEEN 1 AND ?1 AND lesson BETWEEN 1 AND ?2 GROUP BY lesson");
  sets.bind(1, kSetsPerLesson).bind(2, kLessonCount);
  while (sets.step() == SQLITE_ROW)
    if (LessonCounts* l = at(sets.integer(0))) {
      l->setsOpened = static_cast<int>(std::min<int64_t>(sets.integer(1), kSetsPerLesson));
      l->drillsDone = static_cast<int>(std::min<int64_t>(sets.integer(2), kSetsPerLesson));
    }
  return out;
}

Date dateOfDay(int64_t day) {
  using namespace std::chrono;
  // sys_days counts from 1970-01-01, so day 31 gives 1970-02-01 and day -1 gives 1969-12-31.
  const year_month_day d{sys_days{days{day}}};
  return {int(d.year()), static_cast<int>(unsigned(d.month())),
          static_cast<int>(unsigned(d.day()))};
}

std::vector<WeekCounts> weekCounts(const ProgressStore& store, int weeks) {
  std::vector<WeekCounts> out;
  sql::Statement q(store.connection(),
                   "SELECT monday, answers, right_answers FROM quiz_week "
                   "WHERE answers > 0 ORDER BY monday DESC LIMIT ?1");
  // SQLite takes a negative LIMIT as no limit, so the number is held at 0 or more.
  q.bind(1, std::max(weeks, 0));
  while (static_cast<int>(out.size()) < weeks && q.step() == SQLITE_ROW) {
    const int64_t answers = clampCount(q.integer(1));
    // Right answers are held within the answers given: 5 answers with 9 right become 5 and 5.
    out.push_back({q.integer(0), answers, std::clamp<int64_t>(q.integer(2), 0, answers)});
  }
  // The query runs newest first so that LIMIT keeps the latest weeks; the caller gets them oldest
  // first.
  std::reverse(out.begin(), out.end());
  return out;
}

// The test misses > 0 is also the one in anythingToReview and reviewOrder; the three must change
// together.
int64_t wordsToReview(const ProgressStore& store) {
  int rc;
  return sql::queryInteger(store.connection(), "SELECT count(*) FROM asked_word WHERE misses > 0",
                           rc);
}

}  // namespace progress
