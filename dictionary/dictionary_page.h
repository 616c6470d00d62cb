#pragma once
// The "Vortaro" tab: search field, language choice, and the three result views.
#include <QLabel>
#include <QToolButton>
#include <string>
#include <vector>

#include "controls/key_input.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/reading_places.h"
#include "platform/event_boundary.h"

namespace dictionary {

class DictionaryPage : public QWidget {
 public:
  DictionaryPage(QWidget* parent, platform::EventBoundary& boundary,
                 const controls::KeyPressHandler& keyPress);

  void onSearch();
  // Tells a screen reader what the search found: the counts and each view's first line.
  void announceResults();
  // In Esperanto mode the field's x-system pairs become letters before a search.
  void convertSearchText();
  // An Esperanto head searched for as if the learner had typed it and pressed the button.
  void searchFor(const std::string& head);
  // The three result views, to be heard but not looked up again.
  controls::ReadingPlaces resultPlaces() const {
    return {{exactView, occurrenceView, portugueseView}, {}};
  }
  // The views whose text follows the window's text-size keys.
  std::vector<QWidget*> textViews() const { return {exactView, occurrenceView, portugueseView}; }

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
