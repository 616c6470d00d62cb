// Writes a PNG of the progress page on sample figures: progress_screenshot OUT.png
#include <QApplication>
#include <QScrollArea>

#include "overview/progress_window.h"

namespace {

// Stands in for the learner's data with fixed figures, so the picture does not depend on any saved
// progress; the other actions do nothing.
class SampleActions : public overview::ProgressActions {
 public:
  overview::ProgressFigures figures() override {
    overview::ProgressFigures f;
    f.lessons[0] = {11, 3, 3, 10};
    f.lessons[1] = {11, 2, 4, 7};
    f.lessons[2] = {6, 0, 3, 2};
    f.quizRounds = 140;
    f.quizRight = 109;
    f.reviewAnswers = 12;
    f.weeks = {{2026, 12, 14, 30, 19}, {2026, 12, 21, 50, 38}, {2026, 12, 28, 60, 52}};
    f.wordsToReview = 3;
    f.reviewWords = {{"hundo", 3}, {"ĉevalo", 2}, {"ŝranko", 1}};
    f.written = {14, 3, 2};
    overview::SpacedReview s;
    s.dueToday = 12;
    s.dueOnDay = {4, 7, 2, 0, 9, 3, 5};
    s.learned = 48;
    s.reviews = 230;
    s.retention = 0.91;
    f.spaced = s;
    return f;
  }
  std::string startOver() override { return {}; }
  std::string saveCopy(const std::string&) override { return {}; }
  std::string restoreCopy(const std::string&) override { return {}; }
  void setDailyNewCards(int) override {}
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Declared before the window, which is given a reference to it, and so destroyed after it.
  SampleActions actions;
  overview::ProgressWindow window(actions, nullptr);
  window.show();
  // Handles the events that showing the window queued before its picture is taken.
  QApplication::processEvents();
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("progress.png");
  // The window as it opens, and the whole of what it scrolls through.
  auto* scroll = window.findChild<QScrollArea*>();
  QString whole = out;
  whole.replace(".png", "-whole.png");
  // Grabbing the scrolled widget itself also draws what lies outside the visible area. The exit
  // code is 0 only when both pictures were saved.
  return window.grab().save(out) && scroll && scroll->widget()->grab().save(whole) ? 0 : 1;
}
