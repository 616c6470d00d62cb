#pragma once
// When a card comes back: one review graded, at a time the caller passes in, gives the
// card's next memory and due time. A forgotten card comes back after a short step on the
// same day; every other answer schedules it whole days ahead, at the interval where the
// model predicts the target retention.
#include <cstdint>

#include "fsrs.h"

namespace review {

inline constexpr int64_t kSecondsPerDay = 86400;

enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

// Times are seconds since 1970.
struct CardMemory {
  CardState state = CardState::New;
  double stability = 0.0;
  double difficulty = 0.0;
  int64_t due = 0;
  int64_t lastReview = 0;
  int reps = 0;
  int lapses = 0;
};

struct ScheduleSettings {
  double retention = 0.9;
  int maxIntervalDays = 36500;
  int64_t againStep = 10 * 60;  // a forgotten card is asked again this much later
};

struct ScheduledReview {
  CardMemory card;
  // Whole days since the last review (0 for a new card or a clock that went back), and the
  // recall the model predicted for this review (1 for a new card).
  int elapsedDays = 0;
  double retrievability = 1.0;
};

// The interval for the target retention, rounded to whole days, at least 1 day and at
// most the maximum interval.
int intervalDays(const MemoryModel& model, double stability, const ScheduleSettings& settings);

// The card after one review at `now`. A clock that went back counts as no time elapsed;
// the new due time is always after `now`.
ScheduledReview scheduleReview(const MemoryModel& model, const CardMemory& card, Grade grade,
                               int64_t now, const ScheduleSettings& settings = {});

}  // namespace review
