/*
 * Keeps the review cards in SQLite and converts between rows and Card values, bringing several
 * out-of-range numbers into range on reading. Writes go through changeWith: recordReview loads the
 * card afresh, schedules it, then writes the card, a log row and, for reviews a day or more apart,
 * the running total. Later queries build on those rows: newCardsSince and firstReviewed read the
 * log, while firstDue and dueCount read the cards.
 */
#include "review_store.h"

#include <algorithm>
#include <cmath>

#include "sqlite_db.h"
#include "store_schema.h"

namespace progress {

namespace {

using review::Card;
using review::CardKey;

constexpr double kMillionths = 1e6;
// Stability and difficulty within what an integer of millionths holds with room.
constexpr double kMaxStored = 1e9;

// 2.5 is stored as 2500000. The largest result, 1e9 times 1e6, is 1e15, well inside int64_t. NaN
// has to be caught first, because clamp would pass it through and llround has no defined result
// for it.
int64_t toMillionths(double v) {
  if (!std::isfinite(v)) return 0;
  return std::llround(std::clamp(v, 0.0, kMaxStored) * kMillionths);
}

double fromMillionths(int64_t v) {
  return static_cast<double>(v) / kMillionths;
}

int clampInt(int64_t v) {
  return static_cast<int>(clampCount(v));
}

// Casts only 0..3; any other stored number reads as New.
review::CardState stateOf(int64_t v) {
  return v >= 0 && v <= 3 ? static_cast<review::CardState>(v) : review::CardState::New;
}

// The order is a contract: cardFrom reads by these positions, 0 to 11, and recordReview binds ?1
// to ?12 in the same order, so a column added or moved must change in all three places.
const char* const kCardColumns =
    "word, direction, translation, lesson, state, stability, difficulty, due, last_review, "
    "reps, lapses, misses";

std::string select(const char* rest) {
  return std::string("SELECT ") + kCardColumns + " FROM review_card " + rest;
}

Card cardFrom(const sql::Statement& q) {
  Card c;
  c.key.word = q.bytes(0);
  c.key.direction = review::directionOf(q.integer(1));
  c.translation = q.bytes(2);
  c.lesson = static_cast<int>(std::clamp<int64_t>(q.integer(3), 0, kLessonCount));
  c.memory.state = stateOf(q.integer(4));
  c.memory.stability = fromMillionths(q.integer(5));
  c.memory.difficulty = fromMillionths(q.integer(6));
  c.memory.due = q.integer(7);
  c.memory.lastReview = q.integer(8);
  c.memory.reps = clampInt(q.integer(9));
  c.memory.lapses = clampInt(q.integer(10));
  c.misses = clampInt(q.integer(11));
  return c;
}

std::optional<Card> cardIn(sqlite3* db, const CardKey& key) {
  const std::string sql = select("WHERE word = ?1 AND direction = ?2");
  sql::Statement q(db, sql.c_str());
  q.bind(1, key.word).bind(2, static_cast<int64_t>(key.direction));
  if (q.step() != SQLITE_ROW) return std::nullopt;
  return cardFrom(q);
}

}  // namespace

std::vector<int> reachedLessons(const ProgressStore& store) {
  std::vector<int> lessons;
  sql::Statement q(store.connection(),
                   "SELECT DISTINCT lesson FROM page_seen WHERE lesson BETWEEN 1 AND ?1 "
                   "ORDER BY lesson");
  q.bind(1, kLessonCount);
  while (q.step() == SQLITE_ROW) lessons.push_back(static_cast<int>(q.integer(0)));
  return lessons;
}

std::optional<Card> storedCard(const ProgressStore& store, const CardKey& key) {
  return cardIn(store.connection(), key);
}

std::vector<CardKey> storedKeys(const ProgressStore& store) {
  std::vector<CardKey> keys;
  sql::Statement q(store.connection(), "SELECT word, direction FROM review_card");
  while (q.step() == SQLITE_ROW) keys.push_back({q.bytes(0), review::directionOf(q.integer(1))});
  return keys;
}

std::optional<Card> firstDue(const ProgressStore& store, int64_t until, bool missedOnly) {
  // The condition misses > 0 is the same as that of the partial index review_card_missed, which
  // lets SQLite use it.
  const std::string sql = select(missedOnly ? "WHERE misses > 0 AND due <= ?1 ORDER BY due LIMIT 1"
                                            : "WHERE due <= ?1 ORDER BY due LIMIT 1");
  sql::Statement q(store.connection(), sql.c_str());
  q.bind(1, until);
  if (q.step() != SQLITE_ROW) return std::nullopt;
  return cardFrom(q);
}

int64_t dueCount(const ProgressStore& store, int64_t until, bool missedOnly) {
  sql::Statement q(store.connection(),
                   missedOnly ? "SELECT count(*) FROM review_card WHERE misses > 0 AND due <= ?1"
                              : "SELECT count(*) FROM review_card WHERE due <= ?1");
  q.bind(1, until);
  return q.step() == SQLITE_ROW ? q.integer(0) : 0;
}

// min over no rows would still return one row holding NULL, which SQLite reads as integer 0, a
// valid time; HAVING drops that row so that a card without reviews gives none.
std::optional<int64_t> firstReviewed(const ProgressStore& store, const CardKey& key) {
  sql::Statement q(store.connection(),
                   "SELECT min(reviewed_at) FROM review_log WHERE word = ?1 AND direction = ?2 "
                   "HAVING count(*) > 0");
  q.bind(1, key.word).bind(2, static_cast<int64_t>(key.direction));
  if (q.step() != SQLITE_ROW) return std::nullopt;
  return q.integer(0);
}

// Reads the log because a card's row holds only its latest state. The two directions of one word
// count as two cards.
int64_t newCardsSince(const ProgressStore& store, int64_t since) {
  sql::Statement q(store.connection(),
                   "SELECT count(*) FROM review_log WHERE reviewed_at >= ?1 AND state_before = 0");
  q.bind(1, since);
  return q.step() == SQLITE_ROW ? q.integer(0) : 0;
}

void recordReview(ProgressStore& store, const Card& asked, review::Answer answer, int64_t now,
                  const review::ScheduleSettings& settings) {
  if (asked.key.word.empty()) return;
  // Static, so it outlives this call and the change below can use it later without a capture.
  static const review::MemoryModel model;
  // Kept by value: the change may be written later, once another program's lock goes.
  store.changeWith([asked, answer, now, settings](sqlite3* db) {
    // Read again inside the change, since `asked` may be out of date by the time this runs: only
    // its key, translation and lesson are used, not its memory or misses.
    Card card =
        cardIn(db, asked.key).value_or(review::newCard(asked.key, asked.translation, asked.lesson));
    const review::ScheduledReview r =
        review::scheduleReview(model, card.memory, review::gradeOf(answer), now, settings);
    // Taken before the next line overwrites it; the log needs the old state, and newCardsSince
    // counts by it.
    const review::CardState before = card.memory.state;
    card.memory = r.card;
    // From 2 misses, a wrong answer gives 3, a right one 1, and any other leaves 2.
    card.misses = answer == review::Answer::Wrong   ? std::min(card.misses + 1, clampInt(kCountCap))
                  : answer == review::Answer::Right ? std::max(card.misses - 1, 0)
                                                    : card.misses;
    // On conflict the stored translation and lesson stay as they were; only the schedule and the
    // misses change.
    const std::string upsert = std::string("INSERT INTO review_card (") + kCardColumns +
                               ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) "
                               "ON CONFLICT (word, direction) DO UPDATE SET "
                               "state = excluded.state, stability = excluded.stability, "
                               "difficulty = excluded.difficulty, due = excluded.due, "
                               "last_review = excluded.last_review, reps = excluded.reps, "
                               "lapses = excluded.lapses, misses = excluded.misses";
    int rc = sql::Statement(db, upsert.c_str())
                 .bind(1, card.key.word)
                 .bind(2, static_cast<int64_t>(card.key.direction))
                 .bind(3, card.translation)
                 .bind(4, card.lesson)
                 .bind(5, static_cast<int64_t>(card.memory.state))
                 .bind(6, toMillionths(card.memory.stability))
                 .bind(7, toMillionths(card.memory.difficulty))
                 .bind(8, card.memory.due)
                 .bind(9, card.memory.lastReview)
                 .bind(10, card.memory.reps)
                 .bind(11, card.memory.lapses)
                 .bind(12, card.misses)
                 .run();
    if (rc != SQLITE_OK) return rc;
    rc = sql::Statement(db,
                        "INSERT INTO review_log (word, direction, reviewed_at, grade, "
                        "state_before, elapsed_days, stability, difficulty, due) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
             .bind(1, card.key.word)
             .bind(2, static_cast<int64_t>(card.key.direction))
             .bind(3, now)
             .bind(4, static_cast<int64_t>(review::gradeOf(answer)))
             .bind(5, static_cast<int64_t>(before))
             .bind(6, r.elapsedDays)
             .bind(7, toMillionths(card.memory.stability))
             .bind(8, toMillionths(card.memory.difficulty))
             .bind(9, card.memory.due)
             .run();
    // A review with no whole day since the last one stops here, logged but left out of the total,
    // matching the elapsed_days >= 1 filter in measuredRetention.
    if (rc != SQLITE_OK || r.elapsedDays < 1) return rc;
    // The first counted review starts the row at 1. After that, 40 reviews with 35 recalled become
    // 41 and 35 on a wrong answer, 41 and 36 otherwise. Capping at kCountCap - 1 before adding
    // keeps both within kCountCap.
    return sql::Statement(db,
                          "INSERT INTO review_total (id, reviews, recalled) VALUES (1, 1, ?1) "
                          "ON CONFLICT (id) DO UPDATE SET reviews = min(reviews, ?2) + 1, "
                          "recalled = min(recalled, ?2) + ?1")
        .bind(1, answer == review::Answer::Wrong ? 0 : 1)
        .bind(2, kCountCap - 1)
        .run();
  });
}

int newCardsPerDay(const ProgressStore& store) {
  sql::Statement q(store.connection(), "SELECT new_per_day FROM review_setting WHERE id = 1");
  if (q.step() != SQLITE_ROW) return kDefaultNewCardsPerDay;
  // Clamped here too, in case the row was not written by setNewCardsPerDay.
  return static_cast<int>(std::clamp<int64_t>(q.integer(0), 0, kMaxNewCardsPerDay));
}

void setNewCardsPerDay(ProgressStore& store, int perDay) {
  const int n = std::clamp(perDay, 0, kMaxNewCardsPerDay);
  store.changeWith([n](sqlite3* db) {
    return sql::Statement(db,
                          "INSERT INTO review_setting (id, new_per_day) VALUES (1, ?1) "
                          "ON CONFLICT (id) DO UPDATE SET new_per_day = excluded.new_per_day")
        .bind(1, n)
        .run();
  });
}

}  // namespace progress
