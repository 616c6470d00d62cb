// The vocabulary quiz on the real window.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls/die.h"
#include "controls/radio_group.h"
#include "controls/widgets.h"
#include "quiz/quiz_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

int answerRow(WindowFixture& f) {
  return f.form->state().quiz.AnswerPosition - 1;
}

void pick(WindowFixture& f, bool right) {
  auto* p = f.form->quiz();
  const int row = right ? answerRow(f) : (answerRow(f) + 1) % 5;
  p->RadioGroup2->button(row)->click();  // as the learner picks the row
}

}  // namespace

class QuizWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void aRoundAsksAndScores() {
    WindowFixture f;
    auto* p = f.form->quiz();
    f.form->show();
    const int face = p->RxDice1->face();
    QTest::mouseClick(p->RxDice1, Qt::LeftButton);
    QVERIFY(p->RxDice1->face() != face);
    QVERIFY(p->RadioGroup2->isEnabled());
    QCOMPARE(p->RadioGroup2->itemIndex(), -1);
    for (QLabel* r : p->reveals) QVERIFY(r->isHidden());
    QCOMPARE(f.form->state().quiz.RoundCount, 1);
    // The row at the answer position shows the translation of the question's line.
    const std::string question = controls::courseText(p->Label3);
    const std::string reveal = controls::courseText(p->reveals[answerRow(f)]);
    QVERIFY(reveal.size() >= question.size() &&
            reveal.compare(reveal.size() - question.size(), question.size(), question) == 0);
    pick(f, true);
    QVERIFY(!p->Panel11->isHidden());
    QVERIFY(p->Panel10->isHidden());
    QVERIFY(!p->RadioGroup2->isEnabled());
    for (QLabel* r : p->reveals) QVERIFY(!r->isHidden());
    QCOMPARE(p->RxLabel10->text(), QString("1"));
    QCOMPARE(p->RxLabel11->text(), QString("1"));
    QCOMPARE(p->Label129->text(),
             QLocale().decimalPoint() == "," ? QString("100,0") : QString("100.0"));
  }

  void twoRoundsOneRightAnswer() {
    WindowFixture f;
    auto* p = f.form->quiz();
    QTest::mouseClick(p->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(p->BitBtn1, Qt::LeftButton);
    pick(f, true);
    QCOMPARE(p->RxLabel10->text(), QString("1"));
    QCOMPARE(p->RxLabel11->text(), QString("2"));
    QVERIFY(p->Label129->text().startsWith("50"));
    QTest::mouseClick(p->BitBtn1, Qt::LeftButton);
    pick(f, false);
    QVERIFY(!p->Panel10->isHidden());
    QVERIFY(p->Panel11->isHidden());
    QCOMPARE(p->RxLabel11->text(), QString("3"));
    QVERIFY(p->Label129->text().startsWith("33"));
  }

  void resetWhileARoundIsOpen() {
    WindowFixture f;
    auto* p = f.form->quiz();
    QTest::mouseClick(p->BitBtn1, Qt::LeftButton);
    pick(f, false);
    const QString percentage = p->Label129->text();
    QTest::mouseClick(p->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(p->Button1, Qt::LeftButton);
    QCOMPARE(p->RxLabel10->text(), QString("0"));
    QCOMPARE(p->RxLabel11->text(), QString("0"));
    QCOMPARE(p->Label129->text(), percentage);  // kept until the next answer
    QVERIFY(p->RadioGroup2->isEnabled());       // the round stays open
    pick(f, true);
    QCOMPARE(p->RxLabel10->text(), QString("1"));
    QCOMPARE(p->RxLabel11->text(), QString("1"));
    QVERIFY(p->Label129->text().startsWith("100"));
  }

  void oneAnswerPerRound() {
    WindowFixture f;
    auto* p = f.form->quiz();
    QTest::mouseClick(p->BitBtn1, Qt::LeftButton);
    pick(f, true);
    pick(f, false);  // the group is disabled: nothing happens
    QCOMPARE(f.form->state().quiz.CorrectCount, 1);
    QVERIFY(p->Panel10->isHidden());
  }

  void missingDictionaryAfterTheRoll() {
    WindowFixture f;
    auto* p = f.form->quiz();
    std::remove("esppor.txt");
    const int face = p->RxDice1->face();
    QTest::mouseClick(p->BitBtn1, Qt::LeftButton);
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    QVERIFY(p->RxDice1->face() != face);
    QVERIFY(!p->RadioGroup2->isEnabled());
    QCOMPARE(f.form->state().quiz.RoundCount, 0);
  }
};

QTEST_MAIN(QuizWindowTest)
#include "quiz_window_test.moc"
