#include "progress_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

#include "figure_text.h"

namespace overview {

namespace {

const QColor kBar{0, 0, 128};  // the window's navy

QChartView* barChart(const QString& name, const QStringList& categories, const QList<qreal>& values,
                     qreal top, const QString& description) {
  auto* set = new QBarSet(name);
  set->append(values);
  set->setColor(kBar);
  set->setBorderColor(kBar);
  auto* series = new QBarSeries;
  series->append(set);
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  auto* y = new QValueAxis;
  y->setRange(0, top);
  y->setLabelFormat("%d");
  // Whole numbers on the ticks: 0..11 in steps the height has room for.
  y->setTickCount(top == kPagesPerLesson ? 12 : 5);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(320, top == kPagesPerLesson ? 300 : 180);
  view->setAccessibleName(name);
  view->setAccessibleDescription(description);
  view->setToolTip(description);
  return view;
}

QString lines(const QStringList& sentences) {
  return sentences.join('\n');
}

}  // namespace

QWidget* lessonChart(const ProgressFigures& f) {
  QStringList categories, sentences;
  QList<qreal> values;
  for (int i = 0; i < kLessons; ++i) {
    const auto& lesson = f.lessons[static_cast<size_t>(i)];
    categories << QString::number(i + 1);
    values << lesson.pagesRead;
    sentences << QString::fromStdString(lessonSentence(i + 1, lesson));
  }
  return barChart("Legitaj paĝoj por leciono", categories, values, kPagesPerLesson,
                  lines(sentences));
}

QWidget* weekChart(const ProgressFigures& f) {
  QStringList categories, sentences;
  QList<qreal> values;
  for (const auto& w : f.weeks) {
    categories << QString("%1.%2").arg(w.day).arg(w.month);
    values << percent(w.right, w.asked);
    sentences << QString::fromStdString(weekSentence(w));
  }
  if (sentences.isEmpty()) sentences << "Ankoraŭ neniu respondo.";
  return barChart("Ĝustaj respondoj por semajno (%)", categories, values, 100, lines(sentences));
}

QWidget* dueChart(const SpacedReview& s) {
  QStringList categories{"hodiaŭ"};
  QList<qreal> values{static_cast<qreal>(s.dueToday)};
  qreal top = static_cast<qreal>(s.dueToday);
  for (int d = 0; d < kForecastDays; ++d) {
    categories << QString("+%1").arg(d + 1);
    const auto n = static_cast<qreal>(s.dueOnDay[static_cast<size_t>(d)]);
    values << n;
    top = std::max(top, n);
  }
  return barChart("Ripetendaj vortoj por tago", categories, values, std::max<qreal>(top, 4),
                  QString::fromStdString(dueSentence(s)));
}

}  // namespace overview
