// The controls' rules: which changes run a handler, and which run nothing.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "controls/combo_box.h"
#include "controls/die.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "controls/widgets.h"
#include "platform/event_boundary.h"
#include "platform/qt_text.h"
#include "support/fake_platform.h"
#include "text/io_error.h"

class ControlsTest : public QObject {
  Q_OBJECT

  testing_support::FakePlatform platform_;
  platform::EventBoundary boundary_{platform_};

 private slots:
  void radioGroupRunsItsHandlerForEveryChange() {
    QWidget parent;
    controls::RadioGroup group(&parent, "G", {"a", "b", "c"});
    std::vector<int> seen;
    group.setOnClick(boundary_.handler([&] { seen.push_back(group.itemIndex()); }));
    QCOMPARE(group.itemIndex(), -1);
    group.setItemIndex(1);  // by the program
    group.setItemIndex(1);  // already selected: nothing
    parent.show();
    QTest::mouseClick(group.button(2), Qt::LeftButton);  // by the learner
    QTest::mouseClick(group.button(2), Qt::LeftButton);  // the selected item again
    QCOMPARE(seen, (std::vector<int>{1, 2}));
    QVERIFY(group.button(2)->isChecked());
    QVERIFY(!group.button(1)->isChecked());
    QTest::keyClick(group.button(2), Qt::Key_Up);  // the arrow keys move the selection
    QTest::keyClick(group.button(1), Qt::Key_Up);
    QTest::keyClick(group.button(0), Qt::Key_Up);  // at the first item: nothing
    QCOMPARE(seen, (std::vector<int>{1, 2, 1, 0}));
    group.clearSelection();  // a new quiz round: no handler
    QCOMPARE(seen.size(), size_t(4));
    group.selectItem(1);  // the first state's silent selection: no handler
    QCOMPARE(seen.size(), size_t(4));
    QCOMPARE(group.itemIndex(), 1);
    QVERIFY(group.button(1)->isChecked());
    group.clearSelection();
    QCOMPARE(group.itemIndex(), -1);
    QVERIFY(!group.button(2)->isChecked());
  }

  // What an assistive tool sees and does: radio items, one checked at most, and its toggle
  // and press actions choosing an item exactly as a click does.
  void radioGroupIsARadioGroupForAssistiveTools() {
    QWidget parent;
    controls::RadioGroup group(&parent, "G", {"a", "b", "c"});
    std::vector<int> seen;
    group.setOnClick(boundary_.handler([&] { seen.push_back(group.itemIndex()); }));
    parent.show();
    auto item = [&](int i) { return QAccessible::queryAccessibleInterface(group.button(i)); };
    auto act = [&](int i, const QString& action) { item(i)->actionInterface()->doAction(action); };
    auto checkedItems = [&] {
      std::vector<int> on;
      for (int i = 0; i < group.count(); ++i)
        if (item(i)->state().checked) on.push_back(i);
      return on;
    };
    for (int i = 0; i < group.count(); ++i) {
      QCOMPARE(item(i)->role(), QAccessible::RadioButton);
      QVERIFY(item(i)->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::toggleAction()));
    }
    QVERIFY(checkedItems().empty());
    const QString toggle = QAccessibleActionInterface::toggleAction();
    act(1, toggle);
    QCOMPARE(seen, std::vector<int>{1});
    QCOMPARE(checkedItems(), std::vector<int>{1});
    act(1, toggle);  // the selected item again: it stays selected, nothing runs
    QCOMPARE(seen, std::vector<int>{1});
    QCOMPARE(checkedItems(), std::vector<int>{1});
    act(2, toggle);
    QCOMPARE(checkedItems(), std::vector<int>{2});
    act(0, QAccessibleActionInterface::pressAction());  // a press is a (delayed) click
    QTRY_COMPARE(seen, (std::vector<int>{1, 2, 0}));
    QCOMPARE(checkedItems(), std::vector<int>{0});
    group.button(2)->setFocus();
    QTest::keyClick(group.button(2), Qt::Key_Space);
    QCOMPARE(seen, (std::vector<int>{1, 2, 0, 2}));
    QCOMPARE(checkedItems(), std::vector<int>{2});
    group.clearSelection();  // the program's quiet changes keep their rules
    QVERIFY(checkedItems().empty());
    group.selectItem(1);
    QCOMPARE(checkedItems(), std::vector<int>{1});
    QCOMPARE(seen.size(), size_t(4));
    group.setEnabled(false);  // a closed group offers no action
    QVERIFY(!item(0)->actionInterface()->actionNames().contains(toggle));
  }

  // A font used without fallbacks must itself hold every character course text can carry.
  void fontsWithoutFallbacksHoldEveryCourseCharacter() {
    using controls::FontFace;
    for (FontFace face :
         {FontFace::Window, FontFace::Course, FontFace::Exercise, FontFace::Heading})
      for (bool bold : {false, true}) {
        const QFont f = controls::font(face, 9, bold);
        if (!(f.styleStrategy() & QFont::NoFontMerging)) continue;
        const QFontMetrics metrics(f);
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
          const QString c = platform::toQt(std::string(1, static_cast<char>(byte)));
          if (c.at(0).category() == QChar::Other_Control) continue;  // no glyph of its own
          QVERIFY2(metrics.inFontUcs4(c.at(0).unicode()), qPrintable(f.family() + " " + c));
        }
      }
  }

  void spinEditReportsChangesOfTheShownNumberOnly() {
    QWidget parent;
    controls::SpinEdit spin(&parent, 0, 10, 10);
    std::vector<int> seen;
    spin.setOnChange(boundary_.handler([&] { seen.push_back(spin.value()); }));
    spin.setValue(10);  // the shown value: nothing
    spin.setValue(0);
    parent.show();
    QTest::keyClick(&spin, Qt::Key_Down);  // beyond the lower bound: nothing
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClicks(&spin, "7");  // typing does not change it
    spin.stepBy(1);
    QCOMPARE(seen, (std::vector<int>{0, 1, 2, 3}));
    QCOMPARE(spin.text(), QString("3"));
  }

  void spinEditUpButtonStepsEveryPageToTheTop() {
    QWidget parent;
    controls::SpinEdit spin(&parent, 0, 10, 0);
    int changes = 0;
    spin.setOnChange(boundary_.handler([&] { ++changes; }));
    for (int i = 0; i < 12; ++i) spin.stepUp();
    QCOMPARE(changes, 10);
    QCOMPARE(spin.value(), 10);
  }

  void comboBoxRunsItsHandlerOnlyForTheLearner() {
    QWidget parent;
    controls::ComboBox box(&parent, {"Informoj", "Leciono 01", "Leciono 02"}, "Informoj");
    std::vector<int> seen;
    box.setOnChange(boundary_.handler([&] { seen.push_back(box.itemIndex()); }));
    box.selectItem(0);  // by the program: nothing
    QCOMPARE(box.itemIndex(), 0);
    parent.show();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);  // the learner steps to the next entry
    QCOMPARE(seen, std::vector<int>{1});
    QTest::keyClicks(box.lineEdit(), "x");  // typing: no entry selected
    QCOMPARE(seen, (std::vector<int>{1, -1}));
    QCOMPARE(box.itemIndex(), -1);
  }

  void richViewKeepsItsColourAcrossClearing() {
    QWidget parent;
    controls::LineView view(&parent);
    QVERIFY(!view.holdsText());
    view.setTextColor(Qt::blue);
    view.appendLines({"a", "", "b"});
    QCOMPARE(view.lineCount(), 3);
    QCOMPARE(view.lines(), (std::vector<std::string>{"a", "", "b"}));
    QCOMPARE(view.lineColor(2), QColor(Qt::blue));
    view.clearLines();
    QVERIFY(!view.holdsText());
    view.appendLine("c");
    QCOMPARE(view.lineColor(0), QColor(Qt::blue));
  }

  void dieNeverRepeatsItsFace() {
    for (int current = 1; current <= 6; ++current) {
      std::vector<int> faces;
      faces.reserve(5);
      for (int draw = 0; draw < 5; ++draw) faces.push_back(controls::Die::nextFace(current, draw));
      std::sort(faces.begin(), faces.end());
      std::vector<int> others;
      for (int f = 1; f <= 6; ++f)
        if (f != current) others.push_back(f);
      QCOMPARE(faces, others);
    }
  }

  void boundaryReportsAtTheLevelThatFailed() {
    testing_support::FakePlatform platform;
    platform::EventBoundary boundary(platform);
    std::vector<std::string> steps;
    auto failing = [&] {
      boundary.run([&] { throw text::IoError("File not found"); });
      steps.emplace_back("outer goes on");
    };
    boundary.run(failing);
    QCOMPARE(steps, std::vector<std::string>{"outer goes on"});
    QCOMPARE(platform.errors(), std::vector<std::string>{"File not found"});
    // While the window is created a nested failure ends the outer handler instead.
    steps.clear();
    boundary.setCreating(true);
    boundary.run(failing);
    QVERIFY(steps.empty());
    QCOMPARE(platform.errors().size(), size_t(2));
  }

  // The ways the window wires a handler: a signal with arguments, a menu entry or shortcut,
  // and a run at the event loop's next turn. A data file failing in any of them is reported,
  // and the window goes on.
  void aFileFailingInAnyWiredHandlerReachesTheErrorReport() {
    testing_support::FakePlatform platform;
    platform::EventBoundary boundary(platform);
    QSpinBox spin;
    QAction action;
    std::vector<std::string> failed;
    auto fail = [&](const std::string& what) {
      failed.push_back(what);
      throw text::IoError("File access denied");
    };
    platform::connectHandler(&spin, &QSpinBox::valueChanged, boundary,
                             [&](int value) { fail("signal " + std::to_string(value)); });
    platform::connectHandler(&action, &QAction::triggered, boundary, [&] { fail("entry"); });
    platform::runLater(&spin, boundary, [&] { fail("later"); });
    spin.setValue(3);
    action.trigger();
    QApplication::processEvents();
    QCOMPARE(failed, (std::vector<std::string>{"signal 3", "entry", "later"}));
    QCOMPARE(platform.errors(), std::vector<std::string>(3, "File access denied"));
  }

  void aProgrammingErrorIsNotReportedAsAFileFailure() {
    testing_support::FakePlatform platform;
    platform::EventBoundary boundary(platform);
    const auto handler = boundary.handler([] { (void)std::string("ab").at(5); });
    bool escaped = false;
    try {
      handler();
    } catch (const std::out_of_range&) {
      escaped = true;
    }
    QVERIFY(escaped);
    QVERIFY(platform.shown.empty());
  }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
