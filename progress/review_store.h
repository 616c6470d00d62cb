#pragma once
// The review cards in the progress store: what is due, what was learned, and one review
// recorded through the scheduler. Every time is passed in (seconds since 1970), and the
// day boundaries with it, so the store knows no clock or time zone of its own.
#include <cstdint>
#include <optional>
#include <vector>

#include "progress_store.h"
#include "review/card.h"

namespace progress {

inline constexpr int kDefaultNewCardsPerDay = 10;
inline constexpr int kMaxNewCardsPerDay = 999;

// The lessons (1..12) one of whose pages was shown, in order.
std::vector<int> reachedLessons(const ProgressStore& store);

std::optional<review::Card> storedCard(const ProgressStore& store, const review::CardKey& key);
// Every card's key, for telling the new words from the known.
std::vector<review::CardKey> storedKeys(const ProgressStore& store);

// The card due first, if it is due at or before `until`. With `missedOnly`, only cards
// with misses not yet put right.
std::optional<review::Card> firstDue(const ProgressStore& store, int64_t until,
                                     bool missedOnly = false);
// Cards due at or before `until`.
int64_t dueCount(const ProgressStore& store, int64_t until, bool missedOnly = false);
// When the card was first reviewed, none when never.
std::optional<int64_t> firstReviewed(const ProgressStore& store, const review::CardKey& key);
// Cards seen for the first time at or after `since`.
int64_t newCardsSince(const ProgressStore& store, int64_t since);

// One answer to the card at `now`: the card is scheduled from what the store holds (a new
// one when there is none, with the translation and lesson given), and the review logged,
// in one change. A wrong answer counts a miss, a right one puts one right.
void recordReview(ProgressStore& store, const review::Card& asked, review::Answer answer,
                  int64_t now, const review::ScheduleSettings& settings = {});

// The daily number of new cards: kDefaultNewCardsPerDay until set; held within
// 0..kMaxNewCardsPerDay.
int newCardsPerDay(const ProgressStore& store);
void setNewCardsPerDay(ProgressStore& store, int perDay);

}  // namespace progress
