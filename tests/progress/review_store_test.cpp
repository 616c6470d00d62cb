// The review cards in the store and the order "Ripeto" asks them in.
#include <gtest/gtest.h>
#include <algorithm>

#include "progress/review_deck.h"
#include "progress/review_progress.h"
#include "progress/review_store.h"
#include "progress/store_schema.h"
#include "quiz/review_rounds.h"
#include "store_dir.h"

namespace {

using namespace progress_testing;
using progress::ProgressStore;
using progress::ReviewDay;
using progress::ReviewDeck;
using review::Answer;
using review::CardKey;
using review::CardState;
using review::Direction;
using review::kSecondsPerDay;

std::vector<review::CourseWord> words(int lesson, int n) {
  std::vector<review::CourseWord> out;
  out.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i)
    out.push_back({"w" + std::to_string(lesson) + "-" + std::to_string(i),
                   "p" + std::to_string(lesson) + "-" + std::to_string(i), lesson});
  return out;
}

ReviewDay dayAt(int64_t now) {
  const int64_t start = now - now % kSecondsPerDay;
  return {now, start, start + kSecondsPerDay};
}

TEST(ReviewStore, AReviewIsScheduledLoggedAndKeptByTheWord) {
  StoreDir d;
  ProgressStore s(d.services());
  const auto card = review::newCard({"hundo", Direction::ToPortuguese}, "c\xe3o", 1);
  progress::recordReview(s, card, Answer::Right, d.clock);
  auto stored = progress::storedCard(s, card.key);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->memory.state, CardState::Review);
  EXPECT_NEAR(stored->memory.stability, 2.3065, 1e-6);
  EXPECT_EQ(stored->memory.due, d.clock + 2 * kSecondsPerDay);
  EXPECT_EQ(stored->translation, "c\xe3o");
  EXPECT_EQ(stored->lesson, 1);
  // The other direction is another card.
  EXPECT_FALSE(progress::storedCard(s, {"hundo", Direction::ToEsperanto}));

  progress::recordReview(s, card, Answer::Wrong, d.clock + 3 * kSecondsPerDay);
  stored = progress::storedCard(s, card.key);
  EXPECT_EQ(stored->memory.state, CardState::Relearning);
  EXPECT_EQ(stored->memory.lapses, 1);
  EXPECT_EQ(stored->misses, 1);
  EXPECT_EQ(queryText(s.connection(), "SELECT count(*) FROM review_log"), "2");
  EXPECT_EQ(queryText(s.connection(), "SELECT group_concat(grade) FROM review_log"), "3,1");
  EXPECT_EQ(queryText(s.connection(), "SELECT elapsed_days FROM review_log WHERE grade = 1"), "3");
  // Kept across an opening of the store.
  ProgressStore again(d.services());
  EXPECT_EQ(progress::storedCard(again, card.key)->memory.lapses, 1);
}

TEST(ReviewStore, TheDailySettingDefaultsAndStaysInRange) {
  StoreDir d;
  ProgressStore s(d.services());
  EXPECT_EQ(progress::newCardsPerDay(s), 10);
  for (auto [set, read] : {std::pair{25, 25}, {-3, 0}, {5000, 999}}) {
    progress::setNewCardsPerDay(s, set);
    EXPECT_EQ(progress::newCardsPerDay(s), read);
  }
}

TEST(ReviewDeck, DueCardsFirstThenNewWordsOfTheLessonsReachedUpToTheDay) {
  StoreDir d;
  ProgressStore s(d.services());
  std::vector<review::CourseWord> all = words(1, 12);
  for (auto& w : words(2, 3)) all.push_back(w);
  ReviewDeck deck(s, all);
  ReviewDay day = dayAt(d.clock);
  EXPECT_EQ(deck.counts(day).total(), 0);  // no lesson reached
  EXPECT_FALSE(deck.counts(day).anyWordReached);
  EXPECT_FALSE(deck.next(day));

  s.recordPageShown({1, 3});
  EXPECT_EQ(deck.wordsReached().size(), 12u);
  EXPECT_EQ(deck.counts(day).newToday, 10);
  EXPECT_TRUE(deck.counts(day).anyWordReached);
  // Ten new cards in course order, Esperanto asked; then the day takes no more.
  for (int i = 0; i < 10; ++i) {
    const auto c = deck.next(day);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->key, (CardKey{"w1-" + std::to_string(i), Direction::ToPortuguese}));
    deck.record(*c, i == 0 ? Answer::Wrong : Answer::Right, day.now);
    day.now += 5;
  }
  // The one missed comes back ten minutes later, the same day, and is missed.
  EXPECT_EQ(deck.counts(day).due, 1);
  EXPECT_EQ(deck.counts(day).newToday, 0);
  EXPECT_EQ(progress::dueCount(s, INT64_MAX, true), 1);  // missed cards, due or not
  auto c = deck.next(day);  // due later today: asked rather than nothing
  ASSERT_TRUE(c);
  EXPECT_EQ(c->key.word, "w1-0");
  deck.record(*c, Answer::Right, day.now + 600);
  EXPECT_EQ(progress::dueCount(s, INT64_MAX, true), 0);
  EXPECT_FALSE(deck.next(day));

  // Two days on, an hour later: all ten are due (the relearned one after a day); after them
  // the new cards of the day begin with the written direction of a word recognised before.
  day = dayAt(d.clock + 2 * kSecondsPerDay + 3600);
  EXPECT_EQ(deck.counts(day).due, 10);
  for (int i = 0; i < 10; ++i) {
    c = deck.next(day);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->memory.state, CardState::Review);
    deck.record(*c, Answer::Right, day.now);
  }
  c = deck.next(day);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->key, (CardKey{"w1-0", Direction::ToEsperanto}));
  EXPECT_EQ(c->translation, "p1-0");
  progress::setNewCardsPerDay(s, 0);
  EXPECT_FALSE(deck.next(day));
}

TEST(ReviewDeck, RoundsAskTheCardAmongOptionsOfTheSameLessons) {
  const std::vector<review::CourseWord> pool = words(1, 6);
  quiz::QuizRandom random(7);
  const auto card = review::newCard({"w1-2", Direction::ToPortuguese}, "p1-2", 1);
  for (int i = 0; i < 20; ++i) {
    const quiz::QuizRound r = quiz::roundAskingCard(card, pool, random);
    EXPECT_EQ(r.question, "w1-2");
    EXPECT_EQ(r.options[static_cast<size_t>(r.answerPosition - 1)], "p1-2");
    std::set<std::string> options(r.options.begin(), r.options.end());
    EXPECT_EQ(options.size(), 5u);  // all different, all from the pool
    for (const std::string& o : r.options) EXPECT_EQ(o.substr(0, 3), "p1-");
  }
  // A pool too small leaves the options it cannot fill empty.
  const auto r = quiz::roundAskingCard(card, words(1, 3), random);
  EXPECT_EQ(r.options[static_cast<size_t>(r.answerPosition - 1)], "p1-2");
  EXPECT_EQ(std::count(r.options.begin(), r.options.end(), ""), 2);

  const quiz::QuizRound lessonRound = quiz::DrawLessonWordsRound(pool, random);
  EXPECT_EQ(lessonRound.question.substr(0, 3), "w1-");
  EXPECT_TRUE(quiz::DrawLessonWordsRound({}, random).question.empty());
}

TEST(ReviewProgress, DueByDayLearnedAndRetentionFromTheLog) {
  StoreDir d;
  ProgressStore s(d.services());
  const int64_t start = d.clock - d.clock % kSecondsPerDay;
  std::vector<int64_t> days;
  for (int i = 0; i <= 8; ++i) days.push_back(start + i * kSecondsPerDay);
  EXPECT_EQ(progress::dueOnDays(s, days), std::vector<int64_t>(8, 0));
  EXPECT_EQ(progress::measuredRetention(s).percent(), 0.0);

  // Three cards learned with Good (due in 2 days), one missed (due today, ten minutes on).
  for (const char* w : {"a", "b", "c", "d"})
    progress::recordReview(s, review::newCard({w, Direction::ToPortuguese}, "t", 1),
                           w[0] == 'd' ? Answer::Wrong : Answer::Right, d.clock);
  EXPECT_EQ(progress::dueOnDays(s, days), (std::vector<int64_t>{1, 0, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(progress::cardsLearned(s), 3);
  EXPECT_EQ(progress::measuredRetention(s).reviews, 0);  // first sight and steps don't count

  // Two days on: a, b recalled, c forgotten; the step of d the same day does not count.
  const int64_t later = d.clock + 2 * kSecondsPerDay;
  for (const char* w : {"a", "b", "c"})
    progress::recordReview(s, review::newCard({w, Direction::ToPortuguese}, "t", 1),
                           w[0] == 'c' ? Answer::Wrong : Answer::Right, later);
  progress::recordReview(s, review::newCard({"d", Direction::ToPortuguese}, "t", 1), Answer::Right,
                         d.clock + 600);
  const auto r = progress::measuredRetention(s);
  EXPECT_EQ(r.reviews, 3);
  EXPECT_EQ(r.recalled, 2);
  EXPECT_NEAR(r.percent(), 66.67, 0.01);
  EXPECT_EQ(progress::cardsLearned(s), 3);  // c relearning, d learned
  EXPECT_EQ(progress::measuredRetention(s, later + 1).reviews, 0);
}

}  // namespace
