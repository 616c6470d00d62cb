#pragma once
// The memory model of FSRS version 6 (the free spaced repetition scheduler) with its 21
// published default weights: each card's stability S (days until recall falls to 90 %),
// difficulty D (1..10) and the retrievability R it predicts after t days. Plain functions
// of numbers; the formulas are named as they are published.
#include <array>

namespace review {

// 1 Again (forgotten), 2 Hard, 3 Good, 4 Easy.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

using Weights = std::array<double, 21>;
inline constexpr Weights kDefaultWeights = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                            0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                            1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

inline constexpr double kMinStability = 0.001;
inline constexpr double kMinDifficulty = 1.0;
inline constexpr double kMaxDifficulty = 10.0;

class MemoryModel {
 public:
  explicit MemoryModel(const Weights& w = kDefaultWeights);

  // The forgetting curve: R(t, S) = (1 + factor * t / S) ^ -w20, factor chosen so that
  // R(S, S) = 0.9.
  double retrievability(double elapsedDays, double stability) const;
  // Its inverse: the days after which R falls to the given retention, I(r, S).
  double intervalFor(double stability, double retention) const;

  // S0(G) = w[G-1].
  double initialStability(Grade g) const;
  // D0(G) = w4 - e^(w5 (G - 1)) + 1, clamped to 1..10.
  double initialDifficulty(Grade g) const;
  // The difficulty update: D + dD * (10 - D) / 9 with dD = -w6 (G - 3) (linear damping),
  // then the mean reversion w7 D0(4) + (1 - w7) D', clamped to 1..10.
  double nextDifficulty(double d, Grade g) const;
  // The stability after a recall S'r(D, S, R, G) with the hard penalty w15 and easy bonus w16.
  double stabilityAfterRecall(double d, double s, double r, Grade g) const;
  // The stability after a lapse S'f(D, S, R), never above S / e^(w17 w18).
  double stabilityAfterLapse(double d, double s, double r) const;
  // The short-term (same-day) stability S' = S e^(w17 (G - 3 + w18)) S^-w19, which a
  // Good or Easy answer never lowers.
  double shortTermStability(double s, Grade g) const;

 private:
  double rawInitialDifficulty(Grade g) const;
  Weights w_;
  double decay_;
  double factor_;
};

}  // namespace review
