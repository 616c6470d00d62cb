#include "quiz_round.h"

#include "dictionary/dictionary_line.h"
#include "text/data_file.h"
#include "text/substring.h"

namespace quiz {

namespace {

using Slots = std::array<dictionary::DictionaryFields, kSlots>;
using SlotSet = std::array<bool, kSlots>;

// Reads the whole file and fills each slot of `wanted` from its drawn line; a slot whose
// number names no line stays empty and unfilled.
void fillSlots(const std::string& fileName, const std::array<int, kSlots>& numbers,
               const SlotSet& wanted, Slots& slots, SlotSet& filled,
               dictionary::MarkerPositions& markers) {
  for (size_t s = 0; s < kSlots; ++s) {
    if (!wanted[s]) continue;
    slots[s] = {};
    filled[s] = false;
  }
  text::DataFile file(fileName);
  std::string line;
  for (int number = 1; file.readLine(line); ++number) {
    for (size_t s = 0; s < kSlots; ++s) {
      if (!wanted[s] || numbers[s] != number) continue;
      slots[s] = dictionary::SplitDictionaryLine(line, dictionary::TranslationStart::SkipBlank,
                                                 false, markers);
      filled[s] = true;
    }
  }
  file.close();
}

// The slots after the first whose line's translation equals one already in the round.
// The first slot holds the question and is never drawn again.
SlotSet duplicates(const Slots& slots, const SlotSet& filled) {
  SlotSet twice{};
  for (size_t s = 1; s < kSlots; ++s) {
    if (!filled[s]) continue;
    const std::string t = text::trim(slots[s].translation);
    for (size_t e = 0; e < s && !twice[s]; ++e)
      twice[s] = filled[e] && text::trim(slots[e].translation) == t;
  }
  return twice;
}

bool any(const SlotSet& set) {
  for (bool b : set)
    if (b) return true;
  return false;
}

}  // namespace

int slotOfRow(int firstSlot, int row) {
  return ((firstSlot + row - 2) % kSlots) + 1;
}

int answerPositionFor(int firstSlot) {
  return ((6 - firstSlot) % kSlots) + 1;
}

QuizRound DrawQuizRound(QuizRandom& random, const std::string& fileName) {
  std::array<int, kSlots> lineNumbers;
  for (int& n : lineNumbers) n = random.draw(kLineRange);
  return DrawRoundOf(lineNumbers, random, fileName);
}

QuizRound DrawRoundOf(const std::array<int, kSlots>& lineNumbers, QuizRandom& random,
                      const std::string& fileName) {
  QuizRound round;
  round.lineNumbers = lineNumbers;

  Slots slots;
  SlotSet filled{};
  dictionary::MarkerPositions markers;
  SlotSet wanted;
  wanted.fill(true);
  fillSlots(fileName, round.lineNumbers, wanted, slots, filled, markers);
  // A round without shared translations draws exactly as many numbers as before.
  for (int pass = 0; pass < kRedrawPasses; ++pass) {
    wanted = duplicates(slots, filled);
    if (!any(wanted)) break;
    for (size_t s = 0; s < kSlots; ++s)
      if (wanted[s]) round.lineNumbers[s] = random.draw(kLineRange);
    fillSlots(fileName, round.lineNumbers, wanted, slots, filled, markers);
  }

  round.firstSlot = random.draw(kSlots) + 1;
  round.answerPosition = answerPositionFor(round.firstSlot);
  round.question = slots[0].head;
  for (int row = 1; row <= kSlots; ++row) {
    const auto& slot = slots[static_cast<size_t>(slotOfRow(round.firstSlot, row) - 1)];
    round.options[static_cast<size_t>(row - 1)] = slot.translation;
    round.reveals[static_cast<size_t>(row - 1)] = slot.middle + " " + slot.head;
  }
  return round;
}

}  // namespace quiz
