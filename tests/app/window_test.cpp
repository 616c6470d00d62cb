// The window as a whole: its clean start, start-up failures, the shared key input, the
// correlative panels, and the start-up check.
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "app/data_check.h"
#include "app/info_page.h"
#include "controls/combo_box.h"
#include "controls/key_input.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "controls/widgets.h"
#include "exercises/exercises_page.h"
#include "lessons/correlatives_page.h"
#include "lessons/lessons_page.h"
#include "platform/qt_text.h"
#include "quiz/quiz_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {
// Looks the label up by object name through the fixture and returns its course text as UTF-8, so
// accented results compare directly with std::string literals. An empty label gives an empty
// string, which the start-up failure tests rely on.
std::string labelText(const WindowFixture& f, const char* name) {
  return text::toUtf8(controls::courseText(f.find<QLabel>(name)));
}
}  // namespace

// QTest runs the private slots in the order they are declared. A slot that needs a window builds
// its own WindowFixture, so selections, typed text and the dead-key flag from one test never reach
// the next.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The reference state for a start with all course files present. The start-up failure tests
  // further down check some of the same fields and expect other values, which shows how far
  // start-up got.
  void cleanStart() {
    WindowFixture f;
    auto& form = *f.form;
    QCOMPARE(form.windowTitle(), QString("Tavoko (Portugala Lingvo) - Brelunda (1.31b)"));
    QCOMPARE(form.size(), QSize(557, 418));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // Nothing may have been reported to the user during a successful start.
    QVERIFY(f.platform.shown.empty());
    QCOMPARE(form.tabs->currentIndex(), 0);
    const QStringList captions = {"Informoj", "Lecionoj",     "Ekzercoj", "Korelativoj",
                                  "Vortaro",  "Vortara Ludo", "Tajpilo"};
    for (int i = 0; i < 7; ++i) QCOMPARE(form.tabs->tabText(i), captions[i]);
    auto& st = form.state();
    QCOMPARE(st.lessons.PageKey, std::string("*I000"));
    QCOMPARE(st.lessons.PageCode, std::string("00"));
    QCOMPARE(st.lessons.LessonCode, std::string(""));
    QCOMPARE(f.find<controls::SpinEdit>("RxSpinEdit1")->value(), 0);
    // The title field still has its initial text here. It changes to "BONVENON" only on the first
    // switch to the lessons tab below.
    QCOMPARE(f.find<QLineEdit>("titulo")->text(), QString("TAVOKO"));
    QVERIFY(!f.find<controls::LineView>("RichEdit1")->holdsText());
    QVERIFY(f.find<QWidget>("Panel8")->isHidden());
    QCOMPARE(f.find<controls::ComboBox>("ComboBox2")->itemIndex(), 0);
    QCOMPARE(f.find<controls::ComboBox>("ComboBox1")->itemIndex(), 0);
    QCOMPARE(st.exercises.ExerciseKey, std::string("*0101"));
    QCOMPARE(f.find<QLineEdit>("Edit1")->text(), QString("D1"));
    QCOMPARE(labelText(f, "Label67"), std::string("KIO"));
    QCOMPARE(labelText(f, "Label70"), std::string("o que?"));
    QCOMPARE(labelText(f, "Label64"), std::string("Ki"));
    // Start-up has to reach the point where this group is disabled. When the exercise file is
    // missing it stays enabled.
    QVERIFY(!f.find<controls::RadioGroup>("RadioGroup2")->isEnabled());
    QCOMPARE(st.quiz.RoundCount, 0);
    QVERIFY(!st.DeadKeyPending);
    QVERIFY(f.find<QPlainTextEdit>("Memo3")->toPlainText().isEmpty());
    // The first switch to the lessons shows the first information page.
    form.tabs->setCurrentIndex(1);
    QCOMPARE(f.find<QLineEdit>("titulo")->text(), QString("BONVENON"));
    QCOMPARE(f.find<controls::LineView>("RichEdit1")->lines(),
             std::vector<std::string>{c8(" Informoj, paĝo 0")});
  }

  // Pages other than the one shown at the start are built on demand. The test checks which pages
  // exist before and after a tab change, and that a late page takes its content from state already
  // in memory.
  void pagesAreBuiltWhenFirstShownInTheStateTheCreateHandlerLeft() {
    WindowFixture f;
    auto& form = *f.form;
    form.show();
    for (int tab = 1; tab < 7; ++tab) QVERIFY(!form.pageBuilt(tab));
    // findChild only searches widgets that already exist, so a null result shows that the page's
    // controls have not been created.
    QVERIFY(form.findChild<QWidget*>("Edit1") == nullptr);
    // The page shows what the create handler read; it does not read the file again.
    QVERIFY(std::filesystem::remove("ekzerco.txt"));
    // With the exercise file deleted, a page that went back to disk could not show "Drilo unu" and
    // "D1", and the failed load would be reported. The empty list of shown messages at the end
    // covers the second case.
    form.tabs->setCurrentIndex(2);
    // The tab change also asks the lessons page, which is built with it.
    QVERIFY(form.pageBuilt(1) && form.pageBuilt(2));
    // Building is limited to what the tab change needs: tabs 3 to 6 stay unbuilt.
    for (int tab = 3; tab < 7; ++tab) QVERIFY(!form.pageBuilt(tab));
    QVERIFY(form.exercises()->isVisible());
    QCOMPARE(form.exercises()->lessonSelector->itemIndex(), 0);
    QCOMPARE(form.exercises()->setSelector->itemIndex(), 0);
    QCOMPARE(form.exercises()->setHeading->text(), QString("Drilo unu"));
    QCOMPARE(form.exercises()->questionField->text(), QString("D1"));
    QVERIFY(form.exercises()->nextButton->isVisibleTo(form.exercises()));
    QVERIFY(!form.exercises()->readingView->isVisibleTo(form.exercises()));
    QCOMPARE(form.lessons()->pageSelector->value(), 0);
    QCOMPARE(form.lessons()->lessonSelector->itemIndex(), 0);
    form.tabs->setCurrentIndex(3);
    QCOMPARE(labelText(f, "Label67"), std::string("KIO"));
    QVERIFY(f.platform.shown.empty());
  }

  // Background building may be requested before the window is shown, but it has to wait for the
  // first paint so that it does not delay the window's appearance.
  void pagesAreBuiltInTheBackgroundOnceTheWindowWasPainted() {
    WindowFixture f;
    auto& form = *f.form;
    form.buildPagesWhenIdle();
    // Gives any work already queued a chance to run. Without this the next check would pass even
    // if the pages were built too early.
    QCoreApplication::processEvents();
    for (int tab = 1; tab < 7; ++tab) QVERIFY(!form.pageBuilt(tab));  // not painted yet
    form.show();
    // QTRY_VERIFY evaluates the lambda again and again while running the event loop, until every
    // page from 1 to 6 is built or the timeout fails the test.
    QTRY_VERIFY([&] {
      for (int tab = 1; tab < 7; ++tab)
        if (!form.pageBuilt(tab)) return false;
      return true;
    }());
    // Building pages in the background must not move the user to another tab.
    QCOMPARE(form.tabs->currentIndex(), 0);
    QCOMPARE(form.exercises()->questionField->text(), QString("D1"));
    QVERIFY(f.platform.shown.empty());
  }

  void aPageBuiltBeforeTheCreateHandlerShowsItsSteps() {
    // The second argument keeps the fixture from running the create handler, so the test can build
    // the page first and call create() itself.
    WindowFixture f("", false);
    auto* page = f.form->exercises();
    // The single space is what the question field holds before any exercise is loaded. After
    // create() the same page object must show "D1", so the handler has to update pages that
    // already exist.
    QCOMPARE(page->questionField->text(), QString(" "));
    f.form->create();
    QCOMPARE(page->questionField->text(), QString("D1"));
    QCOMPARE(page->setSelector->itemIndex(), 0);
  }

  // Reached with Tab and selected with the keyboard as soon as the window is up, before the
  // pointer has been anywhere near.
  void theAboutTextsAreSelectableAndReachableFromTheStart() {
    WindowFixture f;
    auto& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Focus starts on the tab bar so that the first Tab key press moves into the page, as it would
    // for a keyboard user.
    auto* tabs = form.tabs->findChild<QTabBar*>();
    tabs->setFocus();
    // Waits for the focus policy, since it need not be in place at the moment the window is
    // exposed. Tab skips a label that lacks it.
    QTRY_COMPARE(form.info->aboutText->focusPolicy(), Qt::StrongFocus);
    for (QLabel* text : {form.info->aboutText, form.info->fontNotice}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // The progress button and the window's size are drawn between the two.
      while (QApplication::focusWidget() == form.info->progressButton ||
             QApplication::focusWidget() == form.info->scaleBox())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), text);
      // Arriving by Tab must not select the text by itself, otherwise the Ctrl+A check below would
      // prove nothing.
      QVERIFY(!text->hasSelectedText());
      QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
      // QLabel gives line breaks in a selection as U+2029, while text() has '\n'. They are
      // replaced so that the comparison shows the whole text was selected.
      QCOMPARE(text->selectedText().replace(QChar::ParagraphSeparator, '\n'), text->text());
      QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
  }

  // Needs no window, because the lines come from free functions. The trailing spaces checked here
  // are part of the text, so trimming the lines would fail the test.
  void aboutAndFontNotice() {
    QCOMPARE(text::toUtf8(app::aboutLines()[0]), std::string("Versão 1.31b"));
    QCOMPARE(app::aboutLines().size(), size_t(15));
    QCOMPARE(text::toUtf8(app::fontNoticeLines()[0]), std::string("_____ Atenção _____ "));
    QVERIFY(app::fontNoticeLines()[1].back() == ' ');
  }

  // Each name becomes a row of its own, so a missing control is reported by name and the remaining
  // rows still run.
  void everyControlCarriesItsFormName_data() {
    QTest::addColumn<QString>("name");
    for (const char* n :
         {"PageControl1", "TabSheet1",     "Lecionoj",    "TabSheet3",   "TabSheet2",
          "TabSheet4",    "TabSheet5",     "TabSheet6",   "Panel2",      "RxLabel1",
          "intro",        "Memo2",         "Image2",      "RxClock2",    "ComboBox2",
          "RxSpinEdit1",  "titulo",        "RichEdit1",   "Panel8",      "Pref",
          "Suf",          "ComboBox1",     "RadioGroup4", "Label1",      "RText2",
          "Edit1",        "Edit2",         "btOutra",     "btResp",      "Label116",
          "Label117",     "Panel9",        "RadioGroup6", "RadioGroup5", "Label64",
          "Label65",      "Label67",       "Label70",     "Edit3",       "RxSpeedButton1",
          "RadioGroup1",  "RichEdit2",     "RichEdit3",   "RichEdit4",   "RxLabel6",
          "RxLabel8",     "RxSpinButton1", "RxDice1",     "BitBtn1",     "RadioGroup2",
          "Button1",      "Panel10",       "Panel11",     "RxClock1",    "Memo1",
          "Memo3",        "BitBtn2",       "BitBtn3",     "StatusBar1",  "Label129",
          "RxLabel10",    "RxLabel11"})
      QTest::newRow(n) << QString(n);
  }
  void everyControlCarriesItsFormName() {
    QFETCH(QString, name);
    WindowFixture f;
    // Pages are built lazily and findChild sees only existing widgets, so every page has to be
    // built before the lookup.
    f.form->buildAllPages();
    QVERIFY(f.form->findChild<QWidget*>(name) != nullptr);
  }

  void missingExerciseFileEndsStartUpAtItsFirstLoad() {
    WindowFixture f("ekzerco.txt");
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    QVERIFY(f.platform.messages().empty());  // the check never ran
    // A clean start sets this to 0. The value 10 shows that start-up stopped before the step that
    // sets the page selector. The empty label, the enabled group and the empty page key are
    // likewise values from before their steps.
    QCOMPARE(f.find<controls::SpinEdit>("RxSpinEdit1")->value(), 10);
    QCOMPARE(labelText(f, "Label70"), std::string(""));
    QVERIFY(f.find<controls::RadioGroup>("RadioGroup2")->isEnabled());
    QCOMPARE(f.form->state().lessons.PageKey, std::string(""));
    QCOMPARE(f.find<controls::ComboBox>("ComboBox1")->itemIndex(), 0);
    QCOMPARE(f.find<controls::RadioGroup>("RadioGroup4")->itemIndex(), 0);
  }

  void missingDictionaryStopsTheCheckAtTheThirdFile() {
    WindowFixture f("esppor.txt");
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    // A missing file is reported once, but the program is not asked to end.
    QCOMPARE(f.platform.endRequests, 0);
    QCOMPARE(f.form->state().lessons.PageKey, std::string(""));
    QCOMPARE(f.find<controls::SpinEdit>("RxSpinEdit1")->value(), 10);
    // The exercise key is already set, so the exercise step finished before the check failed. The
    // empty page key and the selector at 10 show that the later steps did not run.
    QCOMPARE(f.form->state().exercises.ExerciseKey, std::string("*0101"));
  }

  void missingLessonFileEndsStartUpAtThePageSelector() {
    WindowFixture f("leciono.txt");
    // The check reads it second: it fails there, before the page selector is set.
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    QCOMPARE(f.find<controls::SpinEdit>("RxSpinEdit1")->value(), 10);
  }

  void keyFilterSharedByTheSearchFieldAndThePad() {
    WindowFixture f;
    auto* edit3 = f.find<QLineEdit>("Edit3");
    auto* memo3 = f.find<QPlainTextEdit>("Memo3");
    f.form->show();
    // Either mark works for any letter: ^c gives ĉ and ~G gives Ĝ, while ^u gives ŭ. Before a
    // letter that takes no accent, or a space, the mark is dropped, so ^a gives a. Repeated marks
    // count as one: ^^s gives ŝ and ^~H gives Ĥ. A ready-made û becomes ŭ.
    typeText(edit3, u("^c~G^u~j^a^ ^^s^~Hû"));
    QCOMPARE(edit3->text(), u("ĉĜŭĵa ŝĤŭ"));
    typeText(edit3, "^");
    QVERIFY(f.form->state().DeadKeyPending);
    typeText(memo3, "g");  // the dead key typed in the search field acts in the pad
    QCOMPARE(memo3->toPlainText(), u("ĝ"));
    QCOMPARE(edit3->text(), u("ĉĜŭĵa ŝĤŭ"));
    typeText(memo3, "^");
    // The pending mark was never in the text, so this one press erases the ĝ typed before it and
    // leaves the pad empty.
    QTest::keyClick(memo3, Qt::Key_Backspace);  // works as usual, clears the flag
    QVERIFY(!f.form->state().DeadKeyPending);
    QCOMPARE(memo3->toPlainText(), QString());
    // Portuguese letters and digits pass unchanged. Only Û is replaced, by Ŭ.
    typeText(memo3, u("çãé5Û"));
    QCOMPARE(memo3->toPlainText(), u("çãé5Ŭ"));
  }

  void composedCharactersPassTheFilterToo() {
    WindowFixture f;
    auto* edit3 = f.find<QLineEdit>("Edit3");
    f.form->show();
    edit3->setFocus();
    // Text composed by an input method arrives in a QInputMethodEvent and not as a key press, so a
    // filter on key events alone would miss it.
    QInputMethodEvent commit;
    commit.setCommitString(u("û"));
    QApplication::sendEvent(edit3, &commit);
    QCOMPARE(edit3->text(), u("ŭ"));
  }

  void pastedTextIsNotFiltered() {
    WindowFixture f;
    auto* memo3 = f.find<QPlainTextEdit>("Memo3");
    auto* edit3 = f.find<QLineEdit>("Edit3");
    QGuiApplication::clipboard()->setText(u("^cû"));
    memo3->paste();
    edit3->paste();
    QCOMPARE(memo3->toPlainText(), u("^cû"));
    QCOMPARE(edit3->text(), u("^cû"));
    // The pasted ^ must not count as a dead key, or it would change the next letter typed.
    QVERIFY(!f.form->state().DeadKeyPending);
  }

  void correlativesTab() {
    WindowFixture f;
    auto* pref = f.find<controls::RadioGroup>("RadioGroup6");
    auto* suf = f.find<controls::RadioGroup>("RadioGroup5");
    // The word is the prefix followed by the suffix in capitals: index 4 gives "Neni" and index 7
    // gives "am", so the label reads NENIAM.
    pref->setItemIndex(4);
    suf->setItemIndex(7);
    QCOMPARE(labelText(f, "Label64"), std::string("Neni"));
    QCOMPARE(labelText(f, "Label65"), std::string("am"));
    QCOMPARE(labelText(f, "Label67"), std::string("NENIAM"));
    QCOMPARE(labelText(f, "Label70"), std::string("nunca"));
    pref->setItemIndex(0);
    suf->setItemIndex(4);
    QCOMPARE(labelText(f, "Label67"), std::string("KIE"));
    // Changing one group alone must refresh word and meaning with the other group's choice kept:
    // "Ti" with the "e" still selected gives TIE.
    pref->setItemIndex(1);
    QCOMPARE(labelText(f, "Label67"), std::string("TIE"));
    QCOMPARE(labelText(f, "Label70"), std::string("lá"));
    QVERIFY(f.find<controls::RadioGroup>("Pref")->itemIndex() < 0);  // the lesson panel stays
  }

  // Each row gives a lesson page key, the suffix selected for it, the resulting word and meaning,
  // and which headings and frames are shown. The third row shows both parts and starts on the
  // pronoun side, with suffix 0.
  void lessonPanelSetUps_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("suffix");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<bool>("pronouns");
    QTest::addColumn<bool>("adverbs");
    QTest::newRow("*0603") << "*0603" << 0 << "KIO"
                           << "o que?" << true << false;
    QTest::newRow("*0605") << "*0605" << 4 << "KIE"
                           << "onde?" << false << true;
    QTest::newRow("*0610") << "*0610" << 0 << "KIO"
                           << "o que?" << true << true;
  }
  void lessonPanelSetUps() {
    QFETCH(QString, key);
    QFETCH(int, suffix);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(bool, pronouns);
    QFETCH(bool, adverbs);
    // Runs once on a fresh panel and once after other choices were made, because opening the panel
    // must reset both groups and not keep NENIOM from before.
    for (bool learnerChoseFirst : {false, true}) {
      WindowFixture f;
      auto* page = f.form->lessons();
      if (learnerChoseFirst) {  // "Negação" + "Quantidade" from an earlier set-up
        page->ShowCorrelativePanel("*0603");
        page->correlativePanel->prefixGroup()->setItemIndex(4);
        page->correlativePanel->suffixGroup()->setItemIndex(8);
        QCOMPARE(labelText(f, "Label9"), std::string("NENIOM"));
      }
      f.form->state().lessons.PageKey = key.toStdString();
      page->ShowCorrelativePanel(key.toStdString());
      QVERIFY(!page->correlativePanel->isHidden());
      QCOMPARE(page->correlativePanel->prefixGroup()->itemIndex(), 0);
      QCOMPARE(page->correlativePanel->suffixGroup()->itemIndex(), suffix);
      QCOMPARE(labelText(f, "Label6"), std::string("Ki"));
      QCOMPARE(QString::fromStdString(labelText(f, "Label9")), word);
      QCOMPARE(QString::fromStdString(labelText(f, "Label18")), meaning);
      // The window is never shown here, so isVisible() would be false for every widget. isHidden()
      // tells whether the widget itself was hidden.
      QCOMPARE(!page->correlativePanel->pronounHeading()->isHidden(), pronouns);
      QCOMPARE(!page->correlativePanel->pronounFrame()->isHidden(), pronouns);
      QCOMPARE(!page->correlativePanel->adverbHeading()->isHidden(), adverbs);
      QCOMPARE(!page->correlativePanel->adverbFrame()->isHidden(), adverbs);
      // The panel in the lessons and the correlatives tab keep separate selections, so the tab
      // still shows its start-up word.
      QCOMPARE(labelText(f, "Label67"), std::string("KIO"));  // the tab is untouched
    }
  }

  void lessonPanelShowsEsperantoLetters() {
    WindowFixture f;
    f.form->lessons()->ShowCorrelativePanel("*0603");
    f.form->lessons()->correlativePanel->prefixGroup()->setItemIndex(2);
    QCOMPARE(labelText(f, "Label6"), std::string("Ĉi"));
    QCOMPARE(labelText(f, "Label9"), std::string("ĈIO"));
    // Reads the label directly, without the helper's conversion, to check that the text put on
    // screen already has the real letter Ĉ.
    QCOMPARE(f.find<QLabel>("Label9")->text(), u("ĈIO"));
  }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
