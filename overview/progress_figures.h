#pragma once
// What the progress page shows, gathered from the stores by the window: plain numbers and
// course text, so that the page and its sentences are tested without a store.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace overview {

inline constexpr int kLessons = 12;
inline constexpr int kPagesPerLesson = 11;
inline constexpr int kSetsPerLesson = 10;
inline constexpr int kForecastDays = 7;

struct LessonFigures {
  int pagesRead = 0;    // of kPagesPerLesson
  int drillsDone = 0;   // of drillsTotal
  int drillsTotal = 0;  // the lesson's sets that hold a drill
  int setsOpened = 0;   // of kSetsPerLesson
};

struct WeekFigures {
  int year = 0, month = 0, day = 0;  // the week's Monday
  int64_t asked = 0;
  int64_t right = 0;
};

struct ReviewWord {
  std::string word;  // course text
  int64_t misses = 0;
};

// Written answers to drill items, by verdict.
struct WrittenAnswers {
  int64_t right = 0;
  int64_t nearly = 0;
  int64_t wrong = 0;
  int64_t knewIt = 0;      // self-graded "Mi sciis"
  int64_t didNotKnow = 0;  // self-graded "Mi ne sciis"
};

struct SpacedReview {
  int64_t dueToday = 0;
  std::array<int64_t, kForecastDays> dueOnDay{};  // the days after today
  int64_t learned = 0;
  int64_t reviews = 0;              // logged reviews the retention is measured over
  std::optional<double> retention;  // share remembered, 0..1
  int dailyNewCards = 10;
};

struct ProgressFigures {
  bool saving = true;  // false: the run keeps nothing
  std::array<LessonFigures, kLessons> lessons{};
  int64_t quizRounds = 0;
  int64_t quizRight = 0;
  int64_t reviewAnswers = 0;       // answers given in review rounds, apart from the score
  std::vector<WeekFigures> weeks;  // oldest first
  int64_t wordsToReview = 0;
  std::vector<ReviewWord> reviewWords;  // most missed first; may be fewer than wordsToReview
  WrittenAnswers written;
  std::optional<SpacedReview> spaced;  // empty where the run has no schedule
};

}  // namespace overview
