#include "review_deck.h"

#include <algorithm>

#include "review_store.h"
#include "text/substring.h"

namespace progress {

namespace {

using review::Card;
using review::CardKey;
using review::CourseWord;
using review::Direction;

// Rows show slots in the rotated order of a quiz round; slot 1 is the question.
void fillRows(quiz::QuizRound& round, const std::array<const CourseWord*, quiz::kSlots>& slots) {
  round.answerPosition = quiz::answerPositionFor(round.firstSlot);
  round.question = slots[0] ? slots[0]->word : std::string();
  for (int row = 1; row <= quiz::kSlots; ++row) {
    const CourseWord* w = slots[static_cast<size_t>(quiz::slotOfRow(round.firstSlot, row) - 1)];
    round.options[static_cast<size_t>(row - 1)] = w ? w->translation : std::string();
    round.reveals[static_cast<size_t>(row - 1)] = w ? w->word : std::string();
  }
}

bool sameTranslation(const CourseWord& a, const CourseWord& b) {
  return text::trim(a.translation) == text::trim(b.translation);
}

}  // namespace

ReviewDeck::ReviewDeck(ProgressStore& store, std::vector<CourseWord> words)
    : store_(store), words_(std::move(words)) {}

std::vector<CourseWord> ReviewDeck::wordsReached() const {
  const std::vector<int> lessons = reachedLessons(store_);
  std::vector<CourseWord> out;
  for (const CourseWord& w : words_)
    if (std::binary_search(lessons.begin(), lessons.end(), w.lesson)) out.push_back(w);
  return out;
}

const std::set<CardKey>& ReviewDeck::known() const {
  if (!known_) {
    const std::vector<CardKey> keys = storedKeys(store_);
    known_.emplace(keys.begin(), keys.end());
  }
  return *known_;
}

std::vector<Card> ReviewDeck::newCards(const ReviewDay& day, size_t limit) const {
  std::vector<Card> out;
  if (limit == 0) return out;
  for (const CourseWord& w : wordsReached()) {
    CardKey ahead{w.word, Direction::ToPortuguese};
    CardKey written{w.word, Direction::ToEsperanto};
    if (!known().count(ahead)) {
      out.push_back(review::newCard(ahead, w.translation, w.lesson));
    } else if (!known().count(written)) {
      const auto first = firstReviewed(store_, ahead);
      if (first && *first < day.start)
        out.push_back(review::newCard(written, w.translation, w.lesson));
    }
    if (out.size() >= limit) break;
  }
  return out;
}

ReviewCounts ReviewDeck::counts(const ReviewDay& day) const {
  ReviewCounts c;
  c.due = dueCount(store_, day.end);
  const int64_t allowed =
      std::max<int64_t>(newCardsPerDay(store_) - newCardsSince(store_, day.start), 0);
  c.newToday = static_cast<int64_t>(newCards(day, static_cast<size_t>(allowed)).size());
  return c;
}

std::optional<Card> ReviewDeck::next(const ReviewDay& day) const {
  if (auto due = firstDue(store_, day.now)) return due;
  const int64_t allowed =
      std::max<int64_t>(newCardsPerDay(store_) - newCardsSince(store_, day.start), 0);
  if (allowed > 0) {
    const std::vector<Card> fresh = newCards(day, 1);
    if (!fresh.empty()) return fresh.front();
  }
  return firstDue(store_, day.end);
}

std::optional<Card> ReviewDeck::nextMissed(const ReviewDay& day) const {
  if (auto due = firstDue(store_, day.end, true)) return due;
  return firstDue(store_, INT64_MAX, true);
}

int64_t ReviewDeck::missedCount() const {
  return dueCount(store_, INT64_MAX, true);
}

void ReviewDeck::record(const Card& card, review::Answer answer, int64_t now) {
  recordReview(store_, card, answer, now);
  if (known_) known_->insert(card.key);
}

Card ReviewDeck::cardOf(const std::string& word, const std::string& translation) const {
  const CardKey key{word, Direction::ToPortuguese};
  if (auto stored = storedCard(store_, key)) return *stored;
  for (const CourseWord& w : words_)
    if (w.word == word) return review::newCard(key, w.translation, w.lesson);
  return review::newCard(key, text::trim(translation), 0);
}

quiz::QuizRound roundAskingCard(const Card& card, const std::vector<CourseWord>& pool,
                                quiz::QuizRandom& random) {
  const CourseWord asked{card.key.word, card.translation, card.lesson};
  std::vector<const CourseWord*> others;
  for (const CourseWord& w : pool)
    if (w.word != asked.word && !sameTranslation(w, asked)) others.push_back(&w);
  std::array<const CourseWord*, quiz::kSlots> slots{&asked};
  for (size_t s = 1; s < quiz::kSlots; ++s) {
    // A word drawn is used or, sharing a translation already shown, dropped.
    while (!slots[s] && !others.empty()) {
      const size_t i = static_cast<size_t>(random.draw(static_cast<int>(others.size())));
      const CourseWord* drawn = others[i];
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
      bool twice = false;
      for (size_t e = 1; e < s; ++e) twice = twice || sameTranslation(*slots[e], *drawn);
      if (!twice) slots[s] = drawn;
    }
  }
  quiz::QuizRound round;
  round.firstSlot = random.draw(quiz::kSlots) + 1;
  fillRows(round, slots);
  round.question = card.key.direction == Direction::ToEsperanto ? card.translation : card.key.word;
  return round;
}

quiz::QuizRound DrawLessonWordsRound(const std::vector<CourseWord>& pool,
                                     quiz::QuizRandom& random) {
  quiz::QuizRound round;
  std::array<const CourseWord*, quiz::kSlots> slots{};
  if (!pool.empty()) {
    const int n = static_cast<int>(pool.size());
    for (auto& s : slots) s = &pool[static_cast<size_t>(random.draw(n))];
    for (int pass = 0; pass < quiz::kRedrawPasses; ++pass) {
      bool again = false;
      for (size_t s = 1; s < quiz::kSlots; ++s) {
        bool twice = false;
        for (size_t e = 0; e < s; ++e) twice = twice || sameTranslation(*slots[s], *slots[e]);
        if (twice) {
          slots[s] = &pool[static_cast<size_t>(random.draw(n))];
          again = true;
        }
      }
      if (!again) break;
    }
  }
  round.firstSlot = random.draw(quiz::kSlots) + 1;
  fillRows(round, slots);
  return round;
}

}  // namespace progress
