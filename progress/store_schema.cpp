#include "store_schema.h"

#include <string>

#include "review_schema.h"
#include "sqlite_db.h"

namespace progress {

namespace {

// Migration i takes a file from version i to version i + 1. Never edit one that has
// shipped; add the next one instead.
const char* const kMigrations[] = {
    // Version 1.
    // position:     the lesson page shown last, one row (lessons 1..12, pages 0..10).
    // page_seen:    every lesson page shown at least once.
    // exercise_set: an exercise set (lesson 1..12, set 1..10) opened, and for a drill
    //               whether every answer was revealed.
    // quiz_total:   all-time quiz rounds started and right answers, one row.
    // asked_line:   each dictionary line the quiz asked, by its number in the dictionary
    //               (from 1), with the question as shown (course text), so a line that
    //               later holds another word is known; misses, hits, and the last time it
    //               was asked in seconds since 1970. The index serves the review: most
    //               missed first, then longest ago.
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
};
static_assert(std::size(kMigrations) == kSchemaVersion);

int migrateOnce(sqlite3* db, bool& done) {
  int rc = sql::exec(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  const int64_t version = sql::queryInteger(db, "PRAGMA user_version", rc);
  if (rc == SQLITE_OK && version >= kSchemaVersion) {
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

int migrate(sqlite3* db) {
  for (bool done = false; !done;) {
    const int rc = migrateOnce(db, done);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

}  // namespace progress
