// The spaced review on the quiz tab of the real window: "Ripeto (N)", its rounds in both
// directions, the daily number of new words, and "Vortoj de la lecionoj".
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/progress_page.h"
#include "app/progress_view.h"
#include "controls/combo_box.h"
#include "controls/radio_group.h"
#include "exercises/drill_answer.h"
#include "exercises/exercises_page.h"
#include "platform/qt_text.h"
#include "progress/review_store.h"
#include "quiz/quiz_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

const int64_t kDay = 86400;

// Lesson 1 teaches six words on its vocabulary page and one in a reading glossary; lesson 2
// one more.
const std::vector<std::string> kLessons = {
    "*0100",
    "-x-Leciono unu",
    "Unua paĝo",
    "@",
    "*0110",
    "-x-Vortoj",
    "  hundo — cão",
    "  kato — gato",
    "  domo — casa",
    "  libro — livro",
    "  akvo — água",
    "  floro — flor",
    "@",
    "*0200",
    "-x-Leciono du",
    "Dua",
    "@",
    "*0210",
    "-x-Vortoj",
    "  urbo — cidade",
    "@",
};
const std::vector<std::string> kExercises = {
    "*0101", "*D", "T:Plural", "Plural: hundo",   "hundoj",           "@@",
    "*0102", "*L", "T:Legado", "La knabo legas.", "  knabo — menino", "@@",
};
const std::vector<std::string> kFirstLesson = {"hundo", "kato",  "domo", "libro",
                                               "akvo",  "floro", "knabo"};

struct ReviewFixture {
  WindowFixture f{"", false};
  int64_t clock = 1'900'000'000;  // a Thursday, mid-morning UTC
  quiz::QuizPage* quiz = nullptr;
  quiz::ReviewControls* review = nullptr;

  ReviewFixture() {
    writeFile("leciono.txt", course(kLessons));
    writeFile("ekzerco.txt", course(kExercises));
    f.matchSums();
    auto services = progress::chosenServices();
    services->now = [this] { return clock; };
    f.form = std::make_unique<app::MainWindow>(f.platform, services, &f.speech);
    f.form->create();
    f.form->buildAllPages();
    QApplication::processEvents();
    quiz = f.form->quiz();
    review = quiz->reviewControls;
  }
  progress::ProgressStore& store() { return *f.form->progress().store(); }
  void reachLesson(int lesson) { f.form->lessons()->lessonSelector->chooseItem(lesson); }
  int answerRow() const { return f.form->state().quiz.AnswerPosition - 1; }
  void answer(bool right) {
    const int row = right ? answerRow() : (answerRow() + 1) % 5;
    quiz->answerGroup->button(row)->click();
  }
  QString dueText() const { return review->dueButton->text(); }
};

}  // namespace

class ReviewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void dueCountAndARunOfRoundsAnsweredRightAndWrong() {
    ReviewFixture r;
    QCOMPARE(r.dueText(), QString("Ripeto (0)"));  // no lesson reached yet
    QVERIFY(!r.review->dueButton->isEnabled());
    r.reachLesson(1);
    QCOMPARE(r.dueText(), QString("Ripeto (7)"));
    QVERIFY(r.review->dueButton->isEnabled());

    const QString score = r.quiz->scoreSentence();
    for (size_t i = 0; i < kFirstLesson.size(); ++i) {
      r.review->dueButton->click();
      QCOMPARE(r.quiz->prompt->text(), u(kFirstLesson[i].c_str()));
      QVERIFY(r.quiz->answerGroup->isEnabled());
      QVERIFY(r.review->writtenPanel->isHidden());
      // The other options are words of the same lesson.
      for (QLabel* option : r.quiz->options) QVERIFY(!option->text().isEmpty());
      r.answer(i != 1);  // "kato" missed
      QVERIFY(!(i != 1 ? r.quiz->rightSign : r.quiz->wrongSign)->isHidden());
    }
    // Review answers leave the score line to "Nova Demando" and count apart.
    QCOMPARE(r.quiz->roundCount->text(), QString("000"));
    QCOMPARE(r.quiz->rightCount->text(), QString("000"));
    QCOMPARE(r.quiz->scoreSentence(), score);
    QCOMPARE(r.quiz->reviewScore->text(), u("Ripeto: 6 el 7 ĝustaj"));
    // The missed word comes back the same day, and also under "Ripetu miajn erarojn".
    QCOMPARE(r.dueText(), QString("Ripeto (1)"));
    QVERIFY(r.quiz->reviewButton->isEnabled());
    r.quiz->reviewButton->click();
    QCOMPARE(r.quiz->prompt->text(), QString("kato"));
    r.answer(true);
    QCOMPARE(r.dueText(), QString("Ripeto (0)"));
    QVERIFY(!r.review->dueButton->isEnabled());
    QVERIFY(!r.quiz->reviewButton->isEnabled());
    const auto kato = progress::storedCard(r.store(), {"kato", review::Direction::ToPortuguese});
    QVERIFY(kato);
    QCOMPARE(kato->memory.lapses, 0);
    QCOMPARE(kato->memory.reps, 2);
    QVERIFY(r.f.platform.shown.empty());

    // Two days on the six right answers are due (the relearned one a day after).
    r.clock += 2 * kDay;
    r.f.form->show();
    r.f.form->tabs->setCurrentIndex(1);
    r.f.form->tabs->setCurrentIndex(5);  // the tab shown again counts the day anew
    // The seven due, and as the day's new cards the seven written the other way.
    QCOMPARE(r.dueText(), QString("Ripeto (14)"));
  }

  void theWrittenDirectionFollowsOnALaterDay() {
    ReviewFixture r;
    progress::setNewCardsPerDay(r.store(), 1);
    r.reachLesson(1);
    QCOMPARE(r.dueText(), QString("Ripeto (1)"));  // the daily number holds back the rest
    r.review->dueButton->click();
    QCOMPARE(r.quiz->prompt->text(), QString("hundo"));
    r.answer(true);
    QCOMPARE(r.dueText(), QString("Ripeto (0)"));

    r.clock += kDay;
    r.f.form->progress().review()->refresh();
    // The written card of hundo is the day's new one: the Portuguese asked, the Esperanto
    // written; a near miss is Hard, shown with the answer.
    QCOMPARE(r.dueText(), QString("Ripeto (1)"));
    r.review->dueButton->click();
    QCOMPARE(r.quiz->prompt->text(), u("cão"));
    QVERIFY(!r.review->writtenPanel->isHidden());
    QVERIFY(!r.quiz->answerGroup->isEnabled());
    typeText(r.review->writtenField, "^c");  // the window's dead keys reach the field
    QCOMPARE(r.review->writtenField->text(), u("ĉ"));
    r.review->writtenField->clear();
    typeText(r.review->writtenField, "sxipo");  // and the x-system as the learner types
    QCOMPARE(r.review->writtenField->text(), u("ŝipo"));
    r.review->writtenField->clear();
    typeText(r.review->writtenField, "hundoo");
    r.review->checkButton->click();
    QVERIFY(r.review->verdictLine->text().contains("hundo"));
    QVERIFY(r.review->writtenField->isReadOnly());
    const auto card = progress::storedCard(r.store(), {"hundo", review::Direction::ToEsperanto});
    QVERIFY(card);
    QCOMPARE(card->memory.state, review::CardState::Review);
    QCOMPARE(card->misses, 0);
    const double hard = card->memory.stability;
    QVERIFY(std::abs(hard - 1.2931) < 1e-6);  // the first stability of Hard

    // A round of five closes the written answer again.
    r.quiz->newQuestionButton->click();
    QVERIFY(r.review->writtenPanel->isHidden());
    QVERIFY(r.quiz->answerGroup->isEnabled());

    // Wrong is Again, right after it Good; Enter checks as the button does.
    r.clock += 2 * kDay;
    r.f.form->progress().review()->refresh();
    int asked = 0;
    bool written = false;
    while (!written && r.review->dueButton->isEnabled() && asked++ < 5) {
      r.review->dueButton->click();
      if (r.review->writtenPanel->isHidden()) {
        r.answer(true);
        continue;
      }
      QCOMPARE(r.quiz->prompt->text(), u("cão"));
      typeText(r.review->writtenField, "kato");
      QTest::keyClick(r.review->writtenField, Qt::Key_Return);
      QVERIFY(r.review->verdictLine->text().contains("hundo"));
      QCOMPARE(progress::storedCard(r.store(), {"hundo", review::Direction::ToEsperanto})->misses,
               1);
      r.clock += 600;
      r.review->dueButton->click();  // back ten minutes later, the same day
      QCOMPARE(r.quiz->prompt->text(), u("cão"));
      typeText(r.review->writtenField, "Hundo");
      r.review->checkButton->click();
      QVERIFY(r.review->verdictLine->text().startsWith("Certo"));
      QCOMPARE(progress::storedCard(r.store(), {"hundo", review::Direction::ToEsperanto})->misses,
               0);
      written = true;
    }
    QVERIFY(written);
    QVERIFY(r.f.platform.shown.empty());
  }

  void lessonWordsDrawOnlyFromTheLessonsReached() {
    ReviewFixture r;
    QVERIFY(!r.review->lessonWords->isEnabled());
    r.reachLesson(1);
    QVERIFY(r.review->lessonWords->isEnabled());
    QVERIFY(!r.review->lessonWords->isChecked());  // the whole dictionary stays the default
    r.review->lessonWords->setChecked(true);
    for (int i = 0; i < 30; ++i) {
      r.quiz->newQuestionButton->click();
      const std::string asked = platform::fromQt(r.quiz->prompt->text());
      QVERIFY2(std::find(kFirstLesson.begin(), kFirstLesson.end(), asked) != kFirstLesson.end(),
               asked.c_str());
      r.answer(true);
    }
    QCOMPARE(r.quiz->roundCount->text(), QString("30"));
    QCOMPARE(r.quiz->rightCount->text(), QString("30"));
    r.review->lessonWords->setChecked(false);
    std::set<std::string> heads;
    for (int i = 0; i < 30; ++i) {
      r.quiz->newQuestionButton->click();
      heads.insert(platform::fromQt(r.quiz->prompt->text()));
    }
    // Most lines drawn from the whole range lie beyond this small dictionary: empty questions.
    QVERIFY(std::any_of(heads.begin(), heads.end(), [](const std::string& h) {
      return std::find(kFirstLesson.begin(), kFirstLesson.end(), h) == kFirstLesson.end();
    }));
  }

  void aDrillItemAnsweredInWritingComesBackInTheReview() {
    ReviewFixture r;
    progress::setNewCardsPerDay(r.store(), 0);  // only the drill item
    auto* ex = r.f.form->exercises();
    ex->setSelector->setItemIndex(1);
    ex->setSelector->setItemIndex(0);  // the drill of lesson 1
    QCOMPARE(ex->questionField->text(), QString("Plural: hundo"));
    ex->drillAnswer->field->setFocus();
    typeText(ex->drillAnswer->field, "katoj");
    ex->drillAnswer->checkButton->click();
    const auto card = progress::storedCard(r.store(), {"hundoj", review::Direction::DrillItem});
    QVERIFY(card);
    QCOMPARE(card->translation, std::string("Plural: hundo"));
    QCOMPARE(card->lesson, 1);
    QCOMPARE(r.dueText(), QString("Ripeto (1)"));  // back the same day, as a miss

    r.clock += 600;
    r.review->dueButton->click();
    QCOMPARE(r.quiz->prompt->text(), QString("Plural: hundo"));
    QCOMPARE(r.review->writtenHint->text(), QString("Escreva a resposta:"));
    typeText(r.review->writtenField, "hundoj");
    r.review->checkButton->click();
    QVERIFY(r.review->verdictLine->text().startsWith("Certo"));
    QCOMPARE(progress::storedCard(r.store(), card->key)->misses, 0);
    QCOMPARE(r.dueText(), QString("Ripeto (0)"));
  }

  // A new start leaves nothing of the old schedule: the words come back as new ones.
  void aNewStartOffersTheLessonsWordsAgain() {
    ReviewFixture r;
    r.reachLesson(1);
    QCOMPARE(r.dueText(), QString("Ripeto (7)"));
    for (size_t i = 0; i < kFirstLesson.size(); ++i) {
      r.review->dueButton->click();
      r.answer(true);
    }
    QCOMPARE(r.dueText(), QString("Ripeto (0)"));
    r.f.form->progressPage().startOver();
    QCOMPARE(r.dueText(), QString("Ripeto (0)"));  // no lesson reached yet
    r.reachLesson(2);
    r.reachLesson(1);
    QCOMPARE(r.dueText(), QString("Ripeto (8)"));
  }

  void withoutTheStoreTheReviewStaysClosed() {
    TempWorkDir dir;
    writeFile("leciono.txt", course(kLessons));
    writeFile("ekzerco.txt", course(kExercises));
    FakePlatform platform;
    app::MainWindow form(platform, std::nullopt);
    form.create();
    form.buildAllPages();
    auto* review = form.quiz()->reviewControls;
    QCOMPARE(review->dueButton->text(), QString("Ripeto (0)"));
    QVERIFY(!review->dueButton->isEnabled());
    QVERIFY(!review->lessonWords->isEnabled());
    QVERIFY(!review->dueButton->toolTip().isEmpty());
  }

  void aWordMissedInANewRoundJoinsTheSchedule() {
    ReviewFixture r;
    r.reachLesson(1);
    r.review->lessonWords->setChecked(true);
    r.quiz->newQuestionButton->click();
    const std::string asked = platform::fromQt(r.quiz->prompt->text());
    r.answer(false);
    const auto card = progress::storedCard(r.store(), {asked, review::Direction::ToPortuguese});
    QVERIFY(card);
    QCOMPARE(card->misses, 1);
    QVERIFY(r.quiz->reviewButton->isEnabled());
    r.quiz->reviewButton->click();
    QCOMPARE(platform::fromQt(r.quiz->prompt->text()), asked);
  }
};

QTEST_MAIN(ReviewWindowTest)
#include "review_window_test.moc"
