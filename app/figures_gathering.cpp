/*
 * Gathers the numbers the progress page shows from two sources: the exercise file, read by
 * countDrills, and the progress store, read by gatherFigures. The caller hands the drill counts to
 * gatherFigures, which fills one ProgressFigures with the help of a function each for lessons,
 * quiz and spaced review. The store is only read. Without a store the result still carries the
 * drill totals, and its other figures keep their defaults.
 */
#include "figures_gathering.h"

#include <set>

#include "exercises/exercise_file.h"
#include "progress/drill_grades.h"
#include "progress/mistakes.h"
#include "progress/progress_store.h"
#include "progress/review_progress.h"
#include "progress/review_store.h"
#include "progress/store_overview.h"
#include "review/schedule.h"
#include "text/data_file.h"
#include "text/io_error.h"

namespace app {

namespace {

// "*LLSS": a block's key line, lesson and set from 01.
bool isKey(const std::string& line, int& lesson, int& set) {
  // The length test comes first, so the indexes up to 4 below are within the line. Text after the
  // fifth character is ignored.
  if (line.size() < 5 || line[0] != '*') return false;
  for (int i = 1; i < 5; ++i)
    if (line[static_cast<size_t>(i)] < '0' || line[static_cast<size_t>(i)] > '9') return false;
  // "*0312" gives lesson 3, set 12. Both outputs are written before the range test, so "*0012"
  // returns false and still leaves 0 and 12 in them; use them only after true.
  lesson = (line[1] - '0') * 10 + (line[2] - '0');
  set = (line[3] - '0') * 10 + (line[4] - '0');
  return lesson >= 1 && lesson <= overview::kLessons && set >= 1 && set <= overview::kSetsPerLesson;
}

}  // namespace

DrillCounts countDrills() {
  DrillCounts counts{};
  try {
    text::DataFile file(exercises::kExerciseFileName);
    // Pairs of lesson and set, so a key that occurs twice in the file counts once.
    std::set<std::pair<int, int>> drills;
    std::string line;
    int lesson = 0, set = 0;
    bool afterKey = false;
    while (file.readLine(line)) {
      // This test must come before isKey, which overwrites lesson and set with the current line's.
      // Only a "*D" line directly under its key counts: "*0203" followed by "*D" inserts {2, 3},
      // which later adds one to counts[1].
      if (afterKey && line.starts_with("*D")) drills.insert({lesson, set});
      afterKey = isKey(line, lesson, set);
    }
    // isKey lets through lessons from 1 to kLessons only, so l - 1 is a valid index. Counting
    // waits for the end of the file: a read error halfway leaves every count at 0 rather than a
    // partial figure.
    for (const auto& [l, s] : drills) ++counts[static_cast<size_t>(l - 1)];
  } catch (const text::IoError&) {
    // The page still shows pages and sets; the tabs report the file themselves.
  }
  return counts;
}

namespace {

void gatherLessons(const progress::ProgressStore& store, overview::ProgressFigures& f) {
  const auto counts = progress::lessonCounts(store);
  // Stops at the shorter of the two lists. drillsTotal is left alone, as gatherFigures has set it
  // already.
  for (size_t i = 0; i < counts.size() && i < f.lessons.size(); ++i) {
    f.lessons[i].pagesRead = counts[i].pagesRead;
    f.lessons[i].drillsDone = counts[i].drillsDone;
    f.lessons[i].setsOpened = counts[i].setsOpened;
  }
}

void gatherQuiz(const progress::ProgressStore& store, overview::ProgressFigures& f) {
  const auto totals = store.quizTotals();
  f.quizRounds = totals.rounds;
  f.quizRight = totals.rightAnswers;
  f.reviewAnswers = totals.reviewAnswers;
  for (const auto& w : progress::weekCounts(store, kChartedWeeks)) {
    // The store gives each week's Monday as a day number; the page takes a calendar date.
    const progress::Date monday = progress::dateOfDay(w.monday);
    f.weeks.push_back({monday.year, monday.month, monday.day, w.answers, w.right});
  }
  f.wordsToReview = progress::mistakesLeft(store);
  for (const auto& w : store.reviewOrder(kListedReviewWords))
    f.reviewWords.push_back({w.word.head, w.misses});
}

overview::SpacedReview gatherSpaced(const progress::ProgressStore& store, const DayStarts& days) {
  overview::SpacedReview s;
  // Today's count runs to tomorrow's start and takes in what is overdue.
  const auto due = progress::dueOnDays(store, std::vector<int64_t>(days.begin(), days.end()));
  if (!due.empty()) s.dueToday = due[0];
  // due[0] is today's count, so the forecast is shifted by one: due[1] goes to dueOnDay[0], which
  // is tomorrow. The second condition keeps a shorter result from being read past its end.
  for (size_t d = 0; d < s.dueOnDay.size() && d + 1 < due.size(); ++d) s.dueOnDay[d] = due[d + 1];
  s.learned = progress::cardsLearned(store);
  const auto measured = progress::measuredRetention(store);
  s.reviews = measured.reviews;
  // The page takes a fraction, so 85 per cent becomes 0.85. With no reviews measured, the default
  // stays in place.
  if (measured.reviews > 0) s.retention = measured.percent() / 100.0;
  s.dailyNewCards = progress::newCardsPerDay(store);
  return s;
}

}  // namespace

overview::ProgressFigures gatherFigures(const progress::ProgressStore* store,
                                        const DrillCounts& drills, const DayStarts& days) {
  overview::ProgressFigures f;
  // Done before the null test, so a run that keeps nothing still shows how many drills there are.
  for (size_t i = 0; i < f.lessons.size(); ++i) f.lessons[i].drillsTotal = drills[i];
  if (!store) {
    f.saving = false;
    return f;
  }
  f.saving = store->saving();
  gatherLessons(*store, f);
  gatherQuiz(*store, f);
  f.spaced = gatherSpaced(*store, days);
  const auto grades = progress::drillGradeCounts(*store);
  f.written = {grades.right, grades.near, grades.wrong};
  return f;
}

}  // namespace app
