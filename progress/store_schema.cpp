#include "store_schema.h"

#include <iterator>
#include <string>

#include "drill_grades.h"
#include "review_schema.h"
#include "sqlite_db.h"
#include "text/course_text.h"
#include "text/substring.h"

namespace progress {

namespace {

// Migration i takes a file from version i to version i + 1. Never edit one that has
// shipped; append the next one instead.
const char* const kMigrations[] = {
    // Version 1.
    // position:     the lesson page shown last, one row (lessons 1..12, pages 0..10).
    // page_seen:    every lesson page shown at least once.
    // exercise_set: an exercise set (lesson 1..12, set 1..10) opened, and for a drill
    //               whether every answer was revealed.
    // quiz_total:   all-time quiz rounds started and right answers, one row.
    // asked_line:   each dictionary line the quiz asked, by its line number (replaced in
    //               version 2).
    R"sql(
      CREATE TABLE position (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        lesson INTEGER NOT NULL,
        page INTEGER NOT NULL);
      CREATE TABLE page_seen (
        lesson INTEGER NOT NULL,
        page INTEGER NOT NULL,
        PRIMARY KEY (lesson, page)) WITHOUT ROWID;
      CREATE TABLE exercise_set (
        lesson INTEGER NOT NULL,
        set_number INTEGER NOT NULL,
        opened INTEGER NOT NULL DEFAULT 0,
        drill_done INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (lesson, set_number)) WITHOUT ROWID;
      CREATE TABLE quiz_total (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        rounds INTEGER NOT NULL,
        right_answers INTEGER NOT NULL);
      CREATE TABLE asked_line (
        line INTEGER PRIMARY KEY,
        word BLOB NOT NULL,
        misses INTEGER NOT NULL DEFAULT 0,
        hits INTEGER NOT NULL DEFAULT 0,
        last_asked INTEGER NOT NULL);
      CREATE INDEX asked_line_review ON asked_line (misses DESC, last_asked, line)
        WHERE misses > 0;
    )sql",
    // Version 2: the review cards (review_schema.h).
    kReviewCardsMigration,
    // Version 3: the drill items' grades (drill_grades.h).
    kDrillGradesMigration,
    // Version 4: words instead of line numbers, review rounds apart, answers by week.
    // asked_word:  each word the quiz asked, by its folded head, with its translation
    //              where two heads share a spelling (else empty), so that it keeps its
    //              history in any edition of the dictionary; misses, hits, and the last
    //              time it was asked in seconds since 1970. The index serves the review:
    //              most missed first, then longest ago. Lines that folded to the same
    //              head add their counts up.
    // quiz_total:  rounds and right answers count "Nova Demando" rounds only from now
    //              on; review rounds, their answers and the right ones count apart.
    // quiz_week:   quiz answers and right ones of "Nova Demando" rounds by week, keyed by
    //              the day number (since 1970-01-01) of the week's Monday, local time.
    R"sql(
      CREATE TABLE asked_word (
        head BLOB NOT NULL,
        translation BLOB NOT NULL DEFAULT x'',
        misses INTEGER NOT NULL DEFAULT 0,
        hits INTEGER NOT NULL DEFAULT 0,
        last_asked INTEGER NOT NULL,
        PRIMARY KEY (head, translation)) WITHOUT ROWID;
      INSERT INTO asked_word (head, translation, misses, hits, last_asked)
        SELECT fold_head(word), x'', MIN(MAX(misses, 0), 1000000000),
               MIN(MAX(hits, 0), 1000000000), last_asked
        FROM asked_line WHERE length(fold_head(word)) > 0 ORDER BY line
        ON CONFLICT (head, translation) DO UPDATE SET
          misses = MIN(misses + excluded.misses, 1000000000),
          hits = MIN(hits + excluded.hits, 1000000000),
          last_asked = MAX(last_asked, excluded.last_asked);
      DROP TABLE asked_line;
      CREATE INDEX asked_word_review ON asked_word (misses DESC, last_asked, head, translation)
        WHERE misses > 0;
      ALTER TABLE quiz_total ADD COLUMN review_rounds INTEGER NOT NULL DEFAULT 0;
      ALTER TABLE quiz_total ADD COLUMN review_answers INTEGER NOT NULL DEFAULT 0;
      ALTER TABLE quiz_total ADD COLUMN review_right INTEGER NOT NULL DEFAULT 0;
      CREATE TABLE quiz_week (
        monday INTEGER PRIMARY KEY,
        answers INTEGER NOT NULL DEFAULT 0,
        right_answers INTEGER NOT NULL DEFAULT 0);
    )sql",
};

void foldHead(sqlite3_context* context, int, sqlite3_value** args) {
  const void* data = sqlite3_value_blob(args[0]);
  const int size = sqlite3_value_bytes(args[0]);
  const std::string head = foldedHead(
      data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : "");
  sqlite3_result_blob64(context, head.data(), head.size(), SQLITE_TRANSIENT);
}

int migrateOnce(sqlite3* db, int64_t upTo, bool& done) {
  int rc = sql::exec(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  const int64_t version = sql::queryInteger(db, "PRAGMA user_version", rc);
  if (rc == SQLITE_OK && version >= upTo) {
    done = true;
    return sql::exec(db, "COMMIT");
  }
  if (rc == SQLITE_OK && version < 0) rc = SQLITE_CORRUPT;  // no version this program wrote
  if (rc == SQLITE_OK) rc = sql::exec(db, kMigrations[version]);
  // PRAGMA takes no parameters; both values are the program's own numbers.
  const std::string stamp = "PRAGMA user_version = " + std::to_string(version + 1) +
                            "; PRAGMA application_id = " + std::to_string(kApplicationId);
  if (rc == SQLITE_OK) rc = sql::exec(db, stamp.c_str());
  if (rc == SQLITE_OK) rc = sql::exec(db, "COMMIT");
  if (rc != SQLITE_OK) sql::exec(db, "ROLLBACK");
  return rc;
}

}  // namespace

int64_t schemaVersion() {
  return static_cast<int64_t>(std::size(kMigrations));
}

std::string foldedHead(const std::string& head) {
  return text::lowerCase(text::trim(head));
}

int migrate(sqlite3* db, int64_t upTo) {
  int rc;
  if (sql::queryInteger(db, "PRAGMA user_version", rc) >= upTo && rc == SQLITE_OK) return SQLITE_OK;
  rc = sqlite3_create_function_v2(db, "fold_head", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                  foldHead, nullptr, nullptr, nullptr);
  for (bool done = false; !done && rc == SQLITE_OK;) rc = migrateOnce(db, upTo, done);
  return rc;
}

const std::set<std::string>& currentTables() {
  static const std::set<std::string> tables = [] {
    std::set<std::string> names;
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    migrate(db);
    sql::Statement q(db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (q.step() == SQLITE_ROW) names.insert(q.bytes(0));
    sqlite3_close_v2(db);
    return names;
  }();
  return tables;
}

}  // namespace progress
