// The window on the course data as shipped, with the sums built into the program.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "app/main_window.h"
#include "app/shipped_sums.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/widgets.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "quiz/quiz_page.h"
#include "support/fake_platform.h"

class ShippedWindowTest : public QObject {
  Q_OBJECT

  testing_support::FakePlatform platform_;
  std::unique_ptr<app::TForm1> form_;

 private slots:
  void init() {
    std::filesystem::current_path(TAVOKO_DATA_DIR);
    platform_ = {};
    platform_.sums = app::shippedSums();
    form_ = std::make_unique<app::TForm1>(platform_);
    form_->create();
  }
  void cleanup() { form_.reset(); }

  void startsQuietlyOnTheInformationTab() {
    QVERIFY(platform_.shown.empty());
    QCOMPARE(platform_.endRequests, 0);
    QCOMPARE(form_->tabs->currentIndex(), 0);
    form_->tabs->setCurrentIndex(1);
    QVERIFY(form_->lessons()->lessonView->lineCount() > 10);
    QVERIFY(form_->lessons()->lessonTitle->text() != "TAVOKO");
  }

  void lessonSixShowsTheCorrelativePanelOnItsThreePages() {
    form_->tabs->setCurrentIndex(1);
    auto* page = form_->lessons();
    page->lessonSelector->setCurrentIndex(6);
    emit page->lessonSelector->activated(6);
    for (int p = 1; p <= 10; ++p) {
      page->pageSelector->stepUp();
      QCOMPARE(!page->correlativePanel->isHidden(), p == 3 || p == 5 || p == 10);
    }
    QVERIFY(platform_.shown.empty());
  }

  void everySetOfLessonOneLoads() {
    auto* page = form_->exercises();
    QCOMPARE(form_->state().exercises.ExerciseKey, std::string("*0101"));
    for (int s = 0; s < 10; ++s) {
      page->setSelector->setItemIndex(s);
      QVERIFY(!controls::courseText(page->setHeading).empty());
      QVERIFY(page->readingView->holdsText() || form_->state().exercises.DrillCount >= 2);
    }
    QVERIFY(platform_.shown.empty());
  }

  void aQuizRoundOnTheShippedDictionary() {
    auto* quiz = form_->quiz();
    for (int round = 0; round < 20; ++round) {
      quiz->newQuestionButton->click();
      QVERIFY(!controls::courseText(quiz->prompt).empty());  // every line is a real entry
      for (int r = 0; r < 5; ++r) QVERIFY(!controls::courseText(quiz->options[r]).empty());
      quiz->answerGroup->button(round % 5)->click();
      for (QLabel* l : quiz->reveals) {
        QVERIFY(!l->isHidden());
        QVERIFY(controls::courseText(l).size() > 3);
      }
    }
    QCOMPARE(form_->state().quiz.RoundCount, 20);
  }
};

QTEST_MAIN(ShippedWindowTest)
#include "shipped_window_test.moc"
