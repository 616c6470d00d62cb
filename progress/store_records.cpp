// The store's changes and reads.
#include <algorithm>

#include "progress_store.h"
#include "sqlite_db.h"
#include "store_schema.h"

namespace progress {

namespace {

int64_t clampCount(int64_t n) {
  return std::clamp<int64_t>(n, 0, kCountCap);
}

// One change: all of `apply` or nothing, committed before it returns.
template <typename Apply>
int transaction(sqlite3* db, Apply& apply) {
  int rc = sql::exec(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  rc = apply(db);
  if (rc == SQLITE_OK) rc = sql::exec(db, "COMMIT");
  if (rc != SQLITE_OK) sql::exec(db, "ROLLBACK");
  return rc;
}

const char* const kCountRound =
    "INSERT INTO quiz_total (id, rounds, right_answers) VALUES (1, 1, 0) "
    "ON CONFLICT (id) DO UPDATE SET rounds = MIN(MAX(rounds, 0), ?1 - 1) + 1";
const char* const kCountRight =
    "INSERT INTO quiz_total (id, rounds, right_answers) VALUES (1, 0, 1) "
    "ON CONFLICT (id) DO UPDATE SET right_answers = MIN(MAX(right_answers, 0), ?1 - 1) + 1";
// ?1 line, ?2 word, ?3 misses of a first answer, ?4 1 when right, ?5 now, ?6 1 in a review,
// ?7 the count cap. A line that now holds another word starts over.
const char* const kAnswer =
    "INSERT INTO asked_line (line, word, misses, hits, last_asked) VALUES (?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT (line) DO UPDATE SET "
    "misses = CASE WHEN word IS NOT excluded.word THEN excluded.misses "
    "  WHEN ?4 = 0 THEN MIN(MAX(misses, 0), ?7 - 1) + 1 "
    "  WHEN ?6 = 1 THEN MAX(MIN(misses, ?7) - 1, 0) "
    "  ELSE MIN(MAX(misses, 0), ?7) END, "
    "hits = CASE WHEN word IS NOT excluded.word THEN excluded.hits "
    "  WHEN ?4 = 1 THEN MIN(MAX(hits, 0), ?7 - 1) + 1 "
    "  ELSE MIN(MAX(hits, 0), ?7) END, "
    "word = excluded.word, last_asked = excluded.last_asked";

}  // namespace

template <typename Apply>
void ProgressStore::change(Apply apply) {
  if (!db_) return;
  const int rc = transaction(db_, apply);
  if (rc == SQLITE_OK || !saving_) return;
  // Another window holding the store past the timeout costs this one change only.
  if ((rc & 0xff) == SQLITE_BUSY) return;
  keepInMemory(false);
  transaction(db_, apply);
}

void ProgressStore::recordPageShown(LessonPage at) {
  if (!isLessonPage(at.lesson, at.page)) return;
  change([&](sqlite3* db) {
    int rc = sql::Statement(db,
                            "INSERT INTO position (id, lesson, page) VALUES (1, ?1, ?2) "
                            "ON CONFLICT (id) DO UPDATE SET lesson = excluded.lesson, "
                            "page = excluded.page")
                 .bind(1, at.lesson)
                 .bind(2, at.page)
                 .run();
    if (rc == SQLITE_OK)
      rc = sql::Statement(db, "INSERT OR IGNORE INTO page_seen (lesson, page) VALUES (?1, ?2)")
               .bind(1, at.lesson)
               .bind(2, at.page)
               .run();
    return rc;
  });
}

void ProgressStore::recordSetOpened(int lesson, int set) {
  if (!isSet(lesson, set)) return;
  change([&](sqlite3* db) {
    return sql::Statement(
               db,
               "INSERT INTO exercise_set (lesson, set_number, opened) VALUES (?1, ?2, 1) "
               "ON CONFLICT (lesson, set_number) DO UPDATE SET opened = 1")
        .bind(1, lesson)
        .bind(2, set)
        .run();
  });
}

void ProgressStore::recordDrillDone(int lesson, int set) {
  if (!isSet(lesson, set)) return;
  change([&](sqlite3* db) {
    return sql::Statement(db,
                          "INSERT INTO exercise_set (lesson, set_number, opened, drill_done) "
                          "VALUES (?1, ?2, 1, 1) ON CONFLICT (lesson, set_number) "
                          "DO UPDATE SET opened = 1, drill_done = 1")
        .bind(1, lesson)
        .bind(2, set)
        .run();
  });
}

void ProgressStore::recordRoundStarted() {
  change([&](sqlite3* db) { return sql::Statement(db, kCountRound).bind(1, kCountCap).run(); });
}

void ProgressStore::recordAnswer(int line, const std::string& word, bool right, bool review) {
  if (line < 1) return;
  const int64_t now = services_.now ? services_.now() : 0;
  change([&](sqlite3* db) {
    int rc = sql::Statement(db, kAnswer)
                 .bind(1, line)
                 .bind(2, word)
                 .bind(3, right ? 0 : 1)
                 .bind(4, right ? 1 : 0)
                 .bind(5, now)
                 .bind(6, review ? 1 : 0)
                 .bind(7, kCountCap)
                 .run();
    if (rc == SQLITE_OK && right) rc = sql::Statement(db, kCountRight).bind(1, kCountCap).run();
    return rc;
  });
}

void ProgressStore::changeWith(const std::function<int(sqlite3*)>& apply) {
  change([&](sqlite3* db) { return apply(db); });
}

void ProgressStore::forgetLines(const std::vector<int>& lines) {
  if (lines.empty()) return;
  change([&](sqlite3* db) {
    sql::Statement forget(db, "DELETE FROM asked_line WHERE line = ?1");
    for (const int line : lines) {
      const int rc = forget.bind(1, line).run();
      if (rc != SQLITE_OK) return rc;
      forget.reset();
    }
    return SQLITE_OK;
  });
}

std::optional<LessonPage> ProgressStore::lastPage() const {
  sql::Statement q(db_, "SELECT lesson, page FROM position WHERE id = 1");
  if (q.step() != SQLITE_ROW) return std::nullopt;
  const int64_t lesson = q.integer(0), page = q.integer(1);
  if (!isLessonPage(lesson, page)) return std::nullopt;
  return LessonPage{static_cast<int>(lesson), static_cast<int>(page)};
}

std::vector<bool> ProgressStore::lessonsDone() const {
  std::vector<bool> done(kLessonCount, false);
  sql::Statement q(db_,
                   "SELECT lesson, count(*) FROM page_seen WHERE page BETWEEN 0 AND ?1 "
                   "GROUP BY lesson");
  q.bind(1, kPagesPerLesson - 1);
  while (q.step() == SQLITE_ROW) {
    const int64_t lesson = q.integer(0);
    if (lesson >= 1 && lesson <= kLessonCount)
      done[static_cast<size_t>(lesson - 1)] = q.integer(1) >= kPagesPerLesson;
  }
  return done;
}

std::vector<int> ProgressStore::pagesSeen() const {
  std::vector<int> seen(kLessonCount, 0);
  sql::Statement q(db_,
                   "SELECT lesson, count(*) FROM page_seen WHERE page BETWEEN 0 AND ?1 "
                   "GROUP BY lesson");
  q.bind(1, kPagesPerLesson - 1);
  while (q.step() == SQLITE_ROW) {
    const int64_t lesson = q.integer(0);
    if (lesson >= 1 && lesson <= kLessonCount)
      seen[static_cast<size_t>(lesson - 1)] =
          static_cast<int>(std::min<int64_t>(q.integer(1), kPagesPerLesson));
  }
  return seen;
}

std::vector<SetMark> ProgressStore::setMarks() const {
  std::vector<SetMark> marks(size_t{kLessonCount} * kSetsPerLesson);
  sql::Statement q(db_, "SELECT lesson, set_number, opened, drill_done FROM exercise_set");
  while (q.step() == SQLITE_ROW) {
    const int64_t lesson = q.integer(0), set = q.integer(1);
    if (!isSet(lesson, set)) continue;
    SetMark& m = marks[static_cast<size_t>((lesson - 1) * kSetsPerLesson + set - 1)];
    m.opened = q.integer(2) != 0;
    m.drillDone = q.integer(3) != 0;
  }
  return marks;
}

QuizTotals ProgressStore::quizTotals() const {
  sql::Statement q(db_, "SELECT rounds, right_answers FROM quiz_total WHERE id = 1");
  if (q.step() != SQLITE_ROW) return {};
  return {clampCount(q.integer(0)), clampCount(q.integer(1))};
}

std::optional<AskedLine> ProgressStore::askedLine(int line) const {
  sql::Statement q(db_,
                   "SELECT line, word, misses, hits, last_asked FROM asked_line WHERE line = ?1");
  q.bind(1, line);
  if (q.step() != SQLITE_ROW) return std::nullopt;
  return AskedLine{line, q.bytes(1), clampCount(q.integer(2)), clampCount(q.integer(3)),
                   q.integer(4)};
}

bool ProgressStore::anythingToReview() const {
  int rc;
  return sql::queryInteger(db_, "SELECT EXISTS (SELECT 1 FROM asked_line WHERE misses > 0)", rc) !=
         0;
}

std::vector<AskedLine> ProgressStore::reviewOrder(int limit) const {
  std::vector<AskedLine> out;
  sql::Statement q(db_,
                   "SELECT line, word, misses, hits, last_asked FROM asked_line WHERE misses > 0 "
                   "ORDER BY misses DESC, last_asked, line LIMIT ?1");
  q.bind(1, limit);
  while (q.step() == SQLITE_ROW) {
    const int64_t line = q.integer(0);
    if (line < 1 || line > INT32_MAX) continue;
    out.push_back({static_cast<int>(line), q.bytes(1), clampCount(q.integer(2)),
                   clampCount(q.integer(3)), q.integer(4)});
  }
  return out;
}

}  // namespace progress
