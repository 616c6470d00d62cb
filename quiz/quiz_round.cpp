#include "quiz_round.h"

#include "dictionary/dictionary_line.h"
#include "text/data_file.h"

namespace quiz {

int slotOfRow(int firstSlot, int row) {
  return ((firstSlot + row - 2) % kSlots) + 1;
}

int answerPositionFor(int firstSlot) {
  return ((6 - firstSlot) % kSlots) + 1;
}

QuizRound DrawQuizRound(QuizRandom& random, const std::string& fileName) {
  QuizRound round;
  for (int& n : round.lineNumbers) n = random.draw(kLineRange);

  text::DataFile file(fileName);
  std::array<dictionary::DictionaryFields, kSlots> slots;
  dictionary::MarkerPositions markers;
  std::string line;
  for (int number = 1; file.readLine(line); ++number) {
    for (int s = 0; s < kSlots; ++s) {
      if (round.lineNumbers[static_cast<size_t>(s)] != number) continue;
      slots[static_cast<size_t>(s)] = dictionary::SplitDictionaryLine(
          line, dictionary::TranslationStart::SkipBlank, false, markers);
    }
  }
  file.close();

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
