#pragma once
// How the learner did on each drill item, in the progress store: the last grade of every
// item answered, by its set's exercise key and its question as shown (course text, so an
// item whose question the course rewrites starts afresh), and how often each grade came.
// Times are passed in (seconds since 1970).
#include <cstdint>
#include <optional>
#include <string>

#include "progress_store.h"

namespace progress {

// drill_grade: one row per drill item answered; grade 0 right, 1 nearly right, 2 wrong,
//              3 known (graded by the learner), 4 not known; when it was last answered;
//              and the counts of answers right (or known), nearly right, and wrong (or
//              not known).
inline constexpr const char* kDrillGradesMigration = R"sql(
  CREATE TABLE drill_grade (
    set_key BLOB NOT NULL,
    question BLOB NOT NULL,
    grade INTEGER NOT NULL,
    answered_at INTEGER NOT NULL,
    rights INTEGER NOT NULL DEFAULT 0,
    nears INTEGER NOT NULL DEFAULT 0,
    wrongs INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (set_key, question)) WITHOUT ROWID;
)sql";

enum class DrillGrade { Right = 0, Near = 1, Wrong = 2, Knew = 3, DidNotKnow = 4 };

struct DrillItemGrade {
  DrillGrade last = DrillGrade::Wrong;
  int64_t answeredAt = 0;
  int64_t rights = 0;
  int64_t nears = 0;
  int64_t wrongs = 0;
};

// Drill items by their last grade, for the progress page.
struct DrillGradeCounts {
  int64_t right = 0;  // right or known
  int64_t near = 0;
  int64_t wrong = 0;  // wrong or not known
  bool operator==(const DrillGradeCounts&) const = default;
};

// One answer, in one change; an empty key or question is ignored.
void recordDrillGrade(ProgressStore& store, const std::string& setKey, const std::string& question,
                      DrillGrade grade, int64_t now);
std::optional<DrillItemGrade> drillItemGrade(const ProgressStore& store, const std::string& setKey,
                                             const std::string& question);
DrillGradeCounts drillGradeCounts(const ProgressStore& store);

}  // namespace progress
