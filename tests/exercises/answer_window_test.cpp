// Writing an answer under the drill on the real window: the check, its marks, the
// typing aids of the field, and the hidden answer staying hidden until answered.
#include <QAccessible>
#include <QTest>

#include "app/progress_view.h"
#include "controls/announcer.h"
#include "exercises/exercises_page.h"
#include "platform/qt_text.h"
#include "progress/drill_grades.h"
#include "speech/sound_status.h"
#include "support/window_fixture.h"

using namespace testing_support;
using exercises::Grade;

namespace {

// Questions and answers alternate after the title, so this set holds three items: a whole
// sentence, a phrase with ĝ to type, and one whose answer stands in brackets and is left for the
// learner to compare. The tests reach them by counting clicks on the next button, so their order
// matters.
const std::vector<std::string> kDrill = {
    "*0101",
    "*D",
    "T:Skribu",
    "Traduza: Eu vejo o cão.",
    "Mi vidas la hundon.",
    "Traduza: a igreja",
    "la preĝejo",
    "Sua opinião:",
    "(resposta pessoal)",
    "@@",
};

// The window with kDrill loaded and a record of the grades it emits. page and answer point into
// the window held by f and are good only as long as it lives. The lambda in the constructor holds
// this, so a Drill must stay where it was built and not be copied or moved.
struct Drill {
  WindowFixture f;
  exercises::ExercisesPage* page;
  exercises::DrillAnswer* answer;
  std::vector<Grade> grades;

  Drill() {
    // The window is already built when this file is written, so the new drill is read only when a
    // set is chosen below.
    writeFile("ekzerco.txt", course(kDrill));
    page = f.form->exercises();
    answer = page->drillAnswer.get();
    QObject::connect(
        page, &exercises::ExercisesPage::answerGraded,
        [this](const std::string&, const std::string&, Grade g) { grades.push_back(g); });
    page->setSelector->setItemIndex(1);  // another set, then back: the drill above loads
    page->setSelector->setItemIndex(0);
  }
  // Types without clearing the field first, so successive calls build up one text: after "la pre",
  // writing "gx" gives "la preĝ".
  void write(const QString& s) {
    answer->field->setFocus();
    typeText(answer->field, s);
  }
  // A hidden label counts as no verdict, whatever text it still holds. isHidden is asked and not
  // isVisible, because a child of a window that was never shown is not visible even when nothing
  // has hidden it.
  QString verdict() const { return answer->verdict->isHidden() ? "" : answer->verdict->text(); }
};

// One sentence in lesson 1, one in lesson 2.
void writeDictationLessons() {
  // Choosing lesson 1 leaves a single sentence to draw, so the test can name what will be spoken.
  writeFile("leciono.txt", course({"*0101", "-x-Unua", "  La hundo estas granda. — O cão é grande.",
                                   "@", "*0201", "-x-Dua", "  La katoj dormas hodiaŭ. — x", "@"}));
}

// Every name, description and value the accessibility tree offers under `root`.
QStringList accessibleTexts(QAccessibleInterface* root) {
  // Goes depth first, each element before its children. A null element gives an empty list, which
  // also covers a child that offers no interface.
  QStringList out;
  if (!root) return out;
  for (auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
    out << root->text(t);
  for (int i = 0; i < root->childCount(); ++i) out << accessibleTexts(root->child(i));
  return out;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies rows to
// the one it is named after. Every test builds its own window, so none depends on what another
// left in it.
class AnswerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The right row leaves out the capital and the final stop and still counts as right; the near
  // miss lacks one letter, the n of "hundon". An empty said skips the checks on marked
  // differences. The grade travels as an int and is turned back into a Grade for comparison.
  void writtenAnswerIsChecked_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("said");  // the differences as a screen reader has them
    QTest::addColumn<int>("grade");
    QTest::newRow("right") << "mi vidas la hundon" << true << u("Ĝuste!") << ""
                           << int(Grade::Right);
    QTest::newRow("near miss") << "Mi vidas la hundo." << false << u("Preskaŭ ĝuste")
                               << u("«hundon» (você escreveu «hundo»)") << int(Grade::Near);
    QTest::newRow("wrong") << u("Ŝi amas katon") << true << u("Ne ĝuste") << ""
                           << int(Grade::Wrong);
  }
  void writtenAnswerIsChecked() {
    QFETCH(QString, written);
    QFETCH(bool, byReturn);
    QFETCH(QString, verdict);
    QFETCH(QString, said);
    QFETCH(int, grade);
    Drill d;
    QVERIFY(!d.page->answerRevealed());
    d.write(written);
    if (byReturn) {
      QTest::keyClick(d.answer->field, Qt::Key_Return);
    } else {
      QTest::mouseClick(d.answer->checkButton, Qt::LeftButton);
    }
    QVERIFY(d.page->answerRevealed());
    QCOMPARE(d.verdict(), verdict);
    if (!said.isEmpty()) {
      QVERIFY(d.answer->verdict->accessibleDescription().contains(said));
      QVERIFY(!d.answer->differences->isHidden());
      QVERIFY(d.answer->differences->text().contains("<u>"));  // marked beyond colour
    }
    QCOMPARE(d.grades, std::vector<Grade>{Grade(grade)});
    // Kept in the store under the set and the question, as the page graded it.
    const auto kept = progress::drillItemGrade(*d.f.form->progress().store(), "*0101",
                                               c8("Traduza: Eu vejo o cão."));
    // QVERIFY leaves the test when the store holds nothing, so kept is not dereferenced while
    // empty.
    QVERIFY(kept);
    QCOMPARE(int(kept->last), grade);
    // A second check is no second attempt; the next question starts clean.
    QTest::keyClick(d.answer->field, Qt::Key_Return);
    QCOMPARE(d.grades.size(), size_t(1));
    QTest::mouseClick(d.page->nextButton, Qt::LeftButton);
    QVERIFY(d.answer->field->text().isEmpty());
    QCOMPARE(d.verdict(), QString());
    QVERIFY(d.answer->differences->isHidden());
    QVERIFY(!d.page->answerRevealed());
  }

  void fieldTypesTheXSystemAndDeadKeys() {
    Drill d;
    QTest::mouseClick(d.page->nextButton, Qt::LeftButton);  // "la preĝejo"
    d.write("la prex");
    QCOMPARE(d.answer->field->text(), u("la prex"));  // e takes no sign
    QTest::keyClick(d.answer->field, Qt::Key_Backspace);
    d.write("gx");
    QCOMPARE(d.answer->field->text(), u("la preĝ"));
    d.write("x");  // a second x: the pair as written
    QCOMPARE(d.answer->field->text(), u("la pregx"));
    // Two letters go, the x and then the g, since the pair now stands as plain text; "la pre" is
    // left for the circumflex typed before its letter.
    QTest::keyClick(d.answer->field, Qt::Key_Backspace);
    QTest::keyClick(d.answer->field, Qt::Key_Backspace);
    d.write("^gejo");
    QCOMPARE(d.answer->field->text(), u("la preĝejo"));
    QTest::keyClick(d.answer->field, Qt::Key_Return);
    QCOMPARE(d.verdict(), u("Ĝuste!"));
  }

  void answerStaysHiddenUntilAnswered() {
    Drill d;
    d.f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.f.form.get()));
    const QString answer = u("Mi vidas la hundon");
    // Looks in two places from which a screen reader could learn the answer: the accessibility
    // tree and the last announcement. Case is ignored and the text sought has no final stop, so a
    // slightly different rendering is still found.
    auto exposed = [&] {
      QAccessibleInterface* root = QAccessible::queryAccessibleInterface(d.f.form.get());
      for (const QString& t : accessibleTexts(root))
        if (t.contains(answer, Qt::CaseInsensitive)) return true;
      const controls::Announcer* notice = controls::announcerOf(d.f.form.get());
      return notice && notice->message().contains(answer, Qt::CaseInsensitive);
    };
    QVERIFY(!exposed());
    d.write("Mi vidas la");  // a part written and an empty check change nothing
    QVERIFY(!exposed());
    d.answer->field->clear();
    QTest::keyClick(d.answer->field, Qt::Key_Return);
    QVERIFY(!d.page->answerRevealed());
    QVERIFY(!exposed());
    QVERIFY(d.grades.empty());
    QVERIFY(d.f.speech.spoken().empty());
    // Short of the answer by its last letter, so the learner's own text in the field cannot
    // satisfy the search below; a true result has to come from the page.
    d.write("Mi vidas la hundo");
    QTest::keyClick(d.answer->field, Qt::Key_Return);
    QVERIFY(d.page->answerRevealed());
    const controls::Announcer* notice = controls::announcerOf(d.f.form.get());
    QVERIFY(notice && notice->message().startsWith(u("Preskaŭ ĝuste: ")));
    // This also shows that the search can find the answer, which gives the earlier negative
    // results their meaning.
    QVERIFY(exposed());  // answered: the answer is there for everyone
  }

  void lineNoRuleChecksIsSelfGraded() {
    Drill d;
    QTest::mouseClick(d.page->nextButton, Qt::LeftButton);
    QTest::mouseClick(d.page->nextButton, Qt::LeftButton);
    QCOMPARE(d.answer->field->placeholderText(), u("Komparu mem"));
    QVERIFY(d.answer->knewButton->isHidden());
    // The field is empty here, yet the check reveals the answer, unlike on an item that a rule can
    // check; the grading is then offered to the learner.
    QTest::mouseClick(d.answer->checkButton, Qt::LeftButton);
    QVERIFY(d.page->answerRevealed());
    QVERIFY(!d.answer->knewButton->isHidden());
    QTest::mouseClick(d.answer->knewButton, Qt::LeftButton);
    QCOMPARE(d.grades, std::vector<Grade>{Grade::Knew});
    QVERIFY(d.answer->knewButton->isHidden());
  }

  void answerShownFirstIsNoAttempt() {
    Drill d;
    // Once the answer has been shown, writing it is still judged but emits no grade.
    QTest::mouseClick(d.page->answerButton, Qt::LeftButton);
    d.write("Mi vidas la hundon");
    QTest::keyClick(d.answer->field, Qt::Key_Return);
    QCOMPARE(d.verdict(), u("Ĝuste!"));
    QVERIFY(d.grades.empty());
  }

  void dictationSpeaksASentenceAndChecksWhatIsWritten() {
    Drill d;
    writeDictationLessons();
    d.page->lessonSelector->setCurrentIndex(0);
    QTest::mouseClick(d.page->dictationButton, Qt::LeftButton);
    const std::string sentence = "La hundo estas granda.";  // lesson 2 is not reached
    QCOMPARE(d.f.speech.spoken(), std::vector<std::string>{sentence});
    QVERIFY(!d.page->answerRevealed());
    QTest::keyClick(d.answer->field, Qt::Key_F5);                     // again
    QTest::keyClick(d.answer->field, Qt::Key_F5, Qt::ShiftModifier);  // slowly
    const auto& asked = d.f.speech.requests;
    QCOMPARE(asked.size(), size_t(3));
    // The first request came from the button and the other two from F5; only the one with Shift is
    // slow.
    QVERIFY(asked[0].esperanto && !asked[0].slow && !asked[1].slow && asked[2].slow);
    QCOMPARE(asked[2].course, sentence);
    d.write("la hundo estas grand");
    QTest::keyClick(d.answer->field, Qt::Key_Return);
    QVERIFY(d.page->answerRevealed());
    QCOMPARE(d.page->answerField->text(), u(sentence.c_str()));
    QCOMPARE(d.verdict(), u("Preskaŭ ĝuste"));
    QVERIFY(d.answer->differences->text().contains("<u>"));
    QVERIFY(d.grades.empty());  // no drill item
    // Another set ends the round: the drill is back, F5 no longer the dictation's.
    d.page->setSelector->setItemIndex(1);
    d.page->setSelector->setItemIndex(0);
    QVERIFY(!d.page->inDictation());
    QCOMPARE(d.page->questionField->text(), u("Traduza: Eu vejo o cão."));
  }

  void dictationWithoutSoundSaysWhy() {
    Drill d;
    writeDictationLessons();
    d.f.speech.failWith = speech::Missing::VoiceData;
    const QString why = platform::toQt(speech::noSoundMessage(speech::Missing::VoiceData));
    QTest::mouseClick(d.page->dictationButton, Qt::LeftButton);
    // Told once by the speech; the round ends and the drill's question is back.
    QCOMPARE(d.f.platform.shown.size(), size_t(1));
    QVERIFY(!d.page->inDictation());
    QCOMPARE(d.page->questionField->text(), u("Traduza: Eu vejo o cão."));
    QCOMPARE(d.page->dictationButton->toolTip(), why);
    QTest::mouseClick(d.page->dictationButton, Qt::LeftButton);  // the button says why
    QCOMPARE(d.f.platform.shown.size(), size_t(2));
    // Two clicks but one request: the second click repeats the message without asking the speech
    // again.
    QCOMPARE(d.f.speech.spoken().size(), size_t(1));
  }

  // No exercise file: the drill's first look stays, with nothing behind it to grade.
  void answeringWithNoDrillLoadedGradesNothing() {
    WindowFixture f("ekzerco.txt");
    auto* p = f.form->exercises();
    std::vector<Grade> grades;
    QObject::connect(p, &exercises::ExercisesPage::answerGraded,
                     [&](const std::string&, const std::string&, Grade g) { grades.push_back(g); });
    QTest::keyClick(p->drillAnswer->field, Qt::Key_Return);
    QVERIFY(p->answerRevealed());  // as "Resp" would
    QTest::mouseClick(p->drillAnswer->knewButton, Qt::LeftButton);
    QVERIFY(grades.empty());
  }

  void readingHidesTheField() {
    WindowFixture f;
    auto* p = f.form->exercises();
    p->setSelector->setItemIndex(1);  // the fixture's reading
    QVERIFY(p->drillAnswer->field->isHidden());
    QVERIFY(p->drillAnswer->checkButton->isHidden());
    // Going back matters too: the field has to return with the drill.
    p->setSelector->setItemIndex(0);
    QVERIFY(!p->drillAnswer->field->isHidden());
  }
};

QTEST_MAIN(AnswerWindowTest)
#include "answer_window_test.moc"
