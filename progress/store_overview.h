#pragma once
// What the progress page reads from the store: each figure one small query, answered
// within a frame however many words the store holds.
#include <cstdint>
#include <vector>

#include "progress_store.h"

namespace progress {

struct LessonCounts {
  int pagesRead = 0;   // of kPagesPerLesson
  int drillsDone = 0;  // drills with every answer revealed
  int setsOpened = 0;  // of kSetsPerLesson
  bool operator==(const LessonCounts&) const = default;
};
// By lesson 1..12 at index 0..11.
std::vector<LessonCounts> lessonCounts(const ProgressStore& store);
// The pages read alone, by lesson as above: the lesson list's marks after every page shown.
std::vector<int> pagesRead(const ProgressStore& store);

struct Date {
  int year = 1970, month = 1, day = 1;
  bool operator==(const Date&) const = default;
};
// The date of a day number (days since 1970-01-01).
Date dateOfDay(int64_t day);

// "Nova Demando" answers of one week, from its Monday (local time).
struct WeekCounts {
  int64_t monday = 0;  // day number
  int64_t answers = 0;
  int64_t right = 0;
  bool operator==(const WeekCounts&) const = default;
};
// The weeks that hold answers, oldest first: at most the last `weeks` of them.
std::vector<WeekCounts> weekCounts(const ProgressStore& store, int weeks);

// Words still to review: missed more often than put right in a review.
int64_t wordsToReview(const ProgressStore& store);

}  // namespace progress
