#pragma once
// The progress page's figures, gathered from the store the window owns and from the
// exercise file, which says how many drills each lesson has.
#include <array>

#include "overview/progress_figures.h"

namespace progress {
class ProgressStore;
}

namespace app {

using DrillCounts = std::array<int, overview::kLessons>;

// The drills of each lesson in the exercise file in the working folder; a file that cannot
// be read gives none, and the page then shows no drill figures.
DrillCounts countDrills();

// `store` null: a run that keeps nothing.
overview::ProgressFigures gatherFigures(const progress::ProgressStore* store,
                                        const DrillCounts& drills);

}  // namespace app
