#include "mistakes.h"

#include "sqlite_db.h"

namespace progress {

int64_t mistakesLeft(const ProgressStore& store) {
  // A word missed in the quiz is also a missed card: counted once, as its card.
  int rc = SQLITE_OK;
  const int64_t n =
      sql::queryInteger(store.connection(),
                        "SELECT (SELECT count(*) FROM review_card WHERE misses > 0) + "
                        "(SELECT count(*) FROM asked_word a WHERE a.misses > 0 AND NOT EXISTS "
                        "(SELECT 1 FROM review_card c WHERE c.word = a.head AND c.misses > 0))",
                        rc);
  return rc == SQLITE_OK ? n : 0;
}

}  // namespace progress
