// The store's changes and reads.
#include <algorithm>

#include "progress_store.h"
#include "sqlite_db.h"
#include "store_overview.h"
#include "store_schema.h"

namespace progress {

namespace {

// The day number (since 1970-01-01) of the Monday that begins the week of `localSeconds`.
int64_t mondayOf(int64_t localSeconds) {
  // Division in C++ drops the fraction towards zero, which would put the seconds before 1970 in
  // day 0. The shift rounds down instead: -1 gives -86400 / 86400 = -1.
  const int64_t day = localSeconds >= 0 ? localSeconds / 86400 : (localSeconds - 86399) / 86400;
  // The remainder of a negative number is negative, hence the second + 7 and % 7. Day 0 gives 3,
  // so its Monday is day -3; day 4 gives 0 and is itself a Monday; day -4 gives -1, then 6, so its
  // Monday is day -10.
  const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
  return day - sinceMonday;
}

// The first round inserts the table's single row, and later ones take the conflict branch. The old
// count is brought into 0..cap - 1 before 1 is added, so the result stays within 1..cap whatever
// the row held: with a cap of 100, a count of 100 stays 100 and -5 becomes 1.
const char* const kCountRound =
    "INSERT INTO quiz_total (id, rounds, right_answers) VALUES (1, 1, 0) "
    "ON CONFLICT (id) DO UPDATE SET rounds = MIN(MAX(rounds, 0), ?1 - 1) + 1";
// Review rounds have a column of their own. When a review comes first, the new row starts with
// rounds at 0.
const char* const kCountReviewRound =
    "INSERT INTO quiz_total (id, rounds, right_answers, review_rounds) VALUES (1, 0, 0, 1) "
    "ON CONFLICT (id) DO UPDATE SET review_rounds = MIN(MAX(review_rounds, 0), ?1 - 1) + 1";
// ?1 1 when right, ?2 the count cap.
const char* const kCountAnswer =
    "INSERT INTO quiz_total (id, rounds, right_answers) VALUES (1, 0, ?1) "
    "ON CONFLICT (id) DO UPDATE SET right_answers = MIN(MAX(right_answers, 0) + ?1, ?2)";
// review_answers goes up for a wrong answer too, while review_right grows by ?1, which is 0 or 1.
const char* const kCountReviewAnswer =
    "INSERT INTO quiz_total (id, rounds, right_answers, review_answers, review_right) "
    "VALUES (1, 0, 0, 1, ?1) ON CONFLICT (id) DO UPDATE SET "
    "review_answers = MIN(MAX(review_answers, 0), ?2 - 1) + 1, "
    "review_right = MIN(MAX(review_right, 0) + ?1, ?2)";
// ?1 the Monday, ?2 1 when right, ?3 the count cap.
const char* const kCountWeek =
    "INSERT INTO quiz_week (monday, answers, right_answers) VALUES (?1, 1, ?2) "
    "ON CONFLICT (monday) DO UPDATE SET answers = MIN(MAX(answers, 0), ?3 - 1) + 1, "
    "right_answers = MIN(MAX(right_answers, 0) + ?2, ?3)";
// ?1 head, ?2 translation, ?3 misses of a first answer, ?4 1 when right, ?5 now, ?6 1 in a
// review, ?7 the count cap.
const char* const kAnswer =
    "INSERT INTO asked_word (head, translation, misses, hits, last_asked) "
    "VALUES (?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT (head, translation) DO UPDATE SET "
    "misses = CASE WHEN ?4 = 0 THEN MIN(MAX(misses, 0), ?7 - 1) + 1 "
    "  WHEN ?6 = 1 THEN MAX(MIN(misses, ?7) - 1, 0) "
    "  ELSE MIN(MAX(misses, 0), ?7) END, "
    "hits = CASE WHEN ?4 = 1 THEN MIN(MAX(hits, 0), ?7 - 1) + 1 "
    "  ELSE MIN(MAX(hits, 0), ?7) END, "
    "last_asked = excluded.last_asked";

// askedFrom reads these columns by position, so the two must keep the same order. The closing
// space parts the last name from the FROM that the queries append.
const char* const kAskedColumns = "SELECT head, translation, misses, hits, last_asked ";

AskedWord askedFrom(const sql::Statement& q) {
  return {
      {q.bytes(0), q.bytes(1)}, clampCount(q.integer(2)), clampCount(q.integer(3)), q.integer(4)};
}

}  // namespace

// Keeps two things: the place to return to, a single row that is overwritten, and the set of pages
// seen, which pagesRead counts. The lambda holds `at` by value, so it stays usable if the change
// has to wait for another program's lock.
void ProgressStore::recordPageShown(LessonPage at) {
  if (!isLessonPage(at.lesson, at.page)) return;
  change([at](sqlite3* db) {
    int rc = sql::Statement(db,
                            "INSERT INTO position (id, lesson, page) VALUES (1, ?1, ?2) "
                            "ON CONFLICT (id) DO UPDATE SET lesson = excluded.lesson, "
                            "page = excluded.page")
                 .bind(1, at.lesson)
                 .bind(2, at.page)
                 .run();
    // Runs only after the position was written, so the code returned is that of the first failure.
    // OR IGNORE lets a page be shown again without an error.
    if (rc == SQLITE_OK)
      rc = sql::Statement(db, "INSERT OR IGNORE INTO page_seen (lesson, page) VALUES (?1, ?2)")
               .bind(1, at.lesson)
               .bind(2, at.page)
               .run();
    return rc;
  });
}

// On a set already known only `opened` is touched, so opening it again leaves drill_done as it
// was.
void ProgressStore::recordSetOpened(int lesson, int set) {
  if (!isSet(lesson, set)) return;
  change([lesson, set](sqlite3* db) {
    return sql::Statement(
               db,
               "INSERT INTO exercise_set (lesson, set_number, opened) VALUES (?1, ?2, 1) "
               "ON CONFLICT (lesson, set_number) DO UPDATE SET opened = 1")
        .bind(1, lesson)
        .bind(2, set)
        .run();
  });
}

// Marks the set as opened too, so a finished drill counts as opened even if recordSetOpened was
// not called before.
void ProgressStore::recordDrillDone(int lesson, int set) {
  if (!isSet(lesson, set)) return;
  change([lesson, set](sqlite3* db) {
    return sql::Statement(db,
                          "INSERT INTO exercise_set (lesson, set_number, opened, drill_done) "
                          "VALUES (?1, ?2, 1, 1) ON CONFLICT (lesson, set_number) "
                          "DO UPDATE SET opened = 1, drill_done = 1")
        .bind(1, lesson)
        .bind(2, set)
        .run();
  });
}

void ProgressStore::recordRoundStarted(bool review) {
  change([review](sqlite3* db) {
    return sql::Statement(db, review ? kCountReviewRound : kCountRound).bind(1, kCountCap).run();
  });
}

void ProgressStore::recordAnswer(const text::WordKey& word, bool right, bool review) {
  // The head is folded here and again in askedWord; both must fold alike or the word's row would
  // not be found. A head that folds to nothing is not recorded.
  const text::WordKey key{foldedHead(word.head), word.translation};
  if (key.head.empty()) return;
  // The time is taken now, outside the lambda, so an answer written late still carries the moment
  // it was given. Without a clock it is 0.
  const int64_t now = services_.now ? services_.now() : 0;
  // The offset goes into the week alone, so that weeks begin on the local Monday; last_asked keeps
  // the clock's own seconds.
  const int64_t monday = mondayOf(now + (services_.utcOffset ? services_.utcOffset(now) : 0));
  change([key, right, review, now, monday](sqlite3* db) {
    // With 3 misses on record, a wrong answer makes 4, a right one outside a review leaves 3, and
    // a right one in a review makes 2, down to 0 at the lowest. Hits rise with a right answer in
    // either case. A word asked for the first time starts with 0 or 1 miss.
    int rc = sql::Statement(db, kAnswer)
                 .bind(1, key.head)
                 .bind(2, key.translation)
                 .bind(3, right ? 0 : 1)
                 .bind(4, right ? 1 : 0)
                 .bind(5, now)
                 .bind(6, review ? 1 : 0)
                 .bind(7, kCountCap)
                 .run();
    if (rc == SQLITE_OK)
      rc = sql::Statement(db, review ? kCountReviewAnswer : kCountAnswer)
               .bind(1, right ? 1 : 0)
               .bind(2, kCountCap)
               .run();
    // Answers given in a review stay out of the weekly figures.
    if (rc == SQLITE_OK && !review)
      rc = sql::Statement(db, kCountWeek)
               .bind(1, monday)
               .bind(2, right ? 1 : 0)
               .bind(3, kCountCap)
               .run();
    return rc;
  });
}

void ProgressStore::changeWith(std::function<int(sqlite3*)> apply) {
  change(std::move(apply));
}

std::optional<LessonPage> ProgressStore::lastPage() const {
  sql::Statement q(db_, "SELECT lesson, page FROM position WHERE id = 1");
  if (q.step() != SQLITE_ROW) return std::nullopt;
  // Kept in 64 bits until isLessonPage has passed them: narrowed first, 4294967297 would turn into
  // lesson 1. A page out of range is treated like no page at all.
  const int64_t lesson = q.integer(0), page = q.integer(1);
  if (!isLessonPage(lesson, page)) return std::nullopt;
  return LessonPage{static_cast<int>(lesson), static_cast<int>(page)};
}

std::vector<bool> ProgressStore::lessonsDone() const {
  std::vector<bool> done;
  // pagesRead counts pages within the lesson's range and is capped at kPagesPerLesson, so reaching
  // that number means that the whole lesson was seen.
  for (const LessonCounts& l : lessonCounts(*this)) done.push_back(l.pagesRead >= kPagesPerLesson);
  return done;
}

std::vector<SetMark> ProgressStore::setMarks() const {
  // Laid out lesson by lesson, with unmarked sets left at their defaults. At ten sets a lesson,
  // lesson 2, set 3 lies at (2 - 1) * 10 + 3 - 1 = 12.
  std::vector<SetMark> marks(size_t{kLessonCount} * kSetsPerLesson);
  // The key keeps this to one row a set: 120 at most, whatever the file holds.
  sql::Statement q(db_,
                   "SELECT lesson, set_number, opened, drill_done FROM exercise_set "
                   "WHERE lesson BETWEEN 1 AND ?1 AND set_number BETWEEN 1 AND ?2");
  q.bind(1, kLessonCount).bind(2, kSetsPerLesson);
  while (q.step() == SQLITE_ROW) {
    const int64_t lesson = q.integer(0), set = q.integer(1);
    // Guards the index below, whatever the query let through.
    if (!isSet(lesson, set)) continue;
    SetMark& m = marks[static_cast<size_t>((lesson - 1) * kSetsPerLesson + set - 1)];
    m.opened = q.integer(2) != 0;
    m.drillDone = q.integer(3) != 0;
  }
  return marks;
}

QuizTotals ProgressStore::quizTotals() const {
  sql::Statement q(db_,
                   "SELECT rounds, right_answers, review_rounds, review_answers, review_right "
                   "FROM quiz_total WHERE id = 1");
  if (q.step() != SQLITE_ROW) return {};
  // The values fill QuizTotals by position, so the column list above must follow the order of its
  // members.
  return {clampCount(q.integer(0)), clampCount(q.integer(1)), clampCount(q.integer(2)),
          clampCount(q.integer(3)), clampCount(q.integer(4))};
}

std::optional<AskedWord> ProgressStore::askedWord(const text::WordKey& word) const {
  sql::Statement q(
      db_, (std::string(kAskedColumns) + "FROM asked_word WHERE head = ?1 AND translation = ?2")
               .c_str());
  q.bind(1, foldedHead(word.head)).bind(2, word.translation);
  if (q.step() != SQLITE_ROW) return std::nullopt;
  return askedFrom(q);
}

// EXISTS stops at the first word found, where wordsToReview has to count them.
bool ProgressStore::anythingToReview() const {
  int rc;
  return sql::queryInteger(db_, "SELECT EXISTS (SELECT 1 FROM asked_word WHERE misses > 0)", rc) !=
         0;
}

// The most missed words come first, and among equals the one asked longest ago. Head and
// translation settle the remaining ties, so that successive offsets into an unchanged store
// neither repeat nor skip a word.
std::vector<AskedWord> ProgressStore::reviewOrder(size_t limit, size_t offset) const {
  std::vector<AskedWord> out;
  sql::Statement q(db_, (std::string(kAskedColumns) +
                         "FROM asked_word WHERE misses > 0 "
                         "ORDER BY misses DESC, last_asked, head, translation LIMIT ?1 OFFSET ?2")
                            .c_str());
  // A size_t above INT64_MAX would turn negative in the cast, and SQLite reads a negative LIMIT as
  // no limit.
  q.bind(1, static_cast<int64_t>(std::min(limit, size_t{INT64_MAX})))
      .bind(2, static_cast<int64_t>(std::min(offset, size_t{INT64_MAX})));
  // However many rows come back, no more than asked for.
  while (out.size() < limit && q.step() == SQLITE_ROW) out.push_back(askedFrom(q));
  return out;
}

std::vector<text::WordKey> ProgressStore::missedWords(size_t offset, size_t limit) const {
  std::vector<text::WordKey> words;
  // reviewOrder takes limit before offset, the reverse of this method's own order. Its result is a
  // temporary that lives through the loop, so the words can be moved out of it.
  for (AskedWord& a : reviewOrder(limit, offset)) words.push_back(std::move(a.word));
  return words;
}

}  // namespace progress
