#pragma once
// The review cards' part of the store, added to a file of the version before it.

namespace progress {

// review_card:    one word asked one way (direction 0: Esperanto asked, 1: Portuguese
//                 asked, the word written, 2: a drill item, its answer line as the word
//                 and its question as the translation), keyed by the word as course
//                 text; its translation and lesson (0 for a dictionary word the quiz
//                 asked); the
//                 scheduler's state, stability and difficulty (in millionths of a day and
//                 of a point), due and last review (seconds since 1970), reviews, lapses,
//                 and misses not yet put right. The index serves the next due card.
// review_log:     every review: when, the grade (1 Again .. 4 Easy), the state before it,
//                 the whole days since the review before, and the stability, difficulty
//                 and due it left.
// review_total:   the reviews a day or more after the one before, and those of them
//                 answered right or nearly, over the whole log, one row: the measured
//                 retention without reading the log through.
// review_setting: the new cards a day, one row.
inline constexpr const char* kReviewCardsMigration = R"sql(
  CREATE TABLE review_card (
    word BLOB NOT NULL,
    direction INTEGER NOT NULL,
    translation BLOB NOT NULL,
    lesson INTEGER NOT NULL,
    state INTEGER NOT NULL,
    stability INTEGER NOT NULL,
    difficulty INTEGER NOT NULL,
    due INTEGER NOT NULL,
    last_review INTEGER NOT NULL,
    reps INTEGER NOT NULL,
    lapses INTEGER NOT NULL,
    misses INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (word, direction)) WITHOUT ROWID;
  CREATE INDEX review_card_due ON review_card (due);
  CREATE INDEX review_card_missed ON review_card (due) WHERE misses > 0;
  CREATE TABLE review_log (
    id INTEGER PRIMARY KEY,
    word BLOB NOT NULL,
    direction INTEGER NOT NULL,
    reviewed_at INTEGER NOT NULL,
    grade INTEGER NOT NULL,
    state_before INTEGER NOT NULL,
    elapsed_days INTEGER NOT NULL,
    stability INTEGER NOT NULL,
    difficulty INTEGER NOT NULL,
    due INTEGER NOT NULL);
  CREATE INDEX review_log_time ON review_log (reviewed_at);
  CREATE TABLE review_total (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    reviews INTEGER NOT NULL,
    recalled INTEGER NOT NULL);
  CREATE TABLE review_setting (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    new_per_day INTEGER NOT NULL);
)sql";

}  // namespace progress
