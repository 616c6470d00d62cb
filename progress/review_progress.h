#pragma once
// What the progress page shows of the spaced review: the cards due on each of the coming
// days, the cards learned, and the retention the review log measured. The day boundaries
// are the caller's (the learner's local days), so the store knows no time zone.
#include <cstdint>
#include <vector>

#include "progress_store.h"

namespace progress {

// For boundaries b0 < b1 < ... < bn (the first seconds of n + 1 local days), the cards due
// before b1 (today, overdue included) and then in [b1, b2), ... [bn-1, bn).
std::vector<int64_t> dueOnDays(const ProgressStore& store, const std::vector<int64_t>& boundaries);

// Cards past their first learning: answered right at their last review.
int64_t cardsLearned(const ProgressStore& store);

// Reviews a day or more after the one before (the same day's steps aside), and how many
// of them were answered right or nearly right: over the whole log, or since `since`.
struct MeasuredRetention {
  int64_t reviews = 0;
  int64_t recalled = 0;
  // 0..100; 0 before any review counts.
  double percent() const {
    return reviews ? 100.0 * static_cast<double>(recalled) / static_cast<double>(reviews) : 0.0;
  }
};
MeasuredRetention measuredRetention(const ProgressStore& store);
MeasuredRetention measuredRetention(const ProgressStore& store, int64_t since);

}  // namespace progress
