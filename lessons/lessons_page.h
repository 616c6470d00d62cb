#pragma once
// The "Lecionoj" tab: lesson and page selectors, the title field, the lesson text view,
// and the correlative panel that covers the view on three pages of lesson 6.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/reading_places.h"
#include "controls/spin_edit.h"
#include "correlative_panel.h"
#include "lesson_file.h"
#include "lesson_state.h"
#include "platform/event_boundary.h"

namespace lessons {

// Item data of a lesson selector entry whose every page was seen (which also shows a tick),
// and of one partly read: how many of its pages were seen, shown as "6/11" in the list.
inline constexpr int kPagesPerLesson = 11;
inline constexpr int kLessonDoneRole = Qt::UserRole + 1;
inline constexpr int kLessonPagesRole = Qt::UserRole + 2;

class LessonsPage : public QWidget {
  Q_OBJECT

 public:
  // What the create handler did to this page, recorded while the page may not exist yet.
  struct StartUp {
    bool pageSelectorReset = false;  // the page selector from 10 to 0
    std::string pageKey;             // the key that reset asked for
    std::optional<PageScan> page;    // what the reader found for it
    bool informationChosen = false;  // "Informoj" in the lesson selector
  };

  LessonsPage(QWidget* parent, platform::EventBoundary& boundary, LessonState& state);

  // Handlers.
  void onLessonChosen();
  void onPageChanged();
  // Tells a screen reader the page now shown: its title and number.
  void announcePage();
  // The tab control's change: reloads the first information page where it applies.
  void onTabChanged();
  void onPrefixChosen();
  void onSuffixChosen();

  void ShowLessonPage(controls::LineView* view, QLineEdit* title, const std::string& key);
  // The second half of ShowLessonPage, after the view was emptied and the file read.
  void showScannedPage(controls::LineView* view, QLineEdit* title, const std::string& key,
                       const PageScan& page);
  void ShowCorrelativePanel(const std::string& key);
  // Shows what the create handler left, as it would have shown it; runs no handler.
  void applyStartUp(const StartUp& startUp);
  void setTitle(QLineEdit* title, const std::string& course);

  // Chooses a lesson as the learner picks it from the list: its handler runs unless the
  // lesson is chosen already.
  void chooseLesson(int lesson);
  // The lesson first, then the page, as the learner would go there.
  void goTo(int lesson, int page);
  // The entry of the lesson selector chosen (-1 for none), and the page number shown.
  int chosenLesson() const { return lessonSelector->itemIndex(); }
  int shownPage() const { return pageSelector->value(); }
  // How far each lesson (1-12) was read, from its pages seen (of 11): a tick for a lesson
  // whose every page was seen, "6/11" beside one partly read, and the same in words for
  // screen readers.
  void showLessonProgress(const std::vector<int>& pagesSeen);
  // "Daŭrigu": whether there is a page to go back to, and what the button says of it.
  void showContinue(bool possible, const QString& hint);
  controls::ReadingPlaces readingPlaces() const { return {{lessonView}, {}}; }
  // The views whose text follows the window's text-size keys.
  std::vector<QWidget*> textViews() const {
    return {lessonTitle,
            lessonView,
            correlativePanel->prefixLabel(),
            correlativePanel->suffixLabel(),
            correlativePanel->wordLabel(),
            correlativePanel->meaningLabel()};
  }

  controls::ComboBox* lessonSelector;
  controls::SpinEdit* pageSelector;
  QLineEdit* lessonTitle;
  controls::LineView* lessonView;
  CorrelativePanel* correlativePanel;
  QPushButton* continueButton;

 signals:
  // A page the learner chose has been shown: after the lesson selector's or the page
  // selector's handler, never for the page shown on the way inside the former.
  void pageShown(const std::string& pageKey);
  void continueAsked();

 private:
  platform::EventBoundary& boundary_;
  LessonState& state_;
  bool choosingLesson_ = false;
  QIcon doneIcon_;
};

}  // namespace lessons
