#pragma once
// A review card: one word of the course asked one way, with its memory.
#include <compare>
#include <string>

#include "schedule.h"

namespace review {

enum class Direction {
  ToPortuguese = 0,  // the Esperanto word asked, five Portuguese options
  ToEsperanto = 1,   // the Portuguese asked, the Esperanto word written
  DrillItem = 2,     // a drill's question asked, its answer written
};

inline Direction directionOf(long long stored) {
  return stored == 1   ? Direction::ToEsperanto
         : stored == 2 ? Direction::DrillItem
                       : Direction::ToPortuguese;
}

// Asked with the answer written rather than chosen among five.
inline bool written(Direction d) {
  return d != Direction::ToPortuguese;
}

struct CardKey {
  std::string word;  // Esperanto, course text; a drill item's answer line
  Direction direction = Direction::ToPortuguese;
  auto operator<=>(const CardKey&) const = default;
  bool operator==(const CardKey&) const = default;
};

struct Card {
  CardKey key;
  std::string translation;  // Portuguese, course text; a drill item's question
  int lesson = 0;           // 1..12; 0 for a word of the dictionary the quiz asked
  CardMemory memory;
  int misses = 0;  // wrong answers not yet put right by a right one
};

inline Card newCard(CardKey key, std::string translation, int lesson) {
  Card c;
  c.key = std::move(key);
  c.translation = std::move(translation);
  c.lesson = lesson;
  return c;
}

// A right answer is Good, a wrong one Again, a near miss of a written answer Hard.
enum class Answer { Right, Near, Wrong };
inline Grade gradeOf(Answer a) {
  return a == Answer::Right ? Grade::Good : a == Answer::Near ? Grade::Hard : Grade::Again;
}

}  // namespace review
