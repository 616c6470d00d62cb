#pragma once
// The "Vortaro" tab: search field, language choice, and the three result views.
#include <QLabel>
#include <QToolButton>

#include "controls/event_boundary.h"
#include "controls/key_input.h"
#include "controls/radio_group.h"
#include "controls/rich_view.h"

namespace dictionary {

class DictionaryPage : public QWidget {
 public:
  DictionaryPage(QWidget* parent, controls::EventBoundary& boundary,
                 const controls::KeyPressHandler& keyPress);

  void RxSpeedButton1Click();

  controls::KeyLineEdit* Edit3;
  QToolButton* RxSpeedButton1;
  controls::RadioGroup* RadioGroup1;
  controls::RichView* RichEdit2;
  controls::RichView* RichEdit3;
  controls::RichView* RichEdit4;
  QLabel* RxLabel6;
  QLabel* RxLabel8;
  QWidget* RxSpinButton1;

 private:
  controls::EventBoundary& boundary_;
};

}  // namespace dictionary
