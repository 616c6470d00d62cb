#pragma once
// The "Ekzercoj" tab: lesson and set selectors, a reading view, and the question drill
// whose answer stays white on white until revealed.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "controls/combo_box.h"
#include "controls/event_boundary.h"
#include "controls/platform.h"
#include "controls/radio_group.h"
#include "controls/rich_view.h"
#include "exercise_state.h"
#include "text/data_file.h"

namespace exercises {

class ExercisesPage : public QWidget {
 public:
  ExercisesPage(QWidget* parent, controls::EventBoundary& boundary, controls::Platform& platform,
                ExerciseState& state, text::DataFile& dataFile);

  void RadioGroup4Click();
  void ComboBox1Change();
  void btOutraClick();
  void btRespClick();

  // Shows blocks loaded by LoadExerciseSet: titles, reading text, or the drill's question.
  void showExerciseBlocks(const std::vector<ExerciseBlock>& blocks);

  bool answerRevealed() const;
  std::vector<QWidget*> drillControls() const;

  controls::ComboBox* ComboBox1;
  controls::RadioGroup* RadioGroup4;
  QLabel* Label1;
  controls::RichView* RText2;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLabel* Label2;
  QPushButton* btOutra;
  QPushButton* btResp;
  QLabel* RxLabel7;
  QLabel* RxLabel9;

 private:
  void showQuestion();
  void setAnswerColor(const QColor& c);

  controls::EventBoundary& boundary_;
  controls::Platform& platform_;
  ExerciseState& state_;
  text::DataFile& dataFile_;
};

}  // namespace exercises
