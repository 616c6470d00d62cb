/*
 * Keeps one row per set key and question: an upsert replaces the last grade and adds one to one of
 * three tallies, and two readers fetch a single item or the totals by last grade. Writing goes
 * through changeWith and may happen after the call returns, while the readers query the connection
 * directly. Grades and tallies read for an item are brought into range first.
 */
#include "drill_grades.h"

#include "sqlite_db.h"
#include "store_schema.h"

namespace progress {

namespace {

// A stored 7 or -1 reads as Wrong; cast unchecked, it would match no case of the switch in
// drillGradeCounts.
DrillGrade gradeOf(int64_t v) {
  return v >= 0 && v <= 4 ? static_cast<DrillGrade>(v) : DrillGrade::Wrong;
}

// ?1 key, ?2 question, ?3 grade, ?4 now, ?5..?7 1 for the count this grade adds to, ?8 cap.
const char* const kRecord =
    "INSERT INTO drill_grade (set_key, question, grade, answered_at, rights, nears, wrongs) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
    "ON CONFLICT (set_key, question) DO UPDATE SET grade = excluded.grade, "
    "answered_at = excluded.answered_at, "
    "rights = MIN(MAX(rights, 0) + ?5, ?8), nears = MIN(MAX(nears, 0) + ?6, ?8), "
    "wrongs = MIN(MAX(wrongs, 0) + ?7, ?8)";

}  // namespace

void recordDrillGrade(ProgressStore& store, const std::string& setKey, const std::string& question,
                      DrillGrade grade, int64_t now) {
  if (setKey.empty() || question.empty()) return;
  const bool right = grade == DrillGrade::Right || grade == DrillGrade::Knew;
  const bool near = grade == DrillGrade::Near;
  // Captured by value because the change may wait for a lock and run later; `now` stays the time
  // of the answer, not of the writing.
  store.changeWith([setKey, question, grade, now, right, near](sqlite3* db) {
    // One of ?5..?7 is 1 and the others 0. A new row takes them as its first tallies; with nears
    // at 3, a Near answer makes it 4 and leaves the rest. A negative stored tally restarts from 0,
    // and none grows past kCountCap.
    return sql::Statement(db, kRecord)
        .bind(1, setKey)
        .bind(2, question)
        .bind(3, static_cast<int64_t>(grade))
        .bind(4, now)
        .bind(5, right ? 1 : 0)
        .bind(6, near ? 1 : 0)
        .bind(7, right || near ? 0 : 1)
        .bind(8, kCountCap)
        .run();
  });
}

std::optional<DrillItemGrade> drillItemGrade(const ProgressStore& store, const std::string& setKey,
                                             const std::string& question) {
  if (!store.connection()) return std::nullopt;
  sql::Statement q(store.connection(),
                   "SELECT grade, answered_at, rights, nears, wrongs FROM drill_grade "
                   "WHERE set_key = ?1 AND question = ?2");
  q.bind(1, setKey).bind(2, question);
  if (q.step() != SQLITE_ROW) return std::nullopt;
  return DrillItemGrade{gradeOf(q.integer(0)), q.integer(1), clampCount(q.integer(2)),
                        clampCount(q.integer(3)), clampCount(q.integer(4))};
}

DrillGradeCounts drillGradeCounts(const ProgressStore& store) {
  DrillGradeCounts c;
  if (!store.connection()) return c;
  // Counts items, not answers: one answered wrong five times and then right adds 1 to right and
  // nothing to wrong.
  sql::Statement q(store.connection(), "SELECT grade, COUNT(*) FROM drill_grade GROUP BY grade");
  while (q.step() == SQLITE_ROW) {
    // Rows are grouped by the stored number, so several groups can land in one total, hence the
    // adding: 2, 4 and a stray 9 all go to wrong.
    switch (gradeOf(q.integer(0))) {
      case DrillGrade::Right:
      case DrillGrade::Knew:
        c.right += q.integer(1);
        break;
      case DrillGrade::Near:
        c.near += q.integer(1);
        break;
      case DrillGrade::Wrong:
      case DrillGrade::DidNotKnow:
        c.wrong += q.integer(1);
        break;
    }
  }
  return c;
}

}  // namespace progress
