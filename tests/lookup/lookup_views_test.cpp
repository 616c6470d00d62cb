// Where a word is looked up, on the real window with fixture data files: the lesson view,
// the exercise views and the typing pad, by a double-click or the context menu.
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "controls/context_menu.h"
#include "controls/key_input.h"
#include "controls/radio_group.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "lookup_window.h"
#include "typing/typing_page.h"

using namespace testing_support;
using namespace lookup_testing;

class LookupViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void aWordNotInTheDictionaryAndAVerbForm() {
    WindowFixture f;
    showLessonPage(f);
    auto* view = f.form->lessons()->lessonView;
    auto* popup = popupOf(f);
    doubleClick(view, "Mi");  // not in the fixture dictionary
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->entryView->lines(), std::vector<std::string>{"Ne trovita en la vortaro"});
    QVERIFY(!popup->openButton->isVisible());
    popup->hide();
    doubleClick(view, "iris");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->entryView->lines(), (std::vector<std::string>{"iri", c8("»»» (v.i.) ir")}));
  }

  void contextMenuEntryAfterTheStandardOnesOnEveryReadingView() {
    WindowFixture f;
    showLessonPage(f);
    auto* lessonView = f.form->lessons()->lessonView;
    auto* pad = f.form->typing()->pad;
    const auto* exercises = f.form->exercises();
    const std::vector<QWidget*> views = {lessonView, pad, exercises->readingView,
                                         exercises->questionField};
    for (QWidget* view : views) {
      const std::unique_ptr<QMenu> menu(controls::buildContextMenu(view));
      const auto actions = menu->actions();
      QVERIFY(actions.size() > 2);
      QCOMPARE(actions.back()->text(), u("Serĉu en la vortaro"));
      QVERIFY(actions.front()->text() != actions.back()->text());  // standard entries first
    }
    // Opened as the pointer opens it, on "iris": the entry looks that word up.
    f.form->tabs->setCurrentIndex(1);
    const QPoint at = pointOf(lessonView, "iris");
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, lessonView->viewport()->mapToGlobal(at));
    QApplication::sendEvent(lessonView->viewport(), &ask);
    std::unique_ptr<QMenu> menu(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QVERIFY(menu);
    QAction* entry = menu->actions().back();
    QCOMPARE(entry->text(), u("Serĉu en la vortaro"));
    // Closed before its entry runs, as choosing an entry does; kept to run it. The
    // offscreen platform closes every pop-up while the window's activation settles.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->close();
    QTest::qWait(20);  // the settling shows no state to poll; a pop-up opened before it closes
    entry->trigger();
    QTRY_VERIFY(popupOf(f)->isVisible());
    QCOMPARE(popupOf(f)->head(), "iri");
  }

  void doubleClickInTheTypingPad() {
    WindowFixture f;
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    auto* pad = f.form->typing()->pad;
    typeText(pad, u("Mi vidas katon"));
    doubleClick(pad, "katon");
    QTRY_VERIFY(popupOf(f)->isVisible());
    QCOMPARE(popupOf(f)->entryView->lines(),
             (std::vector<std::string>{"kato", c8("»»» (s.) gato")}));
    QCOMPARE(pad->toPlainText(), u("Mi vidas katon"));  // the text is the learner's still
  }

  void theDrillAnswerIsLookedUpOnlyOnceRevealed() {
    WindowFixture f;
    writeFile("ekzerco.txt",
              course({"*0101", "*D", "T:Drilo", "Traduza: o cão", "la hundo", "@@"}));
    f.form->show();
    f.form->tabs->setCurrentIndex(2);
    auto* page = f.form->exercises();
    page->setSelector->setItemIndex(1);
    page->setSelector->setItemIndex(0);  // set 1 read again from the new file
    QCOMPARE(page->answerField->text(), u("la hundo"));
    auto* popup = popupOf(f);
    QTest::mouseDClick(page->answerField, Qt::LeftButton, {}, pointOf(page->answerField, "hundo"));
    QTest::qWait(20);  // a look-up would open on the next turn of the event loop
    QVERIFY(!popup->isVisible());
    const std::unique_ptr<QMenu> hidden(controls::buildContextMenu(page->answerField));
    QVERIFY(!hidden->actions().back()->isEnabled());

    QTest::mouseClick(page->answerButton, Qt::LeftButton);
    QVERIFY(page->answerRevealed());
    QTest::mouseDClick(page->answerField, Qt::LeftButton, {}, pointOf(page->answerField, "hundo"));
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->head(), "hundo");
    const std::unique_ptr<QMenu> shown(controls::buildContextMenu(page->answerField));
    QVERIFY(shown->actions().back()->isEnabled());
  }

  void aWordOfThePortugueseHalfIsNotLookedUp() {
    WindowFixture f;
    writeFile("leciono.txt",
              course({"*I000", "-x-Bonvenon", "  Ni volas iri. — Nós queremos ir.", "@"}));
    f.form->show();
    f.form->tabs->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->wordLookupHooks()->language().hasPortuguese(), 10000);
    auto* view = f.form->lessons()->lessonView;
    auto* popup = popupOf(f);
    doubleClick(view, "ir.");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->entryView->lines(), std::vector<std::string>{"Ne trovita en la vortaro"});
    popup->hide();
    doubleClick(view, "iri");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->head(), "iri");
  }

  void wordAroundAPosition() {
    const QString line = u("  Ĉu vi iris? —hundojn,ŝi l'amo dudek-unua -");
    const struct {
      int at;
      const char* word;
    } rows[] = {{0, ""},
                {1, ""},
                {2, "Ĉu"},
                {4, "Ĉu"},
                {7, "vi"},
                {8, "iris"},
                {12, "iris"},
                {13, ""},
                {14, ""},
                {15, "hundojn"},
                {22, "hundojn"},
                {23, "ŝi"},
                {25, "ŝi"},
                {26, "l'"},
                {-1, ""},
                {27, "l'"},
                {28, "amo"},
                {31, "amo"},
                {32, "dudek-unua"},
                {37, "dudek-unua"},
                {42, "dudek-unua"},
                {43, ""},
                {44, ""}};
    for (const auto& r : rows) QCOMPARE(lookup::wordAround(line, r.at), u(r.word));
  }
};

QTEST_MAIN(LookupViewsTest)
#include "lookup_views_test.moc"
