// "Mia progreso" on the real window and a real store: the module loads when first asked
// for, by the button or Ctrl+P, and the page shows what the learner did.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "app/info_page.h"
#include "app/progress_page.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "overview/progress_actions.h"
#include "progress/drill_grades.h"
#include "progress/review_store.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

class ScriptedDialogs : public overview::ProgressDialogs {
 public:
  QString file;
  QStringList told;
  bool confirm(QWidget*, const QString&) override { return true; }
  QString saveFileName(QWidget*, const QString&) override { return file; }
  QString openFileName(QWidget*) override { return file; }
  void tell(QWidget*, const QString& message) override { told << message; }
};

QWidget* openedPage(app::MainWindow& form) {
  QWidget* page = nullptr;
  const bool shown = QTest::qWaitFor([&] {
    page = form.progressPage().window();
    return page && page->isVisible();
  });
  return shown ? page : nullptr;
}

}  // namespace

class ProgressPageTest : public QObject {
  Q_OBJECT

 private slots:
  void ctrlPOpensThePageWithWhatTheLearnerDid() {
    WindowFixture f;
    f.form->progressPage().setModuleDir(TAVOKO_PROGRESS_MODULE_DIR);
    f.form->show();
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    auto* lessons = f.form->lessons();
    lessons->lessonSelector->chooseItem(1);  // lesson 1, page 0
    for (int p = 1; p <= 5; ++p) lessons->pageSelector->stepUp();
    auto* ex = f.form->exercises();
    ex->setSelector->button(1)->click();  // a reading of lesson 1
    ex->setSelector->button(0)->click();  // its drill of three questions
    for (int q = 0; q < 3; ++q) {
      ex->answerButton->click();
      ex->nextButton->click();
    }
    // The quiz, as its rounds record it: three rounds, two right, one word missed.
    progress::ProgressStore& store = *f.form->progress().store();
    for (const bool right : {true, false, true}) {
      store.recordRoundStarted();
      store.recordAnswer({c8(right ? "kato" : "ĉapelo"), ""}, right, false);
    }
    progress::recordDrillGrade(store, "*0101", "D1", progress::DrillGrade::Near,
                               f.form->progress().now());
    QVERIFY(!f.form->progressPage().window());  // nothing loaded before it is asked for
    QTest::keyClick(f.form.get(), Qt::Key_P, Qt::ControlModifier);
    QWidget* page = openedPage(*f.form);
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QString("Mia progreso"));
    auto* table = page->findChild<QTableWidget*>("lessonTable");
    QVERIFY(table);
    QCOMPARE(table->item(0, 0)->text(), QString("6/11"));  // pages 0 to 5
    QCOMPARE(table->item(0, 1)->text(), QString("1/2"));   // the fixture's lesson 1 has two drills
    QCOMPARE(table->item(0, 2)->text(), QString("2/10"));
    QCOMPARE(table->item(1, 1)->text(), QString("0/1"));
    QCOMPARE(table->item(2, 1)->text(), QString("–"));
    auto text = [page](const char* name) { return page->findChild<QLabel*>(name)->text(); };
    QCOMPARE(text("quizSummary"), u("Vortara Ludo: 3 rondoj, 2 ĝustaj respondoj (67 %)."));
    QVERIFY(text("weekSummary").endsWith(u(": 2 el 3 ĝustaj (67 %).")));
    QCOMPARE(text("reviewSummary"), u("Restas 1 vorto por ripeti."));
    QCOMPARE(
        text("writtenSummary"),
        u("Ekzercaj demandoj laŭ via lasta respondo: 0 ĝustaj, 1 preskaŭ ĝustaj, 0 ne ĝustaj."));
    // The daily number of new review words is the store's.
    auto* newCards = page->findChild<QSpinBox*>("dailyNewCards");
    QCOMPARE(newCards->value(), progress::kDefaultNewCardsPerDay);
    newCards->setValue(4);
    QCOMPARE(progress::newCardsPerDay(store), 4);
    QVERIFY(f.platform.shown.empty());

    // Opened again from "Informoj": the same page, shown anew with what happened since.
    page->close();
    lessons->pageSelector->stepUp();
    f.form->info->progressButton->click();
    QCOMPARE(openedPage(*f.form), page);
    QCOMPARE(table->item(0, 0)->text(), QString("7/11"));
  }

  // "Komencu denove" moves the progress aside, a copy saved then taken back brings it back,
  // and the tabs' marks follow each time.
  void startOverSaveAndRestore() {
    WindowFixture f;
    ScriptedDialogs dialogs;
    dialogs.file = QString::fromStdString((f.dir.path() / "kopio.sqlite").string());
    f.form->progressPage().setModuleDir(TAVOKO_PROGRESS_MODULE_DIR);
    f.form->progressPage().setDialogs(&dialogs);
    auto* lessons = f.form->lessons();
    lessons->lessonSelector->chooseItem(1);
    for (int p = 1; p <= 10; ++p) lessons->pageSelector->stepUp();  // every page of lesson 1
    QVERIFY(lessons->lessonSelector->itemData(1, lessons::kLessonDoneRole).toBool());
    f.form->info->progressButton->click();
    QWidget* page = openedPage(*f.form);
    QVERIFY(page);
    auto* table = page->findChild<QTableWidget*>("lessonTable");
    auto click = [page](const char* name) { page->findChild<QPushButton*>(name)->click(); };

    click("saveCopyButton");
    QVERIFY(std::filesystem::exists(dialogs.file.toStdString()));
    click("startOverButton");
    QCOMPARE(table->item(0, 0)->text(), QString("0/11"));
    QVERIFY(!lessons->lessonSelector->itemData(1, lessons::kLessonDoneRole).toBool());
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(f.dir.dataHome() / "tavoko"))
      aside += e.path().filename().string().starts_with("progreso-") ? 1 : 0;
    QCOMPARE(aside, 1);  // kept, never deleted

    click("restoreButton");
    QCOMPARE(table->item(0, 0)->text(), QString("11/11"));
    QVERIFY(lessons->lessonSelector->itemData(1, lessons::kLessonDoneRole).toBool());
    QCOMPARE(dialogs.told.size(), 3);  // each said what it did
    QVERIFY(f.platform.shown.empty());
  }

  void aMissingModuleIsToldAtEachRequest() {
    WindowFixture f;
    f.form->progressPage().setModuleDir(
        QString::fromStdString(f.dir.path().string()));  // no module there
    f.form->info->progressButton->click();
    QTRY_COMPARE(f.platform.shown.size(), size_t{1});
    QVERIFY(f.platform.shown[0].text.find("Mia progreso") != std::string::npos);
    QVERIFY(!f.form->progressPage().window());
    f.form->info->progressButton->click();
    QCOMPARE(f.platform.shown.size(), size_t{2});
  }
};

QTEST_MAIN(ProgressPageTest)
#include "progress_page_test.moc"
