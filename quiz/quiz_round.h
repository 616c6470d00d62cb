#pragma once
// A vocabulary quiz round: five drawn dictionary lines, the first one's head is the
// question, their translations the options, shown in a rotated order.
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "text/data_file_names.h"

namespace quiz {

inline constexpr int kSlots = 5;
inline constexpr int kLineRange = 6902;  // draws 0..6901; line numbers start at 1
// Times a round draws its duplicate options again. A dictionary whose translations are all
// alike still gets a round, showing the duplicates left after the last of them.
inline constexpr int kRedrawPasses = 8;

// The one generator of the quiz: uniform draws, seeded once.
class QuizRandom {
 public:
  explicit QuizRandom(uint64_t seed) : engine_(seed) {}
  virtual ~QuizRandom() = default;
  // A whole number from 0 to n - 1, each equally likely.
  virtual int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937_64 engine_;
};

struct QuizRound {
  std::array<int, kSlots> lineNumbers{};  // by slot
  int firstSlot = 1;                      // f: the slot in option row 1
  int answerPosition = 1;                 // the row that shows slot 1
  std::string question;
  std::array<std::string, kSlots> options;  // by row
  std::array<std::string, kSlots> reveals;  // by row: middle, blank, head
};

// Row r (1..5) shows slot ((f + r - 2) mod 5) + 1.
int slotOfRow(int firstSlot, int row);
int answerPositionFor(int firstSlot);

// Draws the line numbers and reads the whole dictionary. Where a drawn line's translation
// (trimmed) equals one already in the round, that slot draws again and the file is read once
// more for it, at most kRedrawPasses times; a slot whose number names no line takes part in
// no comparison. Then f is drawn. Without duplicates the draws are the five numbers and f.
QuizRound DrawQuizRound(QuizRandom& random,
                        const std::string& fileName = text::kDictionaryFileName);

// The rest of a round once its line numbers are known: the reading, the draws again for
// shared translations, and f. DrawQuizRound is the five draws followed by this.
QuizRound DrawRoundOf(const std::array<int, kSlots>& lineNumbers, QuizRandom& random,
                      const std::string& fileName = text::kDictionaryFileName);

}  // namespace quiz
