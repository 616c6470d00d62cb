// The scheduler against the published formulas, a simulated year of a learner, and times
// that do not run forward.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "review/schedule.h"

namespace {

int64_t wholeDays(int64_t seconds) {
  return seconds / review::kSecondsPerDay;
}

using review::CardMemory;
using review::CardState;
using review::Grade;
using review::kSecondsPerDay;

const review::MemoryModel model;

// Values worked out by hand from the published formulas and the default weights.
TEST(MemoryModel, FirstStabilitiesAndDifficulties) {
  struct Row {
    Grade grade;
    double stability, difficulty;
  };
  const Row rows[] = {
      {Grade::Again, 0.212, 6.4133},
      {Grade::Hard, 1.2931, 5.112171},
      {Grade::Good, 2.3065, 2.118104},
      {Grade::Easy, 8.2956, 1.0},  // below 1 before the clamp
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.grade));
    EXPECT_NEAR(model.initialStability(r.grade), r.stability, 1e-9);
    EXPECT_NEAR(model.initialDifficulty(r.grade), r.difficulty, 1e-6);
  }
}

TEST(MemoryModel, DifficultyUpdateWithMeanReversion) {
  struct Row {
    double d;
    Grade grade;
    double expected;
  };
  // Good leaves only the mean reversion toward D0(Easy): 5 becomes 4.9902, not 5.
  const Row rows[] = {
      {5, Grade::Again, 8.341762}, {5, Grade::Hard, 6.665995}, {5, Grade::Good, 4.990228},
      {5, Grade::Easy, 3.314461},  {1, Grade::Easy, 1.0},      {10, Grade::Again, 9.985228},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.d);
    EXPECT_NEAR(model.nextDifficulty(r.d, r.grade), r.expected, 1e-6);
  }
}

TEST(MemoryModel, StabilityAfterSuccessAndLapse) {
  struct Row {
    double d, s, elapsed;
    Grade grade;
    double expected;
  };
  const Row rows[] = {
      {5, 10, 10, Grade::Good, 32.026729},   {5, 10, 10, Grade::Hard, 23.246875},
      {5, 10, 10, Grade::Easy, 51.253862},   {5, 10, 20, Grade::Good, 44.698234},
      {8, 3, 3, Grade::Good, 7.037875},      {5, 10, 10, Grade::Again, 1.391987},
      {8, 3, 3, Grade::Again, 0.677034},     {5, 100, 100, Grade::Again, 3.747287},
      {1, 0.5, 400, Grade::Again, 0.475864},  // held under S / e^(w17 w18)
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.d << " " << r.s << " " << r.elapsed);
    const double ret = model.retrievability(r.elapsed, r.s);
    const double s = r.grade == Grade::Again ? model.stabilityAfterLapse(r.d, r.s, ret)
                                             : model.stabilityAfterRecall(r.d, r.s, ret, r.grade);
    EXPECT_NEAR(s, r.expected, 1e-5);
  }
}

TEST(MemoryModel, ShortTermStability) {
  EXPECT_NEAR(model.shortTermStability(2.3065, Grade::Again), 0.775084, 1e-6);
  EXPECT_NEAR(model.shortTermStability(2.3065, Grade::Good), 2.3065, 1e-9);  // never lowered
  EXPECT_NEAR(model.shortTermStability(0.212, Grade::Good), 0.246689, 1e-6);
  EXPECT_NEAR(model.shortTermStability(10, Grade::Hard), 5.249070, 1e-6);
}

TEST(MemoryModel, ForgettingCurveAndInterval) {
  EXPECT_NEAR(model.retrievability(10, 10), 0.9, 1e-12);
  EXPECT_NEAR(model.retrievability(0, 5), 1.0, 1e-12);
  EXPECT_NEAR(model.retrievability(5, 10), 0.940344, 1e-6);
  EXPECT_NEAR(model.retrievability(30, 10), 0.809388, 1e-6);
  EXPECT_NEAR(model.intervalFor(10, 0.9), 10.0, 1e-9);  // S is the 90 % interval
  EXPECT_NEAR(model.intervalFor(3.7, 0.9), 3.7, 1e-9);
  EXPECT_NEAR(model.intervalFor(10, 0.8), 33.159598, 1e-5);
}

TEST(Schedule, IntervalRoundsToWholeDaysWithinTheMaximum) {
  const review::ScheduleSettings settings;
  struct Row {
    double stability;
    int days;
  };
  const Row rows[] = {{0.212, 1}, {1.49, 1},        {1.5, 2},    {10.4, 10},
                      {10.6, 11}, {36499.6, 36500}, {1e7, 36500}};
  for (const Row& r : rows)
    EXPECT_EQ(review::intervalDays(model, r.stability, settings), r.days) << r.stability;
  review::ScheduleSettings shortMax;
  shortMax.maxIntervalDays = 30;
  EXPECT_EQ(review::intervalDays(model, 100, shortMax), 30);
}

TEST(Schedule, NewCardsAndTheirNextReviews) {
  const int64_t t0 = 1'800'000'000;
  const auto good = review::scheduleReview(model, {}, Grade::Good, t0);
  EXPECT_EQ(good.card.state, CardState::Review);
  EXPECT_EQ(good.card.due, t0 + 2 * kSecondsPerDay);  // S0 = 2.3065 days
  EXPECT_EQ(good.card.reps, 1);

  const auto again = review::scheduleReview(model, {}, Grade::Again, t0);
  EXPECT_EQ(again.card.state, CardState::Learning);
  EXPECT_EQ(again.card.due, t0 + 600);

  // Good two days later: the recall formula with R(2, 2.3065), then the next interval.
  const auto second = review::scheduleReview(model, good.card, Grade::Good, good.card.due);
  EXPECT_EQ(second.elapsedDays, 2);
  EXPECT_NEAR(second.retrievability, model.retrievability(2, 2.3065), 1e-12);
  const double s = model.stabilityAfterRecall(2.118104, 2.3065, second.retrievability, Grade::Good);
  EXPECT_NEAR(second.card.stability, s, 1e-5);
  EXPECT_EQ(second.card.due, good.card.due + std::lround(s) * kSecondsPerDay);

  // A lapse of a card in review counts and brings the card back the same day.
  const auto lapse =
      review::scheduleReview(model, second.card, Grade::Again, second.card.due + kSecondsPerDay);
  EXPECT_EQ(lapse.card.state, CardState::Relearning);
  EXPECT_EQ(lapse.card.lapses, 1);
  EXPECT_LT(lapse.card.stability, second.card.stability);
}

bool sound(const CardMemory& c, int64_t now) {
  return std::isfinite(c.stability) && c.stability >= review::kMinStability &&
         c.difficulty >= review::kMinDifficulty && c.difficulty <= review::kMaxDifficulty &&
         c.due > now && c.due <= now + 36500 * kSecondsPerDay;
}

TEST(Schedule, ClockBackAndReviewsInOneMinuteKeepTheScheduleSound) {
  const int64_t t0 = 1'800'000'000;
  CardMemory card = review::scheduleReview(model, {}, Grade::Good, t0).card;
  card = review::scheduleReview(model, card, Grade::Good, t0 + 3 * kSecondsPerDay).card;
  const double before = card.stability;

  // The learner sets the clock back a year: no time elapsed, the card is due after then.
  const int64_t back = t0 - 365 * kSecondsPerDay;
  const auto afterBack = review::scheduleReview(model, card, Grade::Good, back);
  EXPECT_EQ(afterBack.elapsedDays, 0);
  EXPECT_DOUBLE_EQ(afterBack.retrievability, 1.0);
  EXPECT_TRUE(sound(afterBack.card, back));
  EXPECT_GE(afterBack.card.stability, before);  // a same-day Good never lowers it
  EXPECT_LT(afterBack.card.stability, before * 1.1);

  // Every grade twice within one minute, in either order.
  for (Grade first : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy})
    for (Grade then : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
      const int64_t now = t0 + 10 * kSecondsPerDay;
      const auto a = review::scheduleReview(model, card, first, now);
      const auto b = review::scheduleReview(model, a.card, then, now + 30);
      SCOPED_TRACE(testing::Message() << static_cast<int>(first) << static_cast<int>(then));
      EXPECT_TRUE(sound(a.card, now));
      EXPECT_TRUE(sound(b.card, now + 30));
      EXPECT_EQ(b.elapsedDays, 0);
      // Only Easy may raise it much within the day.
      EXPECT_LE(b.card.stability, a.card.stability * (then == Grade::Easy ? 2.0 : 1.1));
    }
}

// A learner who remembers each card with exactly the probability the model predicts,
// taking 10 new cards a day and answering every due card, for 365 days. The model predicts
// nothing for a word never asked: the learner knows it from the lesson at a fixed chance.
TEST(Schedule, SimulatedYearKeepsTheTargetRetention) {
  const int days = 365, newPerDay = 10;
  const double kKnownFromTheLesson = 0.6;
  const review::ScheduleSettings settings;
  std::mt19937_64 engine(20270103);
  auto chance = [&] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
  std::vector<CardMemory> cards;
  int64_t recalled = 0, asked = 0, maxLoad = 0, totalLoad = 0, lastMonthMax = 0;
  for (int day = 0; day < days; ++day) {
    const int64_t morning = int64_t{1'800'000'000} + day * kSecondsPerDay;
    for (int i = 0; i < newPerDay; ++i) cards.push_back({});
    int64_t load = 0;
    // Cards forgotten today come back within the day, so a few passes.
    for (int64_t now = morning; now < morning + int64_t{12} * 3600; now += 3600) {
      for (CardMemory& c : cards) {
        if (c.state != CardState::New && c.due > now) continue;
        const double p = c.state == CardState::New
                             ? kKnownFromTheLesson
                             // Whole days, as the schedule counts them.
                             : model.retrievability(
                                   static_cast<double>(wholeDays(now - c.lastReview)), c.stability);
        const bool right = chance() < p;
        const auto r =
            review::scheduleReview(model, c, right ? Grade::Good : Grade::Again, now, settings);
        if (r.elapsedDays >= 1) {
          ++asked;
          recalled += right;
        }
        c = r.card;
        ++load;
      }
    }
    maxLoad = std::max(maxLoad, load);
    totalLoad += load;
    if (day >= days - 30) lastMonthMax = std::max(lastMonthMax, load);
  }
  const double retention = 100.0 * static_cast<double>(recalled) / static_cast<double>(asked);
  std::printf(
      "simulated year: %zu cards, %lld reviews after a day or more, retention %.2f %%, "
      "reviews a day: mean %.1f, max %lld, max of the last 30 days %lld\n",
      cards.size(), static_cast<long long>(asked), retention, static_cast<double>(totalLoad) / days,
      static_cast<long long>(maxLoad), static_cast<long long>(lastMonthMax));
  EXPECT_NEAR(retention, 90.0, 3.0);
  // Bounded: with 10 new cards a day the busiest day of the year stays under 160 reviews.
  EXPECT_LE(maxLoad, 16 * newPerDay);
}

}  // namespace
