#pragma once
// The page's charts, drawn by the chart library; each carries its figures as its accessible
// description, since a screen reader finds nothing in the drawing itself.
#include <QWidget>

#include "progress_figures.h"

namespace overview {

// Pages read per lesson, of 11.
QWidget* lessonChart(const ProgressFigures& f);
// The share of right answers per week, in percent.
QWidget* weekChart(const ProgressFigures& f);
// Cards due today and on each of the next days.
QWidget* dueChart(const SpacedReview& s);

}  // namespace overview
