#pragma once
// The "Vortaro" tab: search field, language choice, and the three result views.
#include <QLabel>
#include <QToolButton>

#include "controls/key_input.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "platform/event_boundary.h"

namespace dictionary {

class DictionaryPage : public QWidget {
 public:
  DictionaryPage(QWidget* parent, platform::EventBoundary& boundary,
                 const controls::KeyPressHandler& keyPress);

  void onSearch();
  // In Esperanto mode the field's x-system pairs become letters before a search.
  void convertSearchText();

  controls::KeyLineEdit* searchField;
  QToolButton* searchButton;
  controls::RadioGroup* languageGroup;
  controls::LineView* exactView;
  controls::LineView* occurrenceView;
  controls::LineView* portugueseView;
  QLabel* occurrenceCount;
  QLabel* portugueseCount;
  QWidget* spinButton;

 private:
  platform::EventBoundary& boundary_;
};

}  // namespace dictionary
