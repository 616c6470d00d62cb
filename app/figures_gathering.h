#pragma once
// The progress page's figures, gathered from the store the window owns and from the
// exercise file, which says how many drills each lesson has.
#include <array>
#include <cstddef>
#include <cstdint>

#include "overview/progress_figures.h"

namespace progress {
class ProgressStore;
}

namespace app {

using DrillCounts = std::array<int, overview::kLessons>;

// The drills of each lesson in the exercise file in the working folder; a file that cannot
// be read gives none, and the page then shows no drill figures.
DrillCounts countDrills();

// The first seconds of today and of the days after it, enough for the review forecast.
using DayStarts = std::array<int64_t, overview::kForecastDays + 2>;

// The words shown in the list of those to review, most missed first.
inline constexpr size_t kListedReviewWords = 100;
// The quiz's weeks in its chart.
inline constexpr int kChartedWeeks = 12;

// `store` null: a run that keeps nothing.
overview::ProgressFigures gatherFigures(const progress::ProgressStore* store,
                                        const DrillCounts& drills, const DayStarts& days);

}  // namespace app
