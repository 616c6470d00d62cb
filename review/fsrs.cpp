/*
 * Pure arithmetic on a card's stability, difficulty and recall. A model keeps its weights and
 * derives the curve's decay and factor from them once, at construction; no method changes it
 * afterwards. retrievability and intervalFor run the same curve in opposite directions, and the
 * other methods give a card's first values or those after an answer.
 */
#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace review {

namespace {

double g(Grade grade) {
  return static_cast<double>(static_cast<int>(grade));
}

double clampDifficulty(double d) {
  return std::clamp(d, kMinDifficulty, kMaxDifficulty);
}

}  // namespace

// With the default w[20] of 0.1542 the factor is about 0.98, and 1.98 ^ -0.1542 gives 0.9.
MemoryModel::MemoryModel(const Weights& w)
    : w_(w), decay_(-w[20]), factor_(std::pow(0.9, 1.0 / -w[20]) - 1.0) {}

double MemoryModel::retrievability(double elapsedDays, double stability) const {
  const double s = std::max(stability, kMinStability);
  return std::pow(1.0 + factor_ * std::max(elapsedDays, 0.0) / s, decay_);
}

double MemoryModel::intervalFor(double stability, double retention) const {
  const double s = std::max(stability, kMinStability);
  return s / factor_ * (std::pow(retention, 1.0 / decay_) - 1.0);
}

double MemoryModel::initialStability(Grade grade) const {
  return std::max(w_[static_cast<size_t>(static_cast<int>(grade) - 1)], kMinStability);
}

double MemoryModel::rawInitialDifficulty(Grade grade) const {
  return w_[4] - std::exp(w_[5] * (g(grade) - 1.0)) + 1.0;
}

double MemoryModel::initialDifficulty(Grade grade) const {
  return clampDifficulty(rawInitialDifficulty(grade));
}

double MemoryModel::nextDifficulty(double d, Grade grade) const {
  const double delta = -w_[6] * (g(grade) - 3.0);
  const double damped = d + delta * (10.0 - d) / 9.0;
  // Reverts towards the unclamped D0(4), about -4.77 by default: Again at d = 5 is damped to
  // 8.355, then becomes 8.342.
  return clampDifficulty(w_[7] * rawInitialDifficulty(Grade::Easy) + (1.0 - w_[7]) * damped);
}

double MemoryModel::stabilityAfterRecall(double d, double s, double r, Grade grade) const {
  const double hard = grade == Grade::Hard ? w_[15] : 1.0;
  const double easy = grade == Grade::Easy ? w_[16] : 1.0;
  // At r = 1 the bracket is zero and stability stays put; a lower recall means a larger gain. s
  // must be above zero for the negative power.
  const double growth = std::exp(w_[8]) * (11.0 - d) * std::pow(s, -w_[9]) *
                        (std::exp(w_[10] * (1.0 - r)) - 1.0) * hard * easy;
  return std::max(s * (growth + 1.0), kMinStability);
}

double MemoryModel::stabilityAfterLapse(double d, double s, double r) const {
  const double lapse = w_[11] * std::pow(d, -w_[12]) * (std::pow(s + 1.0, w_[13]) - 1.0) *
                       std::exp(w_[14] * (1.0 - r));
  return std::max(std::min(lapse, s / std::exp(w_[17] * w_[18])), kMinStability);
}

double MemoryModel::shortTermStability(double s, Grade grade) const {
  double increase = std::exp(w_[17] * (g(grade) - 3.0 + w_[18])) * std::pow(s, -w_[19]);
  if (grade >= Grade::Good) increase = std::max(increase, 1.0);
  return std::max(s * increase, kMinStability);
}

}  // namespace review
