#pragma once
// "Mia progreso": where the learner stands, lesson by lesson, in the quiz and in review, with
// a chart beside each set of figures and every figure also said in a sentence.
#include <QWidget>
#include <memory>

#include "progress_actions.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace overview {

class BarChart;

class ProgressWindow : public QWidget {
 public:
  // `dialogs` null: the desktop's message boxes and file dialogs.
  ProgressWindow(ProgressActions& actions, ProgressDialogs* dialogs);
  ~ProgressWindow() override;

  // Reads the figures again and shows them.
  void refresh();
  const ProgressFigures& shown() const { return figures_; }

  QTableWidget* lessonTable;
  QLabel* quizSummary;
  QLabel* weekSummary;
  QLabel* dueSummary;
  QLabel* learnedSummary;
  QLabel* writtenSummary;
  QLabel* reviewSummary;
  QListWidget* reviewList;
  QSpinBox* dailyNewCards;
  QPushButton* startOverButton;
  QPushButton* saveCopyButton;
  QPushButton* restoreButton;
  QPushButton* closeButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onStartOver();
  void onSaveCopy();
  void onRestore();

  ProgressActions& actions_;
  std::unique_ptr<ProgressDialogs> ownDialogs_;
  ProgressDialogs* dialogs_;
  ProgressFigures figures_;
  QGroupBox* lessonBox_;
  QGroupBox* quizBox_;
  QGroupBox* spacedBox_;
  BarChart* lessonChart_;
  BarChart* weekChart_;
  BarChart* dueChart_;
};

}  // namespace overview
