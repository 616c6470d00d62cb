/*
 * Chooses which card to ask by combining the course words held in memory with the cards, log and
 * settings in the store. Both counts and next pass the reached lessons to newCards, which checks
 * each word against a cached set of known keys. Answers go through record, which hands the review
 * to the store and keeps that set current, so the following call sees the card as known.
 */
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

// Loads the stored keys on first use and then keeps them without another query, so new keys have
// to come in through record.
const std::set<CardKey>& ReviewDeck::known() const {
  if (!known_) {
    const std::vector<CardKey> keys = storedKeys(store_);
    known_.emplace(keys.begin(), keys.end());
  }
  return *known_;
}

// With 10 a day and 4 begun since day.start this gives 6; with 12 begun it gives 0, not a negative
// that counts would turn into a huge size_t.
int64_t ReviewDeck::newAllowed(const ReviewDay& day) const {
  return std::max<int64_t>(newCardsPerDay(store_) - newCardsSince(store_, day.start), 0);
}

// `lessons` must be sorted for the binary search. A word gives at most one card per call, so its
// two directions never start together.
std::vector<Card> ReviewDeck::newCards(const ReviewDay& day, const std::vector<int>& lessons,
                                       size_t limit) const {
  std::vector<Card> out;
  if (limit == 0) return out;
  // Walked in place rather than copied by wordsReached: this runs at every answer.
  for (const CourseWord& w : words_) {
    if (!std::binary_search(lessons.begin(), lessons.end(), w.lesson)) continue;
    CardKey ahead{w.word, Direction::ToPortuguese};
    CardKey written{w.word, Direction::ToEsperanto};
    if (!known().count(ahead)) {
      out.push_back(review::newCard(ahead, w.translation, w.lesson));
    } else if (!known().count(written)) {
      // A first review exactly at day.start belongs to today, so the written card still waits.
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
  // One read of the lessons reached serves both figures: this runs at every answer.
  const std::vector<int> lessons = reachedLessons(store_);
  c.newToday =
      static_cast<int64_t>(newCards(day, lessons, static_cast<size_t>(newAllowed(day))).size());
  c.anyWordReached = std::any_of(words_.begin(), words_.end(), [&](const CourseWord& w) {
    return std::binary_search(lessons.begin(), lessons.end(), w.lesson);
  });
  return c;
}

std::optional<Card> ReviewDeck::next(const ReviewDay& day) const {
  if (auto due = firstDue(store_, day.now)) return due;
  if (newAllowed(day) > 0) {
    const std::vector<Card> fresh = newCards(day, reachedLessons(store_), 1);
    if (!fresh.empty()) return fresh.front();
  }
  return firstDue(store_, day.end);
}

std::optional<Card> ReviewDeck::nextMissed() const {
  // Missed cards are asked ahead of their time too, so no day bounds them.
  return firstDue(store_, INT64_MAX, true);
}

void ReviewDeck::record(const Card& card, review::Answer answer, int64_t now) {
  recordReview(store_, card, answer, now);
  if (known_) known_->insert(card.key);
}

Card ReviewDeck::cardOf(const std::string& word, const std::string& translation) const {
  const CardKey key{word, Direction::ToPortuguese};
  // The stored card wins because it carries the schedule; lesson 0 marks a word outside the course
  // list.
  if (auto stored = storedCard(store_, key)) return *stored;
  for (const CourseWord& w : words_)
    if (w.word == word) return review::newCard(key, w.translation, w.lesson);
  return review::newCard(key, text::trim(translation), 0);
}

}  // namespace progress
