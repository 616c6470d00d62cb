// A long run of random learner actions on the shipped course data: after every action
// the rules that must always hold are checked against a small model of the run.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <map>
#include <random>

#include "app/main_window.h"
#include "app/shipped_sums.h"
#include "controls/combo_box.h"
#include "controls/die.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "controls/widgets.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/correlatives_page.h"
#include "lessons/lessons_page.h"
#include "platform/qt_text.h"
#include "quiz/quiz_page.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"
#include "typing/typing_page.h"

using testing_support::typeText;
using testing_support::u;

namespace {

// Seeds both the choice of actions and the platform's seed, so a failing run can be repeated. The
// standard distributions may draw differently in another standard library, so the sequence holds
// for one library only.
constexpr std::mt19937::result_type kSeed = 20240614;
constexpr int kActions = 10000;

// Plays the learner and keeps the model beside the window. An action first works out what must
// change, works the controls, and updates the model; check() then compares the two. Failed checks
// inside the helpers return only from the helper, and step() reports them to the caller.
class LearnerRun {
 public:
  LearnerRun(app::MainWindow& form, testing_support::FakePlatform& platform)
      : form_(form), platform_(platform), gen_(kSeed) {}

  // One action and the checks after it; false once a check failed.
  bool step() {
    // Both are set afresh for each action: an action that finds its control hidden leaves "idle
    // click" in place and is counted under that name.
    reloaded_ = false;
    last_ = "idle click";  // on a control that is hidden or disabled
    const int tab = form_.tabs->currentIndex();
    // Tab 0 has no action of its own, so the learner always leaves it; elsewhere about one action
    // in eight switches tabs.
    if (tab == 0 || chance(0.12)) {
      switchTab();
    } else {
      // Indexed by tab number. The first entry is an empty function that would throw if called,
      // but tab 0 has been dealt with above.
      const std::function<void()> tabs[] = {{},
                                            [this] { lessonsAction(); },
                                            [this] { exercisesAction(); },
                                            [this] { correlativesAction(); },
                                            [this] { dictionaryAction(); },
                                            [this] { quizAction(); },
                                            [this] { padAction(); }};
      tabs[tab]();
    }
    ++counts_[last_];
    check();
    // QVERIFY and QCOMPARE leave only the function they stand in, so the test's state has to be
    // asked here.
    return !QTest::currentTestFailed();
  }

  const std::string& last() const { return last_; }
  const std::map<std::string, int>& counts() const { return counts_; }

 private:
  // Gives 0 to n - 1, so n must be at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(gen_) < p; }

  // A few letters, Esperanto and Portuguese ones among them.
  QString randomText(int maxLength, bool deadKeys) {
    static const QString letters = u("abcdefghijklmnoprstuvzAEKOĉĝĥĵŝŭĈŜŬãéçõ ");
    QString s;
    // The length may be 0, so empty searches and empty typing occur too.
    const int n = pick(maxLength + 1);
    for (int i = 0; i < n; ++i) {
      // The accent key goes before its letter, about one letter in seven.
      if (deadKeys && chance(0.15)) s += chance(0.5) ? '^' : '~';
      s += letters[pick(static_cast<int>(letters.size()))];
    }
    return s;
  }

  void switchTab() {
    int to = pick(6);
    // Draws among the six other tabs by skipping the current one: on tab 2, draws 0 and 1 stay as
    // they are and 2 to 5 become 3 to 6.
    if (to >= form_.tabs->currentIndex()) ++to;
    auto* lessons = form_.lessons();
    // Read before the switch, from the selectors as they stand: with both at 0, the first
    // information page is expected to load again whichever tab is opened.
    reloaded_ = lessons->pageSelector->value() == 0 && lessons->lessonSelector->itemIndex() == 0;
    navigated_ = navigated_ || reloaded_;
    last_ = "switch tab";
    form_.tabs->setCurrentIndex(to);
  }

  void lessonsAction() {
    auto* p = form_.lessons();
    // From here on check() compares the page key with the lesson and page codes after every
    // action.
    navigated_ = true;
    // Out of ten: four choose a lesson, four step a page, one types a letter, and one uses the
    // correlative panel, or does nothing while that is hidden.
    const int a = pick(10);
    if (a < 4) {
      last_ = "choose lesson";
      const int i = pick(13);
      p->lessonSelector->chooseItem(i);
    } else if (a < 8) {
      last_ = "step page";
      switch (pick(4)) {
        case 0:
          p->pageSelector->stepUp();
          break;
        case 1:
          p->pageSelector->stepDown();
          break;
        case 2:
          QTest::keyClick(p->pageSelector, Qt::Key_Up);
          break;
        default:
          QTest::keyClick(p->pageSelector, Qt::Key_Down);
      }
    } else if (a < 9) {
      last_ = "type into lesson field";
      QTest::keyClicks(p->lessonSelector->lineEdit(), QString(QChar('a' + pick(26))));
    } else if (!p->correlativePanel->isHidden()) {
      last_ = "lesson correlative choice";
      auto* group =
          chance(0.5) ? p->correlativePanel->prefixGroup() : p->correlativePanel->suffixGroup();
      group->button(pick(group->count()))->click();
    }
  }

  void exercisesAction() {
    auto* p = form_.exercises();
    // Only a drill shows the next button. On a reading the last two branches are skipped and the
    // action stays an idle click.
    const bool drill = !p->nextButton->isHidden();
    const int a = pick(20);
    if (a < 4) {
      last_ = "choose exercise lesson";
      const int i = pick(12);
      p->lessonSelector->chooseItem(i);
    } else if (a < 6) {
      last_ = "type into exercise lesson field";
      // Decided before the key is typed, because typing changes the very state it depends on. With
      // set 1 already selected nothing changes and no message is due.
      if (p->setSelector->itemIndex() != 0) ++warnings_;  // set 1 again, with no lesson
      QTest::keyClicks(p->lessonSelector->lineEdit(), QString(QChar('a' + pick(26))));
    } else if (a < 12) {
      last_ = "choose set";
      const int s = pick(10);
      // Also decided before the click. A message is due only if the set really changes while no
      // lesson is chosen; clicking the selected set again gives none.
      if (s != p->setSelector->itemIndex() && p->lessonSelector->itemIndex() < 0) ++warnings_;
      p->setSelector->button(s)->click();
    } else if (a < 17 && drill) {
      last_ = "next question";
      p->nextButton->click();
      QVERIFY(!p->answerRevealed());
      const auto& st = form_.state().exercises;
      // The question sits at DrillPos and its answer one place after, so both must lie within the
      // count. Position 1 is allowed whatever the count, which covers a drill without items.
      QVERIFY2(st.DrillPos == 1 || st.DrillPos + 1 <= st.DrillCount, "stepped beyond the drill");
      QCOMPARE(p->questionField->text(), platform::toQt(st.item(st.DrillPos)));
      QCOMPARE(p->questionNumber->text(), QString::number(st.QuestionNumber));
    } else if (drill) {
      last_ = "reveal answer";
      p->answerButton->click();
      QVERIFY(p->answerRevealed());
    }
  }

  void correlativesAction() {
    last_ = "correlative choice";
    auto* group = form_.correlatives()->findChild<controls::RadioGroup*>(
        chance(0.5) ? "RadioGroup6" : "RadioGroup5");
    group->button(pick(group->count()))->click();
    QVERIFY(!controls::courseText(form_.correlatives()->findChild<QLabel*>("Label67")).empty());
  }

  void dictionaryAction() {
    auto* p = form_.dictionary();
    last_ = "search";
    if (chance(0.3)) p->languageGroup->button(pick(2))->click();
    if (chance(0.7)) {
      // Setting the text bypasses the key handling, so accent keys are used only in the typed
      // variant below.
      p->searchField->setText(randomText(4, false));
    } else {
      p->searchField->clear();
      typeText(p->searchField, randomText(4, true));
    }
    p->searchButton->click();
    if (p->languageGroup->itemIndex() == 1) {
      QVERIFY(p->portugueseView->holdsText());
      // The count may not pass 101, however many entries match. The views must hold text even when
      // nothing is found, as the not-found lines count as text.
      QVERIFY(p->portugueseCount->text().toInt() <= 101);
    } else {
      QVERIFY(p->exactView->holdsText() && p->occurrenceView->holdsText());
      QVERIFY(p->occurrenceCount->text().toInt() <= 101);
    }
  }

  void quizAction() {
    auto* p = form_.quiz();
    const int a = pick(20);
    if (a < 9) {
      last_ = "new round";
      if (chance(0.3))
        QTest::mouseClick(p->die, Qt::LeftButton);
      else
        p->newQuestionButton->click();
      // A new round may replace one still open, and it counts as a round all the same.
      roundOpen_ = true;
      ++rounds_;
    } else if (a < 18) {
      last_ = "answer";
      const int row = pick(5);
      p->answerGroup->button(row)->click();
      if (!roundOpen_) return;  // the group is disabled: nothing happens
      // Happens after a reset during an open round: with 3 rounds played the reset gives 0, and
      // the answer then counts as round 1, which keeps the correct answers from exceeding the
      // rounds.
      if (rounds_ == 0) rounds_ = 1;
      // The row counts from 0, AnswerPosition from 1.
      if (row + 1 == form_.state().quiz.AnswerPosition) ++correct_;
      roundOpen_ = false;
      QCOMPARE(p->rightCount->text(), QString::number(correct_));
      QCOMPARE(p->roundCount->text(), QString::number(rounds_));
    } else {
      last_ = "reset score";
      p->resetButton->click();
      // roundOpen_ is left alone: a reset clears the score but the open round can still be
      // answered.
      rounds_ = correct_ = 0;
    }
  }

  void padAction() {
    auto* p = form_.typing();
    const int a = pick(20);
    if (a < 12) {
      last_ = "type";
      typeText(p->pad, randomText(6, true));
      if (chance(0.2)) QTest::keyClick(p->pad, chance(0.5) ? Qt::Key_Return : Qt::Key_Backspace);
      // The model takes over what the pad shows, so this does not judge the typing itself; it lets
      // check() notice when some other action alters the pad.
      pad_ = p->pad->toPlainText();
    } else if (a < 16) {
      last_ = "Purigu";
      p->clearButton->click();
      QVERIFY(p->pad->toPlainText().isEmpty());
      pad_.clear();
    } else {
      last_ = "Kopiu";
      p->copyButton->click();
      // With an empty pad the clipboard is not compared.
      if (!pad_.isEmpty()) QCOMPARE(QGuiApplication::clipboard()->text(), p->clipboardText());
    }
  }

  // Runs after each action, whichever tab it was on, so a change that one page makes to another
  // page's state is caught too.
  void check() {
    const auto errors = platform_.errors();
    QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    const auto messages = platform_.messages();
    // Messages pile up over the whole run, so their number must equal the running total of
    // expected warnings.
    QCOMPARE(messages.size(), warnings_);
    for (const auto& m : messages)
      QCOMPARE(m, text::fromUtf8("Escolha primeiro a lição antes da seqüência de exercícios"));

    const auto& quiz = form_.state().quiz;
    QVERIFY(quiz.CorrectCount <= quiz.RoundCount);
    QCOMPARE(quiz.CorrectCount, correct_);
    QCOMPARE(quiz.RoundCount, rounds_);
    QCOMPARE(form_.quiz()->answerGroup->isEnabled(), roundOpen_);

    const auto& st = form_.state().lessons;
    if (reloaded_) {
      QCOMPARE(st.LessonCode, std::string("00"));
      QCOMPARE(st.PageKey, std::string("*I000"));
    }
    // The key is '*', the lesson code and the page code; lesson "00" is written "I0". With page
    // code "00" that gives "*I000", and lesson "01" gives "*0100". Before the first navigation the
    // key is not compared.
    if (navigated_)
      QCOMPARE(st.PageKey,
               "*" + (st.LessonCode == "00" ? std::string("I0") : st.LessonCode) + st.PageCode);

    QCOMPARE(form_.typing()->pad->toPlainText(), pad_);
  }

  app::MainWindow& form_;
  testing_support::FakePlatform& platform_;
  std::mt19937 gen_;
  std::string last_;
  std::map<std::string, int> counts_;
  // The model.
  bool roundOpen_ = false;
  int rounds_ = 0, correct_ = 0;
  // size_t like the size it is compared with, since QCOMPARE wants both sides of one type.
  size_t warnings_ = 0;
  bool navigated_ = false;  // the page key is kept from here on
  bool reloaded_ = false;   // this action reloaded the first information page
  QString pad_;
};

}  // namespace

class RandomLearnerActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void tenThousandRandomActions() {
    // The data files are looked up in the working directory, so this comes before the window is
    // made.
    std::filesystem::current_path(TAVOKO_DATA_DIR);
    // Declared before the window, so that it outlives it.
    const testing_support::TempDataHome dataHome;
    testing_support::FakePlatform platform;
    platform.seed = kSeed;
    platform.sums = app::shippedSums();
    app::MainWindow form(platform);
    form.create();
    // check() expects exactly warnings_ messages, starting from 0, so the run must begin with
    // none.
    QVERIFY(platform.shown.empty());

    qInfo("seed %u, %d actions", static_cast<unsigned>(kSeed), kActions);
    QElapsedTimer clock;
    clock.start();
    LearnerRun run(form, platform);
    // Stops at the first failure, naming the action's number, its kind and the seed to repeat it
    // with.
    for (int i = 0; i < kActions; ++i)
      QVERIFY2(run.step(), qPrintable(QString("action %1 (%2) of seed %3")
                                          .arg(i)
                                          .arg(QString::fromStdString(run.last()))
                                          .arg(kSeed)));
    QString counts;
    for (const auto& [name, n] : run.counts())
      counts += QString(" %1: %2,").arg(QString::fromStdString(name)).arg(n);
    qInfo("%d actions in %lld ms;%s", kActions, clock.elapsed(), qPrintable(counts));
  }
};

QTEST_MAIN(RandomLearnerActionsTest)
#include "random_learner_actions_test.moc"
