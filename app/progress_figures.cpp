/*
 * Fills one ProgressFigures value for the page to draw. countDrills reads the drill totals from
 * the exercise file; gatherFigures puts them in first, then lets three helpers copy lessons, quiz
 * and spaced review out of the store. The helpers take the store by const reference and write only
 * into the result, so the null check in gatherFigures has to come before them. Days come in as
 * start times in seconds; civilDate turns the store's day numbers into calendar dates.
 */
#include "progress_figures.h"

#include <set>

#include "exercises/exercise_file.h"
#include "progress/drill_grades.h"
#include "progress/progress_store.h"
#include "progress/quiz_figures.h"
#include "progress/review_progress.h"
#include "progress/review_store.h"
#include "review/schedule.h"
#include "text/data_file.h"
#include "text/io_error.h"

namespace app {

namespace {

// "*LLSS": a block's key line, lesson and set from 01.
bool isKey(const std::string& line, int& lesson, int& set) {
  // The length test comes first, so the digit loop can index up to 4. "*0312" gives lesson 3, set
  // 12; "*D" is too short to be a key. The two outputs may be overwritten even when the range test
  // then fails, so they count only after a true result.
  if (line.size() < 5 || line[0] != '*') return false;
  for (int i = 1; i < 5; ++i)
    if (line[static_cast<size_t>(i)] < '0' || line[static_cast<size_t>(i)] > '9') return false;
  lesson = (line[1] - '0') * 10 + (line[2] - '0');
  set = (line[3] - '0') * 10 + (line[4] - '0');
  return lesson >= 1 && lesson <= overview::kLessons && set >= 1 && set <= overview::kSetsPerLesson;
}

}  // namespace

DrillCounts countDrills() {
  DrillCounts counts{};
  try {
    text::DataFile file(exercises::kExerciseFileName);
    // A set, so that a lesson and set met twice in the file count as one drill.
    std::set<std::pair<int, int>> drills;
    std::string line;
    int lesson = 0, set = 0;
    bool afterKey = false;
    while (file.readLine(line)) {
      // Only a "*D" line directly under a key line counts, and it must be tested before afterKey,
      // lesson and set are replaced from the same line.
      if (afterKey && line.starts_with("*D")) drills.insert({lesson, set});
      afterKey = isKey(line, lesson, set);
    }
    // Counted only after the whole file was read: a read error halfway leaves all counts at zero,
    // not a partial tally.
    for (const auto& [l, s] : drills) ++counts[static_cast<size_t>(l - 1)];
  } catch (const text::IoError&) {
    // The page still shows pages and sets; the tabs report the file themselves.
  }
  return counts;
}

namespace {

// Days since 1970-01-01 as a date (the proleptic Gregorian calendar).
void civilDate(int64_t days, int& year, int& month, int& day) {
  // Counts from 1 March of year 0, so that a leap day falls at the end of its year. Day 0 becomes
  // 719468: era 4, day 135080 of the era, year 369 of it, day 306 of that year, mp 10, hence 1
  // January, and 1600 + 369 + 1 = 1970.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

void gatherLessons(const progress::ProgressStore& store, overview::ProgressFigures& f) {
  const auto marks = store.setMarks();
  // Marks lie lesson after lesson, kSetsPerLesson to each, so the division gives the lesson's
  // index. Both bounds are checked, as the two lengths are independent.
  for (size_t i = 0; i < marks.size() && i / overview::kSetsPerLesson < f.lessons.size(); ++i) {
    auto& lesson = f.lessons[i / overview::kSetsPerLesson];
    lesson.setsOpened += marks[i].opened ? 1 : 0;
    lesson.drillsDone += marks[i].drillDone ? 1 : 0;
  }
  const auto seen = store.pagesSeen();
  for (size_t i = 0; i < seen.size() && i < f.lessons.size(); ++i) f.lessons[i].pagesRead = seen[i];
}

void gatherQuiz(const progress::ProgressStore& store, overview::ProgressFigures& f) {
  const auto totals = store.quizTotals();
  f.quizRounds = totals.rounds;
  f.quizRight = totals.rightAnswers;
  f.reviewAnswers = totals.reviewAnswers;
  for (const auto& w : progress::quizWeeks(store, kChartedWeeks)) {
    overview::WeekFigures week;
    civilDate(w.monday, week.year, week.month, week.day);
    week.asked = w.answers;
    week.right = w.right;
    f.weeks.push_back(week);
  }
  const auto missedCards = progress::dueCount(store, INT64_MAX, true);
  f.wordsToReview = progress::missedWordCount(store) + missedCards;
  for (const auto& w : store.reviewOrder(kListedReviewWords))
    f.reviewWords.push_back({w.word.head, w.misses});
}

overview::SpacedReview gatherSpaced(const progress::ProgressStore& store, const DayStarts& days) {
  overview::SpacedReview s;
  // Today's count runs to tomorrow's start and takes in what is overdue.
  const auto due = progress::dueOnDays(store, std::vector<int64_t>(days.begin(), days.end()));
  if (!due.empty()) s.dueToday = due[0];
  // Entry 0 is today, so the coming days start at entry 1: dueOnDay[0] is tomorrow. The loop stops
  // at the shorter of the two.
  for (size_t d = 0; d < s.dueOnDay.size() && d + 1 < due.size(); ++d) s.dueOnDay[d] = due[d + 1];
  s.learned = progress::cardsLearned(store);
  const auto measured = progress::measuredRetention(store);
  s.reviews = measured.reviews;
  // With no reviews measured there is no rate, and the field keeps its initial value.
  if (measured.reviews > 0) s.retention = measured.percent() / 100.0;
  s.dailyNewCards = progress::newCardsPerDay(store);
  return s;
}

}  // namespace

overview::ProgressFigures gatherFigures(const progress::ProgressStore* store,
                                        const DrillCounts& drills, const DayStarts& days) {
  overview::ProgressFigures f;
  // Filled before the store is looked at, so a run without one still shows the drill totals.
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
