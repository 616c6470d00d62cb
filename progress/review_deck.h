#pragma once
// "Ripeto": the cards of the words the learner has met, asked in the order the schedule
// wants them. Cards due now first, then new words of the lessons reached up to the day's
// number, then the cards due later today. A word is new Esperanto first; it is asked the
// other way, written, from the day after it was first asked.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "progress_store.h"
#include "review/card.h"
#include "review/course_words.h"

namespace progress {

// The clock, and the learner's day around it: a local day from its first second to the
// first second of the next.
struct ReviewDay {
  int64_t now = 0;
  int64_t start = 0;
  int64_t end = 0;
};

struct ReviewCounts {
  int64_t due = 0;       // cards due by the day's end
  int64_t newToday = 0;  // new cards the day still takes
  // Some course word of a lesson reached: the draw from the lessons' words has words.
  bool anyWordReached = false;
  int64_t total() const { return due + newToday; }
};

class ReviewDeck {
 public:
  ReviewDeck(ProgressStore& store, std::vector<review::CourseWord> words);

  // The course words of the lessons reached, in course order.
  std::vector<review::CourseWord> wordsReached() const;
  ReviewCounts counts(const ReviewDay& day) const;
  // The card to ask next, none when the day's review is done.
  std::optional<review::Card> next(const ReviewDay& day) const;
  // The missed card due first, also ahead of its time: "Ripetu miajn erarojn".
  std::optional<review::Card> nextMissed() const;
  // Records one answer; the card is known from then on.
  void record(const review::Card& card, review::Answer answer, int64_t now);
  // The course card of a word, or a card of the dictionary word the quiz asked.
  review::Card cardOf(const std::string& word, const std::string& translation) const;

 private:
  // New cards the day still takes: the daily number less those begun since its start.
  int64_t newAllowed(const ReviewDay& day) const;
  // Up to `limit` new cards of the words of `lessons` (sorted).
  std::vector<review::Card> newCards(const ReviewDay& day, const std::vector<int>& lessons,
                                     size_t limit) const;
  const std::set<review::CardKey>& known() const;
  ProgressStore& store_;
  std::vector<review::CourseWord> words_;
  mutable std::optional<std::set<review::CardKey>> known_;
};

}  // namespace progress
