#pragma once
// The "Lecionoj" tab: lesson and page selectors, the title field, the lesson text view,
// and the correlative panel that covers the view on three pages of lesson 6.
#include <QFrame>
#include <QLineEdit>

#include "controls/combo_box.h"
#include "controls/event_boundary.h"
#include "controls/rich_view.h"
#include "controls/spin_edit.h"
#include "correlative_panel.h"
#include "lesson_file.h"
#include "lesson_state.h"

namespace lessons {

class LessonsPage : public QWidget {
 public:
  LessonsPage(QWidget* parent, controls::EventBoundary& boundary, LessonState& state);

  // Handlers.
  void ComboBox2Change();
  void RxSpinEdit1Change();
  // The tab control's change: reloads the first information page where it applies.
  void PageControl1Change();
  void PrefClick();
  void SufClick();

  void ShowLessonPage(controls::RichView* view, QLineEdit* title, const std::string& key);
  // The second half of ShowLessonPage, after the view was emptied and the file read.
  void showScannedPage(controls::RichView* view, QLineEdit* title, const std::string& key,
                       const PageScan& page);
  void ShowCorrelativePanel(const std::string& key);
  void setTitle(QLineEdit* title, const std::string& course);

  controls::ComboBox* ComboBox2;
  controls::SpinEdit* RxSpinEdit1;
  QLineEdit* titulo;
  controls::RichView* RichEdit1;
  CorrelativePanel* Panel8;

 private:
  controls::EventBoundary& boundary_;
  LessonState& state_;
};

}  // namespace lessons
