// The exercise tab on the real window, with a fixture exercise file.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "controls/announcer.h"
#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/widgets.h"
#include "exercises/exercises_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

// The three texts of one drill item. shown fills them by position, so the order of the fields must
// match it; the answer is read from the field even while it is hidden from the learner.
struct Drill {
  QString question, answer, number;
};

Drill shown(exercises::ExercisesPage* p) {
  return {p->questionField->text(), p->answerField->text(), p->questionNumber->text()};
}

// Setting the index from code does not make a combo box emit activated, which is kept for the
// user's own choice, so it is emitted here by hand.
void chooseLesson(exercises::ExercisesPage* p, int index) {
  p->lessonSelector->setCurrentIndex(index);
  emit p->lessonSelector->activated(index);
}

// One hidden control is enough for false. As isHidden is asked, the window itself need not be on
// screen.
bool drillVisible(exercises::ExercisesPage* p) {
  for (QWidget* w : p->drillControls())
    if (w->isHidden()) return false;
  return true;
}

}  // namespace

class ExercisesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Six items are three pairs of question and answer, so the fourth view is number 1 again. With
  // five, the last has no answer to go with it and is left out: two pairs, then back to 1.
  void drillSteppingWraps_data() {
    QTest::addColumn<int>("set");  // 0-based set index in lesson 1
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("6 items") << 0 << QStringList{"1", "2", "3", "1"}
                             << QStringList{"D1", "D2", "D3", "D1"};
    QTest::newRow("5 items") << 2 << QStringList{"1", "2", "1"} << QStringList{"q1", "q2", "q1"};
  }
  void drillSteppingWraps() {
    QFETCH(int, set);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, questions);
    WindowFixture f;
    auto* p = f.form->exercises();
    p->setSelector->setItemIndex(set);
    QVERIFY(drillVisible(p));
    QVERIFY(p->readingView->isHidden());
    for (int i = 0; i < numbers.size(); ++i) {
      if (i > 0) QTest::mouseClick(p->nextButton, Qt::LeftButton);
      QCOMPARE(shown(p).number, numbers[i]);
      QCOMPARE(shown(p).question, questions[i]);
    }
  }

  // Hidden from the eye and from a screen reader alike; revealed, it is announced.
  void answerStaysHiddenUntilRevealed() {
    WindowFixture f;
    auto* p = f.form->exercises();
    QCOMPARE(p->answerField->text(), QString("R1"));
    QVERIFY(!p->answerRevealed());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(p->answerField);
    // Joins two ways in which assistive software can read the field, its value and its text
    // interface, so a bare "|" means both are empty though the field itself holds "R1".
    auto told = [field] {
      QAccessibleTextInterface* t = field->textInterface();
      return field->text(QAccessible::Value) + "|" + t->text(0, t->characterCount());
    };
    QCOMPARE(told(), QString("|"));
    QTest::mouseClick(p->answerButton, Qt::LeftButton);
    QVERIFY(p->answerRevealed());
    QCOMPARE(told(), QString("R1|R1"));
    QCOMPARE(controls::announcerOf(f.form.get())->message(), QString("Respondo: R1"));
    QCOMPARE(p->answerField->palette().color(QPalette::Text), QColor(128, 0, 0));
    QTest::mouseClick(p->nextButton, Qt::LeftButton);
    QCOMPARE(p->answerField->text(), QString("R2"));
    QVERIFY(!p->answerRevealed());
    QCOMPARE(told(), QString("|"));
  }

  void readingBlockShowsItsLinesExactly() {
    WindowFixture f;
    auto* p = f.form->exercises();
    p->setSelector->setItemIndex(1);
    QVERIFY(!p->readingView->isHidden());
    QVERIFY(p->questionField->isHidden() && p->answerButton->isHidden() &&
            p->answerCaption->isHidden());
    QCOMPARE(p->readingView->lines(), (std::vector<std::string>{"  Unua linio", "", "Dua linio"}));
    QCOMPARE(controls::courseText(p->setHeading), std::string("Legado"));
    p->setSelector->setItemIndex(0);  // the previous set again
    QVERIFY(drillVisible(p));
    QCOMPARE(controls::courseText(p->setHeading), std::string("Drilo unu"));
  }

  void blocksOfOneKeyAllShowInFileOrder() {
    WindowFixture f;
    auto* p = f.form->exercises();
    writeFile("ekzerco.txt",
              course({"*0105", "*D", "T:first",   "a",  "b",           "c", "d", "e", "f", "@@",  //
                      "*0105", "*d", "T:small d", "x",  "@@",                                     //
                      "*0105", "*L", "T:reading", "r1", "@@ trailing",                            //
                      "*0105", "*L", "T:more",    "r2", "@@",                                     //
                      "*0105", "*D", "T:second",  "q",  "z",           "@@"}));
    // The fifth set of lesson 1 has the key "*0105", which all these blocks share. Titles and
    // drill items are taken over block by block, so the last ones stand, while the reading lines
    // add up.
    p->setSelector->setItemIndex(4);
    QCOMPARE(controls::courseText(p->setHeading), std::string("second"));
    QVERIFY(drillVisible(p));  // the last block decides
    QCOMPARE(p->readingView->lines(), (std::vector<std::string>{"r1", "r2"}));
    auto& st = f.form->state().exercises;
    QCOMPARE(st.DrillCount, 2);
    // Items count from 1: "q" and "z" replace the first two of "a" to "f", and the third is
    // untouched.
    QCOMPARE(st.item(3), std::string("c"));  // beyond the new count: the older items stay
    QCOMPARE(shown(p).question, QString("q"));
    // A count of 2 is one pair, so stepping on returns to number 1 and the leftover items are not
    // shown.
    QTest::mouseClick(p->nextButton, Qt::LeftButton);
    QCOMPARE(shown(p).number, QString("1"));
  }

  void moreThan24ItemsKeepTheFirst24() {
    WindowFixture f;
    auto* p = f.form->exercises();
    std::vector<std::string> lines = {"*0106", "*D", "T:long"};
    for (int i = 1; i <= 30; ++i) lines.push_back("i" + std::to_string(i));
    lines.emplace_back("@@");
    writeFile("ekzerco.txt", course(lines));
    p->setSelector->setItemIndex(5);
    QCOMPARE(f.form->state().exercises.DrillCount, 24);
    // Pair n holds items 2n - 1 and 2n, so eleven steps from pair 1 lead to pair 12, items 23 and
    // 24, the last ones kept.
    for (int i = 0; i < 11; ++i) QTest::mouseClick(p->nextButton, Qt::LeftButton);
    QCOMPARE(shown(p).question, QString("i23"));
    QCOMPARE(shown(p).answer, QString("i24"));
    QTest::mouseClick(p->nextButton, Qt::LeftButton);
    QCOMPARE(shown(p).number, QString("1"));
  }

  void keyNotFoundKeepsTitleAndControls() {
    WindowFixture f;
    auto* p = f.form->exercises();
    p->setSelector->setItemIndex(8);  // "*0109": not in the file
    QCOMPARE(controls::courseText(p->setHeading), std::string("Drilo unu"));
    QVERIFY(drillVisible(p));
    QCOMPARE(f.form->state().exercises.DrillPos, 0);
    // The failed search left the position at 0 and the old items in place, so one step lands on
    // the first of them.
    QTest::mouseClick(p->nextButton, Qt::LeftButton);
    QCOMPARE(shown(p).question, QString("D1"));  // position 1 as it stands
  }

  void changingTheLessonLoadsItsFirstSet() {
    WindowFixture f;
    auto* p = f.form->exercises();
    chooseLesson(p, 1);  // set 1 already chosen: set 1 of lesson 2 is loaded
    // The key is an asterisk, two digits of lesson and two of set, both counted from 1: lesson
    // index 1 with set index 0 gives "*0201".
    QCOMPARE(f.form->state().exercises.ExerciseKey, std::string("*0201"));
    QCOMPARE(shown(p).question, QString("x1"));
    p->setSelector->setItemIndex(3);
    chooseLesson(p, 0);
    QCOMPARE(p->setSelector->itemIndex(), 0);
    QCOMPARE(f.form->state().exercises.ExerciseKey, std::string("*0101"));
  }

  void noLessonChosenWarnsThenLooksUpLesson00() {
    WindowFixture f;
    auto* p = f.form->exercises();
    // Leaves set 1, so that the return to it below can be seen.
    p->setSelector->setItemIndex(2);
    QTest::keyClicks(p->lessonSelector->lineEdit(), "x");  // typing: no lesson, set 1 chosen
    QCOMPARE(p->setSelector->itemIndex(), 0);
    p->setSelector->setItemIndex(3);
    QCOMPARE(f.platform.messages(),
             (std::vector<std::string>{
                 c8("Escolha primeiro a lição antes da seqüência de exercícios"),
                 c8("Escolha primeiro a lição antes da seqüência de exercícios")}));
    // The warning does not stop the search: lesson 00 with set 4 is looked up and its reading
    // shown.
    QCOMPARE(f.form->state().exercises.ExerciseKey, std::string("*0004"));
    QCOMPARE(p->readingView->lines(), std::vector<std::string>{"teksto"});
  }

  void missingFileChangesNothing() {
    WindowFixture f;
    auto* p = f.form->exercises();
    // The first drill is already loaded, so taking the file away now makes only the next choice
    // fail; the old drill must stay whole.
    std::remove("ekzerco.txt");
    p->setSelector->setItemIndex(1);
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    QVERIFY(drillVisible(p));
    QCOMPARE(shown(p).question, QString("D1"));
    QCOMPARE(f.form->state().exercises.DrillCount, 6);
  }
};

QTEST_MAIN(ExercisesWindowTest)
#include "exercises_window_test.moc"
