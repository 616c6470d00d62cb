/*
 * Turns one graded answer into the card's next memory and due time. The card's state picks the
 * formulas: a new card gets initial values, while a known one is updated from its whole days
 * elapsed and predicted recall. The grade then sets the next state and due time, so stability must
 * be updated before intervalDays reads it.
 */
#include "schedule.h"

#include <algorithm>
#include <cmath>

namespace review {

int intervalDays(const MemoryModel& model, double stability, const ScheduleSettings& settings) {
  const double days = std::round(model.intervalFor(stability, settings.retention));
  if (!(days >= 1.0)) return 1;  // also NaN
  // Capped while still a double, since converting one too large for an int is undefined.
  return static_cast<int>(std::min(days, static_cast<double>(settings.maxIntervalDays)));
}

ScheduledReview scheduleReview(const MemoryModel& model, const CardMemory& card, Grade grade,
                               int64_t now, const ScheduleSettings& settings) {
  ScheduledReview out;
  CardMemory& next = out.card;
  next = card;
  if (card.state == CardState::New) {
    next.stability = model.initialStability(grade);
    next.difficulty = model.initialDifficulty(grade);
  } else {
    const int64_t elapsed = std::max<int64_t>(now - card.lastReview, 0);
    // Part days are dropped: 86399 seconds count as 0 days.
    out.elapsedDays = static_cast<int>(std::min<int64_t>(elapsed / kSecondsPerDay, 1 << 30));
    const double s = std::max(card.stability, kMinStability);
    const double d = std::clamp(card.difficulty, kMinDifficulty, kMaxDifficulty);
    out.retrievability = model.retrievability(out.elapsedDays, s);
    // On the same day even Again takes the short-term formula, not the lapse one.
    if (out.elapsedDays == 0)
      next.stability = model.shortTermStability(s, grade);
    else if (grade == Grade::Again)
      next.stability = model.stabilityAfterLapse(d, s, out.retrievability);
    else
      next.stability = model.stabilityAfterRecall(d, s, out.retrievability, grade);
    next.difficulty = model.nextDifficulty(d, grade);
  }
  ++next.reps;
  next.lastReview = now;
  if (grade == Grade::Again) {
    // Forgetting again while relearning adds no further lapse.
    if (card.state == CardState::Review) ++next.lapses;
    next.state = card.state == CardState::New || card.state == CardState::Learning
                     ? CardState::Learning
                     : CardState::Relearning;
    next.due = now + settings.againStep;
  } else {
    next.state = CardState::Review;
    next.due = now + intervalDays(model, next.stability, settings) * kSecondsPerDay;
  }
  return out;
}

}  // namespace review
