// The vocabulary quiz on the real window.
#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls/announcer.h"
#include "controls/die.h"
#include "controls/radio_group.h"
#include "controls/widgets.h"
#include "quiz/quiz_page.h"
#include "support/scripted_random.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

// One round: die face draw 0, lines 1 3 4 5 6 (hundo ĉapelo kato iri vidi), first slot 3,
// so rows 1..5 show slots 3 4 5 1 2 and the answer stands in row 4.
const std::vector<int> kRound = {0, 1, 3, 4, 5, 6, 2};
// Counted from 0 like the buttons of the group, while AnswerPosition in the quiz state counts from
// 1 and is 4 here.
const int kAnswerRow = 3;

// A round uses up seven draws, so rounds must cover the questions a test will start. The script
// repeats, so they all ask "hundo" with the answer in the same row.
void script(WindowFixture& f, int rounds) {
  std::vector<int> draws;
  for (int i = 0; i < rounds; ++i) draws.insert(draws.end(), kRound.begin(), kRound.end());
  f.form->quiz()->setRandomSource(std::make_unique<ScriptedRandom>(draws));
}

void pick(WindowFixture& f, bool right) {
  auto* p = f.form->quiz();
  // A wrong pick takes the row after the answer, (3 + 1) % 5 = 4. The remainder would keep it
  // within the five rows if the answer stood in the last.
  const int row = right ? kAnswerRow : (kAnswerRow + 1) % 5;
  p->answerGroup->button(row)->click();  // as the learner picks the row
}

}  // namespace

// Qt Test runs the private slots as tests, and the one ending in _data supplies the rows for its
// namesake. Each test builds its own window, so scores start from zero.
class QuizWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void aRoundAsksAndScores() {
    WindowFixture f;
    script(f, 1);
    auto* p = f.form->quiz();
    f.form->show();
    const int face = p->die->face();
    QTest::mouseClick(p->die, Qt::LeftButton);
    QVERIFY(p->die->face() != face);
    QVERIFY(p->answerGroup->isEnabled());
    QCOMPARE(p->answerGroup->itemIndex(), -1);
    // isHidden asks about the label's own state. isVisible would also be false when a parent is
    // not shown, and several tests here never show the window.
    for (QLabel* r : p->reveals) QVERIFY(r->isHidden());
    QCOMPARE(f.form->state().quiz.RoundCount, 1);
    QCOMPARE(f.form->state().quiz.AnswerPosition, kAnswerRow + 1);
    QCOMPARE(controls::courseText(p->prompt), c8("hundo"));
    // Rows show slots 3 4 5 1 2 of the drawn words hundo, ĉapelo, kato, iri, vidi, which gives the
    // order kato, iri, vidi, hundo, ĉapelo here.
    const char* options[] = {"gato", "ir", "ver", "cão, cachorro", "chapéu"};
    const char* reveals[] = {"(s.) kato", "(v.i.) iri", "(v.t.) vidi", "(s.) hundo", "(s.) ĉapelo"};
    for (size_t r = 0; r < 5; ++r) {
      QCOMPARE(controls::courseText(p->options[r]), c8(options[r]));
      QCOMPARE(controls::courseText(p->reveals[r]), c8(reveals[r]));
    }
    pick(f, true);
    QVERIFY(!p->rightSign->isHidden());
    QVERIFY(p->wrongSign->isHidden());
    QVERIFY(!p->answerGroup->isEnabled());
    for (QLabel* r : p->reveals) QVERIFY(!r->isHidden());
    QCOMPARE(p->rightCount->text(), QString("1"));
    QCOMPARE(p->roundCount->text(), QString("1"));
    QCOMPARE(p->percentage->text(),
             QLocale().decimalPoint() == "," ? QString("100,0") : QString("100.0"));
  }

  // A round counts when it is asked, not when it is answered. The first is left open, so one right
  // answer gives 1 of 2, or 50 %, and the wrong one after it 1 of 3, or 33 %.
  void twoRoundsOneRightAnswer() {
    WindowFixture f;
    script(f, 3);
    auto* p = f.form->quiz();
    QTest::mouseClick(p->newQuestionButton, Qt::LeftButton);
    QTest::mouseClick(p->newQuestionButton, Qt::LeftButton);
    pick(f, true);
    QCOMPARE(p->rightCount->text(), QString("1"));
    QCOMPARE(p->roundCount->text(), QString("2"));
    // Comparing just the start keeps the check free of the decimal sign, which follows the locale.
    QVERIFY(p->percentage->text().startsWith("50"));
    QTest::mouseClick(p->newQuestionButton, Qt::LeftButton);
    pick(f, false);
    QVERIFY(!p->wrongSign->isHidden());
    QVERIFY(p->rightSign->isHidden());
    QCOMPARE(p->roundCount->text(), QString("3"));
    QVERIFY(p->percentage->text().startsWith("33"));
  }

  void resetWhileARoundIsOpen() {
    WindowFixture f;
    script(f, 2);
    auto* p = f.form->quiz();
    QTest::mouseClick(p->newQuestionButton, Qt::LeftButton);
    pick(f, false);
    const QString percentage = p->percentage->text();
    QTest::mouseClick(p->newQuestionButton, Qt::LeftButton);
    QTest::mouseClick(p->resetButton, Qt::LeftButton);
    QCOMPARE(p->rightCount->text(), QString("0"));
    QCOMPARE(p->roundCount->text(), QString("0"));
    QCOMPARE(p->percentage->text(), percentage);  // kept until the next answer
    QVERIFY(p->answerGroup->isEnabled());         // the round stays open
    pick(f, true);
    QCOMPARE(p->rightCount->text(), QString("1"));
    // The reset had set the round count to 0 with this round still open. Its answer counts the
    // round again, so the result is 1 of 1 and not a division by zero.
    QCOMPARE(p->roundCount->text(), QString("1"));
    QVERIFY(p->percentage->text().startsWith("100"));
  }

  void oneAnswerPerRound() {
    WindowFixture f;
    script(f, 1);
    auto* p = f.form->quiz();
    QTest::mouseClick(p->newQuestionButton, Qt::LeftButton);
    pick(f, true);
    // click() does nothing on a disabled button, so this pick goes the same way as a learner's
    // second click.
    pick(f, false);  // the group is disabled: nothing happens
    QCOMPARE(f.form->state().quiz.CorrectCount, 1);
    QVERIFY(p->wrongSign->isHidden());
  }

  // "1." to "5." stand level with their option rows, 48 px apart, before and after the
  // reveal, and the group stays clear of the prompt above it.
  void answerItemsStandLevelWithTheirRows() {
    WindowFixture f;
    script(f, 1);
    // The quiz must be the tab in front, or its widgets would not be visible and the isVisible
    // check below would fail.
    f.form->tabs->setCurrentIndex(5);
    f.form->show();
    auto* p = f.form->quiz();
    // The buttons and the option labels may have different parents, so their centres are mapped to
    // the page before they are compared.
    auto centre = [p](QWidget* w) { return w->mapTo(p, w->rect().center()).y(); };
    // The first pass measures the open round and answers it at its end, so the second measures the
    // same rows with the reveals showing.
    for (bool revealed : {false, true}) {
      if (!revealed) p->newQuestionButton->click();
      // Layout changes wait in the event queue; without this the positions read below could be the
      // old ones.
      QCoreApplication::processEvents();
      for (size_t r = 0; r < 5; ++r) {
        const int i = static_cast<int>(r);
        QRadioButton* item = p->answerGroup->button(i);
        QVERIFY2(std::abs(centre(item) - centre(p->options[r])) <= 1, qPrintable(item->text()));
        if (i > 0) QCOMPARE(centre(item) - centre(p->answerGroup->button(i - 1)), 48);
        QCOMPARE(p->reveals[r]->isVisible(), revealed);
      }
      QVERIFY(p->answerGroup->geometry().top() >= p->prompt->geometry().bottom());
      if (!revealed) pick(f, true);
    }
  }

  // By keyboard: Tab enters the group at "1.", the arrows (with or without Ctrl or Shift)
  // only move, and Space, Return or a number answers.
  void keysMoveWithoutAnsweringAndAnswerOnPurpose_data() {
    // The arrow keys leave the focus on row 2, so Space, Return and Enter answer there. A digit
    // picks its own row, one less than the digit, and of all these only "4" is right.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");  // the row answered
    QTest::newRow("Space") << int(Qt::Key_Space) << 2;
    QTest::newRow("Return") << int(Qt::Key_Return) << 2;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 2;
    QTest::newRow("4") << int(Qt::Key_4) << 3;
    QTest::newRow("1") << int(Qt::Key_1) << 0;
  }
  void keysMoveWithoutAnsweringAndAnswerOnPurpose() {
    QFETCH(int, key);
    QFETCH(int, row);
    WindowFixture f;
    script(f, 1);
    auto* p = f.form->quiz();
    f.form->tabs->setCurrentIndex(5);
    f.form->show();
    // Focus and key events need an active window, so the test waits for it before it asks for the
    // focus widget.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    p->answerGroup->button(4)->setFocus();  // where a learner left it last round
    p->newQuestionButton->setFocus();
    QTest::keyClick(p->newQuestionButton, Qt::Key_Space);
    QTest::keyClick(p->newQuestionButton, Qt::Key_Tab);  // the question's speaker
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p->answerGroup->button(0));
    // From row 0 the moves lead to 1, 2, 3, 2, 1 and 2. Both directions and both modifiers are
    // covered, and the end differs from the start.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> moves[] = {
        {Qt::Key_Down, Qt::NoModifier},      {Qt::Key_Down, Qt::ControlModifier},
        {Qt::Key_Right, Qt::ShiftModifier},  {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Down, Qt::ShiftModifier}};
    // The focus widget is asked for again at every key, because each move hands the focus to
    // another button.
    for (auto [k, m] : moves) QTest::keyClick(QApplication::focusWidget(), k, m);
    QCOMPARE(QApplication::focusWidget(), p->answerGroup->button(2));
    QCOMPARE(p->answerGroup->itemIndex(), -1);
    QVERIFY(p->rightSign->isHidden() && p->wrongSign->isHidden());
    if (key >= Qt::Key_1 && key <= Qt::Key_5)
      p->die->setFocus();  // a number answers from anywhere on the page
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(p->answerGroup->itemIndex(), row);
    QCOMPARE(p->rightSign->isHidden(), row != kAnswerRow);
    QVERIFY(!p->answerGroup->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);  // answered: nothing more
    QCOMPARE(p->answerGroup->itemIndex(), row);
    QCOMPARE(f.form->state().quiz.RoundCount, 1);
  }

  // A screen reader hears each answer by its number and option, tied to the option's
  // label, and is told the new question and the result.
  void answersAreNamedAndTheRoundIsAnnounced() {
    WindowFixture f;
    script(f, 1);
    auto* p = f.form->quiz();
    p->newQuestionButton->click();
    auto* notice = controls::announcerOf(f.form.get());
    QVERIFY(notice);
    QCOMPARE(notice->message(), QString("hundo"));
    const char* names[] = {"1. gato", "2. ir", "3. ver", "4. cão, cachorro", "5. chapéu"};
    for (int r = 0; r < 5; ++r) {
      QRadioButton* item = p->answerGroup->button(r);
      QCOMPARE(item->text(), QString("%1.").arg(r + 1));  // what the eye sees stays
      // The visible text stays "1.", so the option reaches a screen reader through the accessible
      // name alone.
      QCOMPARE(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name),
               QString::fromUtf8(names[r]));
      QCOMPARE(p->options[static_cast<size_t>(r)]->buddy(), item);
      // The buddy set on the label should also appear as a Label relation on the button. Each
      // relation pairs an interface with its kind, so the search compares the object behind the
      // first part.
      const auto labels =
          QAccessible::queryAccessibleInterface(item)->relations(QAccessible::Label);
      QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const auto& l) {
        return l.first->object() == p->options[static_cast<size_t>(r)];
      }));
    }
    pick(f, false);
    // One wrong answer in one round gives 0 en 1, and the percentage takes the decimal sign of the
    // locale.
    QCOMPARE(notice->message(), QString::fromUtf8("Ne ĝuste! Jen viaj rezultoj 0 en 1 (0") +
                                    QLocale().decimalPoint() + "0 %)");
  }

  void missingDictionaryAfterTheRoll() {
    WindowFixture f;
    auto* p = f.form->quiz();
    // The file goes after the window is built, so it is the new question that fails to find it.
    std::remove("esppor.txt");
    const int face = p->die->face();
    QTest::mouseClick(p->newQuestionButton, Qt::LeftButton);
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    // The die rolls before the dictionary is read, so its face has changed even though no question
    // came. The round is not counted and the answers stay disabled.
    QVERIFY(p->die->face() != face);
    QVERIFY(!p->answerGroup->isEnabled());
    QCOMPARE(f.form->state().quiz.RoundCount, 0);
  }
};

// The macro supplies a main that creates the application the widgets need. The moc include below
// it is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(QuizWindowTest)
#include "quiz_window_test.moc"
