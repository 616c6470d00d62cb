// The learner's progress on the real window: where they stopped, what they have done,
// and the review of the words they missed.
#include <sqlite3.h>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/progress_view.h"
#include "controls/combo_box.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "controls/widgets.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "progress/damaged_page.h"
#include "progress/store_notices.h"
#include "quiz/quiz_page.h"
#include "support/scripted_random.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

// The window closed and opened again on the same folders.
void restart(WindowFixture& f) {
  f.form.reset();
  f.platform.shown.clear();
  f.form = std::make_unique<app::MainWindow>(f.platform);
  f.form->create();
  QApplication::processEvents();  // the idle check of the store
}

std::vector<std::string> lines(const lessons::LessonsPage* page) {
  return page->lessonView->lines();
}

// The draws of a normal round asking line `asked`, the other slots on lines whose
// translations differ from it (so nothing is drawn again), first slot 3: the answer
// stands in row 4.
const int kAnswerRow = 3;
std::vector<int> roundAsking(int asked, std::vector<int> others) {
  std::vector<int> draws{0, asked};
  draws.insert(draws.end(), others.begin(), others.end());
  draws.push_back(2);
  return draws;
}

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void continueShowsTheLastPageAfterARestart() {
    WindowFixture f;
    auto* button = f.find<QPushButton>("continueButton");
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->toolTip().isEmpty());
    f.form->lessons()->lessonSelector->chooseItem(3);
    f.form->lessons()->pageSelector->stepUp();
    for (int i = 0; i < 3; ++i) f.form->lessons()->pageSelector->stepUp();  // page 4
    const std::vector<std::string> shown = lines(f.form->lessons());
    const QString title = f.form->lessons()->lessonTitle->text();
    QVERIFY(!shown.empty());

    restart(f);
    QCOMPARE(f.form->tabs->currentIndex(), 0);  // still opens on "Informoj"
    auto* page = f.form->lessons();
    button = f.find<QPushButton>("continueButton");
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), u("Leciono 03, paĝo 4"));
    button->click();
    QCOMPARE(page->lessonSelector->itemIndex(), 3);
    QCOMPARE(page->lessonSelector->currentText(), QString("Leciono 03"));
    QCOMPARE(page->pageSelector->value(), 4);
    QCOMPARE(f.form->state().lessons.PageKey, std::string("*0304"));
    QCOMPARE(lines(page), shown);
    QCOMPARE(page->lessonTitle->text(), title);
    QVERIFY(f.platform.shown.empty());

    // The information pages are no lesson: from there it comes back to the same page.
    f.form->lessons()->lessonSelector->chooseItem(0);
    QCOMPARE(button->toolTip(), u("Leciono 03, paĝo 4"));
    button->click();
    QCOMPARE(f.form->state().lessons.PageKey, std::string("*0304"));
    QCOMPARE(lines(page), shown);
  }

  void marksShowWhatIsDoneWithoutChangingTheTexts() {
    WindowFixture f;
    auto* combo = f.form->lessons()->lessonSelector;
    combo->chooseItem(1);
    for (int p = 1; p <= 9; ++p) f.form->lessons()->pageSelector->stepUp();
    QVERIFY(!combo->itemData(1, lessons::kLessonDoneRole).toBool());  // page 10 not yet
    // How far, in the list and to a screen reader.
    QCOMPARE(combo->itemData(1, lessons::kLessonPagesRole).toInt(), 10);
    QCOMPARE(combo->itemData(1, Qt::AccessibleTextRole).toString(),
             u("Leciono 01, 10 el 11 paĝoj legitaj"));
    QVERIFY(!combo->itemData(2, lessons::kLessonPagesRole).isValid());
    f.form->lessons()->pageSelector->stepUp();
    QVERIFY(combo->itemData(1, lessons::kLessonDoneRole).toBool());
    QVERIFY(!combo->itemData(1, lessons::kLessonPagesRole).isValid());
    QCOMPARE(combo->itemData(1, Qt::AccessibleTextRole).toString(), u("Leciono 01, finita"));
    QVERIFY(!combo->itemIcon(1).isNull());
    QVERIFY(!combo->itemData(2, lessons::kLessonDoneRole).toBool());
    QCOMPARE(combo->itemText(1), QString("Leciono 01"));

    auto* ex = f.form->exercises();
    auto mark = [ex](int set) {
      return ex->setSelector->button(set)->property(exercises::kSetMarkProperty).toString();
    };
    QCOMPARE(mark(0), QString());         // built unseen: the learner saw nothing yet
    ex->setSelector->button(1)->click();  // set 2 of lesson 1: a reading
    QCOMPARE(mark(1), QString("opened"));
    ex->setSelector->button(0)->click();  // set 1: a drill of three questions
    QCOMPARE(mark(0), QString("opened"));
    for (int q = 0; q < 3; ++q) {
      ex->answerButton->click();
      ex->answerButton->click();  // twice: counted once
      if (q < 2) QCOMPARE(mark(0), QString("opened"));
      ex->nextButton->click();
    }
    QCOMPARE(mark(0), QString("done"));
    QCOMPARE(ex->setSelector->button(0)->text(), QString("1"));
    // Not by colour alone: a mark also changes the number's shape and says what it means.
    auto* done = ex->setSelector->button(0);
    auto* opened = ex->setSelector->button(1);
    auto* unseen = ex->setSelector->button(2);
    QVERIFY(done->font().underline() && done->font().overline());
    QVERIFY(opened->font().underline() && !opened->font().overline());
    QVERIFY(!unseen->font().underline());
    QVERIFY(done->toolTip().contains(u("Finita")));
    QVERIFY(opened->toolTip().contains(u("Malfermita")));
    QVERIFY(unseen->toolTip().isEmpty());
    // The marks follow the lesson chosen, and come back after a restart.
    ex->lessonSelector->chooseItem(1);
    QCOMPARE(mark(0), QString("opened"));  // set 1 of lesson 2 was loaded by the change
    restart(f);
    QVERIFY(f.form->lessons()->lessonSelector->itemData(1, lessons::kLessonDoneRole).toBool());
    auto* again = f.form->exercises();
    QCOMPARE(again->setSelector->button(0)->property(exercises::kSetMarkProperty).toString(),
             QString("done"));
  }

  void theSetShownWhenTheExercisesTabFirstOpensIsRecorded() {
    WindowFixture f;
    f.form->show();
    auto* ex = f.form->exercises();  // built while its tab is hidden, as when idle
    auto mark = [ex] {
      return ex->setSelector->button(0)->property(exercises::kSetMarkProperty).toString();
    };
    QCOMPARE(mark(), QString());
    QVERIFY(!f.form->progress().store()->setMarks()[0].opened);
    f.form->tabs->setCurrentIndex(2);
    QCOMPARE(mark(), QString("opened"));
    QVERIFY(f.form->progress().store()->setMarks()[0].opened);
    QCOMPARE(f.form->progress().store()->setMarks()[1].opened, false);
    restart(f);
    QCOMPARE(f.form->exercises()
                 ->setSelector->button(0)
                 ->property(exercises::kSetMarkProperty)
                 .toString(),
             QString("opened"));
    QVERIFY(f.platform.shown.empty());
  }

  void aReviewAsksAMissedWordAndARightAnswerLowersItsCount() {
    WindowFixture f;
    auto* quiz = f.form->quiz();
    auto* review = f.find<QPushButton>("reviewButton");
    QVERIFY(!review->isEnabled());
    const QString why = review->toolTip();
    QVERIFY(!why.isEmpty());

    std::vector<int> draws = roundAsking(3, {1, 4, 5, 6});         // ĉapelo, missed
    const std::vector<int> second = roundAsking(4, {1, 3, 5, 6});  // kato, right
    draws.insert(draws.end(), second.begin(), second.end());
    for (int d : {4, 5, 6, 1, 2}) draws.push_back(d);  // the review: slots 2..5, f
    quiz->setRandomSource(std::make_unique<ScriptedRandom>(draws));
    quiz->newQuestionButton->click();
    quiz->answerGroup->button((kAnswerRow + 1) % 5)->click();  // wrong
    quiz->newQuestionButton->click();
    quiz->answerGroup->button(kAnswerRow)->click();  // right
    QVERIFY(review->isEnabled());
    QCOMPARE(review->text(), u("Ripetu miajn erarojn (1)"));  // how many are left
    QCOMPARE(f.form->progress().store()->askedWord({text::fromUtf8("ĉapelo"), ""})->misses,
             int64_t(1));

    review->click();
    QCOMPARE(quiz->prompt->text(), u("ĉapelo"));
    QVERIFY(quiz->answerGroup->isEnabled());
    QCOMPARE(quiz->options[kAnswerRow]->text(), u("chapéu"));
    // A review round counts apart from the score line of "Nova Demando".
    QCOMPARE(f.form->state().quiz.RoundCount, 2);
    QVERIFY(quiz->reviewScore->isHidden());
    quiz->answerGroup->button(kAnswerRow)->click();
    QVERIFY(!quiz->rightSign->isHidden());
    QCOMPARE(quiz->rightCount->text(), QString("1"));
    QCOMPARE(quiz->roundCount->text(), QString("2"));
    QCOMPARE(f.form->progress().store()->askedWord({text::fromUtf8("ĉapelo"), ""})->misses,
             int64_t(0));
    QVERIFY(!review->isEnabled());
    QCOMPARE(review->text(), u("Ripetu miajn erarojn"));
    // The last mistake put right is told, and the hint no longer speaks of a first play.
    QVERIFY(review->toolTip() != why);
    QCOMPARE(review->toolTip(), u("Vi ripetis ĉiujn viajn erarojn: neniu restas."));
    QCOMPARE(quiz->reviewScore->text(),
             u("Ripeto: 1 el 1 ĝusta. Vi ripetis ĉiujn viajn erarojn: neniu restas."));
    QVERIFY(f.platform.shown.empty());
  }

  void aDamagedStoreIsMovedAsideAndTheLearnerToldOnce() {
    WindowFixture f("", false);
    const auto dir = f.dir.dataHome() / "tavoko";
    std::filesystem::create_directories(dir);
    {
      std::ofstream out(dir / "progreso.sqlite", std::ios::binary);
      out << std::string(5000, 'x');
    }
    f.form->create();
    f.form->buildAllPages();
    QApplication::processEvents();
    const auto* store = f.form->progress().store();
    QCOMPARE(f.platform.messages(),
             std::vector<std::string>{progress::damagedNotice(store->movedTo().string())});
    QVERIFY(store->saving());
    QVERIFY(std::filesystem::exists(store->movedTo()));
    QCOMPARE(f.form->tabs->currentIndex(), 0);
  }

  // Another program holds the store's lock for seconds: the answer waits for it, the window
  // does not, and the idle moment after the lock goes writes it.
  void anAnswerDuringAnotherProgramsLockIsWrittenWhenItGoes() {
    WindowFixture f;
    auto* quiz = f.form->quiz();
    quiz->setRandomSource(std::make_unique<ScriptedRandom>(roundAsking(3, {1, 4, 5, 6})));
    quiz->newQuestionButton->click();
    auto* store = f.form->progress().store();
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(store->file().c_str(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QElapsedTimer click;
    click.start();
    quiz->answerGroup->button((kAnswerRow + 1) % 5)->click();  // wrong: ĉapelo missed
    QVERIFY2(click.elapsed() < 250, qPrintable(QString::number(click.elapsed()) + " ms"));
    QVERIFY(!quiz->wrongSign->isHidden());  // the window answered at once
    QVERIFY(store->waiting() > 0);
    QTest::qWait(100);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QTRY_COMPARE_WITH_TIMEOUT(store->waiting(), size_t(0), 10000);
    QCOMPARE(store->askedWord({text::fromUtf8("ĉapelo"), ""})->misses, int64_t(1));
    QVERIFY(f.platform.shown.empty());  // written within moments: nothing to tell
  }

  // Damage that the opening does not read is found at the first idle moment.
  void aDamagedPageIsFoundOnceTheWindowIsIdle() {
    WindowFixture f("", false);
    const auto dir = f.dir.dataHome() / "tavoko";
    {
      progress::StoreServices services;
      services.directory = [dir] { return std::filesystem::path(dir); };
      progress::ProgressStore store(services);
      store.recordPageShown({3, 4});
      for (int i = 0; i < 1500; ++i)
        store.recordAnswer({"vorto" + std::to_string(i), ""}, false, false);
    }
    QVERIFY(progress_testing::damageALeafOf(dir / progress::kStoreFileName, "asked_word").page > 1);
    f.form->create();
    f.form->buildAllPages();
    const auto* store = f.form->progress().store();
    QCOMPARE(store->opened(), progress::Opened::Existing);
    QApplication::processEvents();
    QCOMPARE(store->opened(), progress::Opened::MovedAside);
    QCOMPARE(f.platform.messages().size(), size_t(1));
    QVERIFY(f.platform.messages()[0].find(store->movedTo().string()) != std::string::npos);
    // What could be read is kept: the place to continue from.
    auto* button = f.find<QPushButton>("continueButton");
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), u("Leciono 03, paĝo 4"));
  }

  void withoutProgressTheControlsStayDisabled() {
    TempWorkDir dir;
    FakePlatform platform;
    app::MainWindow form(platform, std::nullopt);
    form.create();
    form.buildAllPages();
    QVERIFY(!form.progress().store());
    QVERIFY(!form.findChild<QPushButton*>("continueButton")->isEnabled());
    QVERIFY(!form.findChild<QPushButton*>("reviewButton")->isEnabled());
    QVERIFY(std::filesystem::is_empty(dir.dataHome()));
  }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_view_test.moc"
