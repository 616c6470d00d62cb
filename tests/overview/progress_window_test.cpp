// The progress page on known figures: what it shows and what its buttons ask for.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "overview/progress_window.h"

namespace {

using namespace overview;

// Keeps each change the page asks for as a line of text, in order. Reading the figures is not
// recorded, so an empty list means that nothing was changed, however often the page was refreshed.
class RecordingActions : public ProgressActions {
 public:
  ProgressFigures given;
  std::vector<std::string> calls;
  ProgressFigures figures() override { return given; }
  std::string startOver() override {
    calls.emplace_back("startOver");
    // Emptying the figures lets the test see whether the page reads them again afterwards.
    given = ProgressFigures{};
    return "Começou de novo.";
  }
  std::string saveCopy(const std::string& path) override {
    calls.push_back("save " + path);
    return "Cópia salva.";
  }
  std::string restoreCopy(const std::string& path) override {
    calls.push_back("restore " + path);
    return "";
  }
  void setDailyNewCards(int cards) override { calls.push_back("new " + std::to_string(cards)); }
};

// Answers at once in place of real dialogs, which would wait for a user. Both file questions give
// the same name, and an empty one stands for a cancelled dialog.
class ScriptedDialogs : public ProgressDialogs {
 public:
  bool answer = true;
  QString file = "/tmp/kopio.sqlite";
  QStringList asked, told;
  bool confirm(QWidget*, const QString& question) override {
    asked << question;
    return answer;
  }
  QString saveFileName(QWidget*, const QString&) override { return file; }
  QString openFileName(QWidget*) override { return file; }
  void tell(QWidget*, const QString& message) override { told << message; }
};

// lessons[0] is Leciono 1. Lessons from the third on keep their defaults, which the table test
// relies on for its dash. The weeks run from older to newer, and the week summary is expected to
// speak of the last one.
ProgressFigures known() {
  ProgressFigures f;
  f.lessons[0] = {11, 3, 3, 10};
  f.lessons[1] = {6, 0, 4, 2};
  f.quizRounds = 40;
  f.quizRight = 30;
  f.weeks = {{2026, 12, 21, 20, 10}, {2026, 12, 28, 20, 20}};
  f.wordsToReview = 2;
  f.reviewWords = {{"hundo", 3}, {"ĉevalo", 1}};
  f.written = {5, 1, 2};
  SpacedReview s;
  s.dueToday = 7;
  s.dueOnDay = {1, 2, 3, 0, 0, 0, 4};
  s.learned = 25;
  s.reviews = 50;
  s.retention = 0.88;
  s.dailyNewCards = 10;
  f.spaced = s;
  return f;
}

// The page shown on figures of its own, with the learner's answers scripted.
struct ShownPage {
  // The window works with the two objects above it, so they are declared first: they are then
  // built before it and destroyed after it.
  RecordingActions actions;
  ScriptedDialogs dialogs;
  ProgressWindow window;
  explicit ShownPage(ProgressFigures given) : window(actions, &dialogs) {
    // The figures are set after the window is built but before it is shown, so the page has to
    // read them no earlier than show().
    actions.given = std::move(given);
    window.show();
  }
};

class ProgressWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheFiguresItWasGiven() {
    ShownPage page(known());
    auto& [actions, dialogs, window] = page;
    QCOMPARE(window.lessonTable->item(0, 0)->text(), QString("11/11"));
    QCOMPARE(window.lessonTable->item(1, 0)->text(), QString("6/11"));
    QCOMPARE(window.lessonTable->item(1, 1)->text(), QString("0/4"));
    QCOMPARE(window.lessonTable->item(2, 1)->text(), QString("–"));  // no drills known
    QCOMPARE(window.lessonTable->item(1, 2)->text(), QString("2/10"));
    // The cell shows only 6/11, while its accessible text carries the whole sentence for the
    // lesson, drills and series included.
    QCOMPARE(window.lessonTable->item(1, 0)->data(Qt::AccessibleTextRole).toString(),
             QString("Leciono 2: 6 el 11 paĝoj legitaj, 0 el 4 ekzercoj finitaj, 2 el 10 serioj "
                     "malfermitaj."));
    QCOMPARE(window.quizSummary->text(),
             QString("Vortara Ludo: 40 rondoj, 30 ĝustaj respondoj (75 %)."));
    QVERIFY(window.weekSummary->text().contains("Semajno de la 28-a de decembro 2026: 20 el 20"));
    QCOMPARE(window.dueSummary->text(),
             QString("Ripetendaj hodiaŭ: 7. En la venontaj 7 tagoj: 1, 2, 3, 0, 0, 0, 4."));
    QCOMPARE(window.learnedSummary->text(),
             QString("Lernitaj vortoj: 25. Memorita: 88 % el 50 ripetoj."));
    QCOMPARE(window.reviewList->count(), 2);
    QCOMPARE(window.reviewList->item(1)->text(), QString("ĉevalo (1×)"));
    QCOMPARE(window.dailyNewCards->value(), 10);
    // Each chart says in words what it draws.
    const auto charts = window.findChildren<QWidget*>();
    // Charts are found by class name, so no chart header is needed here. Counting them matters: if
    // none were found, the loop would check nothing and still pass.
    int described = 0;
    for (auto* w : charts)
      if (w->inherits("QChartView")) {
        QVERIFY2(!w->accessibleDescription().isEmpty(), qPrintable(w->accessibleName()));
        ++described;
      }
    QCOMPARE(described, 3);
    // Without a schedule the review box goes; the page still shows the rest.
    actions.given.spaced.reset();
    // The page holds what it last read, so the change to the figures shows only after a refresh.
    // isVisibleTo asks about the label relative to the window, whatever the state of the window
    // itself.
    window.refresh();
    QVERIFY(!window.dueSummary->isVisibleTo(&window));
  }

  // Follows one page through a refusal, a consent, a save and a cancelled restore. The list of
  // calls grows along the way, so the order of the steps matters.
  void buttonsAskFirstAndTellAfter() {
    ShownPage page(known());
    auto& [actions, dialogs, window] = page;
    dialogs.answer = false;
    QTest::mouseClick(window.startOverButton, Qt::LeftButton);
    QVERIFY(actions.calls.empty());  // refused: nothing happens
    dialogs.answer = true;
    QTest::mouseClick(window.startOverButton, Qt::LeftButton);
    QCOMPARE(actions.calls.back(), std::string("startOver"));
    QCOMPARE(window.lessonTable->item(0, 0)->text(), QString("0/11"));  // shown anew
    QCOMPARE(dialogs.told.back(), QString("Começou de novo."));
    QTest::mouseClick(window.saveCopyButton, Qt::LeftButton);
    QCOMPARE(actions.calls.back(), std::string("save /tmp/kopio.sqlite"));
    // The answer to questions is still yes, so only the empty file name can stop the restore. The
    // last call recorded is then still the save.
    dialogs.file.clear();  // cancelled
    QTest::mouseClick(window.restoreButton, Qt::LeftButton);
    QCOMPARE(actions.calls.back(), std::string("save /tmp/kopio.sqlite"));
  }

  void theDailyNumberOfNewCardsIsKept() {
    ShownPage page(known());
    auto& [actions, dialogs, window] = page;
    // Filling the box with the stored 10 must not count as a change by the learner, or opening the
    // page would already write a setting.
    QVERIFY(actions.calls.empty());  // showing the stored value changes nothing
    window.dailyNewCards->setFocus();
    // One step up from 10 gives 11, and the new value is passed on without a further button.
    QTest::keyClick(window.dailyNewCards, Qt::Key_Up);
    QCOMPARE(actions.calls.back(), std::string("new 11"));
  }

  // With saving off, starting over and restoring are disabled, not merely refused after a click.
  void nothingToChangeInARunThatKeepsNothing() {
    ProgressFigures keepsNothing;
    keepsNothing.saving = false;
    ShownPage page(keepsNothing);
    auto& window = page.window;
    QVERIFY(!window.startOverButton->isEnabled());
    QVERIFY(!window.restoreButton->isEnabled());
  }

  void escCloses() {
    ShownPage page({});
    auto& window = page.window;
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }
};

}  // namespace

// Widgets need a QApplication, which this macro creates; the guiless variant would not do.
QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
