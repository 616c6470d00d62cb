#pragma once
// A quiz draw source that gives the draws a test chooses, in order.
#include <QtGlobal>
#include <vector>

#include "quiz/quiz_round.h"

namespace testing_support {

class ScriptedRandom : public quiz::QuizRandom {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : QuizRandom(0), draws_(std::move(draws)) {}
  int draw(int n) override {
    if (next_ >= draws_.size()) qFatal("the test ran out of scripted draws");
    const int d = draws_[next_++];
    if (d < 0 || d >= n) qFatal("scripted draw %d outside 0..%d", d, n - 1);
    return d;
  }

 private:
  std::vector<int> draws_;
  size_t next_ = 0;
};

}  // namespace testing_support
