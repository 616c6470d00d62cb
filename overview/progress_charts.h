#pragma once
// The page's bar charts, drawn by the chart library; each carries its figures as its
// accessible description, since a screen reader finds nothing in the drawing itself. A chart
// is built once and given new figures at each showing, which costs far less than a new one.
#include <QChartView>
#include <QStringList>

#include "progress_figures.h"

class QBarSet;
class QBarCategoryAxis;
class QValueAxis;

namespace overview {

class BarChart : public QChartView {
 public:
  BarChart(const QString& name, QWidget* parent);
  void show(const QStringList& categories, const QList<qreal>& values, qreal top,
            const QString& description);

 private:
  QBarSet* bars_;
  QBarCategoryAxis* x_;
  QValueAxis* y_;
};

// Pages read per lesson, of 11.
void showLessons(BarChart& chart, const ProgressFigures& f);
// The share of right answers per week, in percent.
void showWeeks(BarChart& chart, const ProgressFigures& f);
// Cards due today and on each of the next days.
void showDue(BarChart& chart, const SpacedReview& s);

}  // namespace overview
