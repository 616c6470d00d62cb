/*
 * Draws the progress figures as bar charts with a single set of bars. The BarChart constructor
 * builds the chart once, and show() refills the same bars and axes on each update. showLessons(),
 * showWeeks() and showDue() turn the figures into categories, values and a description; that text
 * serves as both tooltip and accessible description, so the chart can also be read as sentences.
 */
#include "progress_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>
#include <algorithm>

#include "figure_text.h"

namespace overview {

namespace {

const QColor kBar{0, 0, 128};  // the window's navy

QString lines(const QStringList& sentences) {
  return sentences.join('\n');
}

}  // namespace

BarChart::BarChart(const QString& name, QWidget* parent) : QChartView(parent) {
  bars_ = new QBarSet(name);
  bars_->setColor(kBar);
  bars_->setBorderColor(kBar);
  auto* series = new QBarSeries;
  series->append(bars_);
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  x_ = new QBarCategoryAxis;
  y_ = new QValueAxis;
  y_->setLabelFormat("%d");
  chart->addAxis(x_, Qt::AlignBottom);
  chart->addAxis(y_, Qt::AlignLeft);
  // An axis can be attached only once the series and the axis both belong to the chart, so these
  // calls follow addSeries() and addAxis().
  series->attachAxis(x_);
  series->attachAxis(y_);
  // The view takes over the chart, which owns the series and axes; bars_, x_ and y_ are therefore
  // plain pointers that nobody here deletes.
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
  setAccessibleName(name);
}

void BarChart::show(const QStringList& categories, const QList<qreal>& values, qreal top,
                    const QString& description) {
  // The axis labels are rebuilt only when they differ; the values below are replaced every time.
  if (x_->categories() != categories) {
    x_->clear();
    x_->append(categories);
  }
  bars_->remove(0, bars_->count());
  bars_->append(values);
  y_->setRange(0, top);
  // Whole numbers on the ticks: 0..11 one by one for the pages, five steps otherwise.
  y_->setTickCount(top == kPagesPerLesson ? kPagesPerLesson + 1 : 5);
  // The test is on the value of top, so a due chart whose highest count equals kPagesPerLesson
  // also gets the taller size and the finer ticks.
  setMinimumSize(320, top == kPagesPerLesson ? 300 : 180);
  setAccessibleDescription(description);
  setToolTip(description);
}

void showLessons(BarChart& chart, const ProgressFigures& f) {
  QStringList categories, sentences;
  QList<qreal> values;
  for (int i = 0; i < kLessons; ++i) {
    const auto& lesson = f.lessons[static_cast<size_t>(i)];
    categories << QString::number(i + 1);
    values << lesson.pagesRead;
    sentences << QString::fromStdString(lessonSentence(i + 1, lesson));
  }
  chart.show(categories, values, kPagesPerLesson, lines(sentences));
}

void showWeeks(BarChart& chart, const ProgressFigures& f) {
  QStringList categories, sentences;
  QList<qreal> values;
  for (const auto& w : f.weeks) {
    categories << QString("%1.%2").arg(w.day).arg(w.month);
    // A week with nothing asked gets a bar of 0, as percent() returns 0 for it.
    values << percent(w.right, w.asked);
    sentences << QString::fromStdString(weekSentence(w));
  }
  // Without any week the tooltip and description would be empty.
  if (sentences.isEmpty()) sentences << "Ankoraŭ neniu respondo.";
  chart.show(categories, values, 100, lines(sentences));
}

void showDue(BarChart& chart, const SpacedReview& s) {
  QStringList categories{"hodiaŭ"};
  QList<qreal> values{static_cast<qreal>(s.dueToday)};
  qreal top = static_cast<qreal>(s.dueToday);
  for (int d = 0; d < kForecastDays; ++d) {
    // dueOnDay starts after today: its element 0 is the bar "+1".
    categories << QString("+%1").arg(d + 1);
    const auto n = static_cast<qreal>(s.dueOnDay[static_cast<size_t>(d)]);
    values << n;
    top = std::max(top, n);
  }
  // A top of at least 4 avoids an empty 0 to 0 range when nothing is due, and puts the five ticks
  // on 0, 1, 2, 3 and 4.
  chart.show(categories, values, std::max<qreal>(top, 4), QString::fromStdString(dueSentence(s)));
}

}  // namespace overview
