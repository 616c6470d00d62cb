/*
 * Builds quiz rounds from course words held in memory instead of dictionary lines. Both kinds pick
 * five slots, draw the first slot, and let fillRows() copy the words into rows. Their lineNumbers
 * stay 0, which askedWord() answers with an empty key.
 */
#include "review_rounds.h"

#include <array>

#include "text/substring.h"

namespace quiz {

namespace {

using review::Card;
using review::CourseWord;
using review::Direction;

// Rows show slots in the rotated order of a quiz round; slot 1 is the question.
void fillRows(QuizRound& round, const std::array<const CourseWord*, kSlots>& slots) {
  // With firstSlot 4 the answer position is (6 - 4) % 5 + 1 = 3, and row 3 shows slot (4 + 3 - 2)
  // % 5 + 1 = 1. A null slot leaves its row empty.
  round.answerPosition = answerPositionFor(round.firstSlot);
  round.question = slots[0] ? slots[0]->word : std::string();
  for (int row = 1; row <= kSlots; ++row) {
    const CourseWord* w = slots[static_cast<size_t>(slotOfRow(round.firstSlot, row) - 1)];
    round.options[static_cast<size_t>(row - 1)] = w ? w->translation : std::string();
    round.reveals[static_cast<size_t>(row - 1)] = w ? w->word : std::string();
  }
}

bool sameTranslation(const CourseWord& a, const CourseWord& b) {
  return text::trim(a.translation) == text::trim(b.translation);
}

}  // namespace

QuizRound roundAskingCard(const Card& card, const std::vector<CourseWord>& pool,
                          QuizRandom& random) {
  const CourseWord asked{card.key.word, card.translation, card.lesson};
  std::vector<const CourseWord*> others;
  for (const CourseWord& w : pool)
    if (w.word != asked.word && !sameTranslation(w, asked)) others.push_back(&w);
  // The slots point at the local `asked` and into `pool`; fillRows() copies the strings out before
  // either can go away.
  std::array<const CourseWord*, kSlots> slots{&asked};
  for (size_t s = 1; s < kSlots; ++s) {
    // A word drawn is used or, sharing a translation already shown, dropped.
    while (!slots[s] && !others.empty()) {
      const size_t i = static_cast<size_t>(random.draw(static_cast<int>(others.size())));
      const CourseWord* drawn = others[i];
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
      bool twice = false;
      // Starts at 1 because `others` already leaves out words that share the asked translation.
      for (size_t e = 1; e < s; ++e) twice = twice || sameTranslation(*slots[e], *drawn);
      if (!twice) slots[s] = drawn;
    }
  }
  QuizRound round;
  round.firstSlot = random.draw(kSlots) + 1;
  fillRows(round, slots);
  // Replaces the word set by fillRows() when the card asks the Portuguese.
  round.question = card.key.direction == Direction::ToEsperanto ? card.translation : card.key.word;
  return round;
}

QuizRound DrawLessonWordsRound(const std::vector<CourseWord>& pool, QuizRandom& random) {
  QuizRound round;
  std::array<const CourseWord*, kSlots> slots{};
  if (!pool.empty()) {
    const int n = static_cast<int>(pool.size());
    // Draws with replacement, so one word can fill several slots; the passes below redraw the
    // later ones.
    for (auto& s : slots) s = &pool[static_cast<size_t>(random.draw(n))];
    for (int pass = 0; pass < kRedrawPasses; ++pass) {
      bool again = false;
      for (size_t s = 1; s < kSlots; ++s) {
        bool twice = false;
        for (size_t e = 0; e < s; ++e) twice = twice || sameTranslation(*slots[s], *slots[e]);
        if (twice) {
          // The new word is not compared with earlier slots until the next pass. A pool of one
          // word still ends, with five equal options.
          slots[s] = &pool[static_cast<size_t>(random.draw(n))];
          again = true;
        }
      }
      if (!again) break;
    }
  }
  round.firstSlot = random.draw(kSlots) + 1;
  fillRows(round, slots);
  return round;
}

}  // namespace quiz
