// The window from the keyboard alone: the order Tab takes on each page, Space and Return on
// the die and the buttons, the tab keys, the text-size keys, and Esc on the message boxes.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/window_keys.h"
#include "controls/line_view.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "lookup/word_hooks.h"
#include "platform/qt_platform.h"
#include "quiz/quiz_page.h"
#include "support/window_fixture.h"
#include "typing/typing_page.h"

using namespace testing_support;

namespace {

// The window shown and active, as the shortcuts need it.
struct ShownWindow : WindowFixture {
  ShownWindow() {
    form->show();
    // Ends the whole test program: a QVERIFY here would only leave the constructor, and the test
    // would go on with a window that gets no shortcuts.
    if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window did not become active");
  }
};

// The focus chain of the current page, from the tab bar round to it again; a radio group
// is one stop (the arrow keys move inside it).
QStringList tabOrder(app::MainWindow& form) {
  auto* bar = form.tabs->findChild<QTabBar*>();
  // Starting on the bar keeps it out of the list, and coming back to it marks the end of the
  // round.
  bar->setFocus();
  QStringList names;
  // The limit ends the walk when the focus never comes back to the bar, for instance when a field
  // keeps Tab for itself; the list is then wrong and the comparison fails instead of the test
  // hanging.
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    if (w == bar || !w) break;
    // A focused widget without a name of its own is listed under its parent's name, so the inner
    // part of a composite control stands for that control.
    names << (w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
  }
  return names;
}

// The focus widget is looked up afresh for each key, since the key before may have moved the
// focus. Some widget must have the focus when this is called.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

}  // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data runs before its namesake
// and fills the rows that QFETCH reads there.
class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void tabFollowsEachPageFromTopLeft_data() {
    QTest::addColumn<int>("tab");
    // Stands for more than a round: on tab 5 it opens a question, on tab 1 it shows the continue
    // button. The other tabs take no notice of it.
    QTest::addColumn<bool>("roundStarted");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Informoj") << 0 << false
                              << QStringList{"intro", "progressButton", "windowScaleBox", "Memo2"};
    QTest::newRow("Lecionoj") << 1 << false
                              << QStringList{"ComboBox2", "RxSpinEdit1", "titulo", "RichEdit1"};
    QTest::newRow("Lecionoj, a page to go on from")
        << 1 << true
        << QStringList{"ComboBox2", "RxSpinEdit1", "continueButton", "titulo", "RichEdit1"};
    QTest::newRow("Ekzercoj, a drill")
        << 2 << false
        << QStringList{"ComboBox1", "RadioGroup4", "Edit1",         "dictationButton", "Edit2",
                       "btResp",    "btOutra",     "writtenAnswer", "checkButton"};
    QTest::newRow("Korelativoj") << 3 << false
                                 << QStringList{"RadioGroup6", "RadioGroup5", "correlativeTable"};
    QTest::newRow("Vortaro") << 4 << false
                             << QStringList{"Edit3",       "RxSpinButton1", "RxSpeedButton1",
                                            "RadioGroup1", "RichEdit2",     "RichEdit3",
                                            "RichEdit4"};
    QTest::newRow("Vortara Ludo, before a round")
        << 5 << false << QStringList{"RxDice1", "BitBtn1", "listenQuizWord", "Button1"};
    QTest::newRow("Vortara Ludo, in a round")
        << 5 << true
        << QStringList{"RxDice1", "BitBtn1", "listenQuizWord", "RadioGroup2", "Button1"};
    QTest::newRow("Tajpilo") << 6 << false
                             << QStringList{"Memo3", "listenPad", "xSystemButton", "BitBtn2",
                                            "BitBtn3"};
  }
  void tabFollowsEachPageFromTopLeft() {
    QFETCH(int, tab);
    QFETCH(bool, roundStarted);
    QFETCH(QStringList, order);
    ShownWindow f;
    f.form->tabs->setCurrentIndex(tab);
    if (roundStarted && tab == 5) f.form->quiz()->newQuestionButton->click();
    if (roundStarted && tab == 1) f.form->lessons()->showContinue(true, "");
    // The walk is repeated until the order matches or the time runs out, which gives the page time
    // to settle. Each try is independent, because tabOrder begins at the tab bar again.
    QTRY_COMPARE(tabOrder(*f.form), order);
  }

  void spaceAndReturnPressTheDieAndEveryButton_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    for (auto [tab, name] :
         std::initializer_list<std::pair<int, const char*>>{{2, "btResp"},
                                                            {2, "btOutra"},
                                                            {4, "RxSpeedButton1"},
                                                            {5, "BitBtn1"},
                                                            {5, "Button1"},
                                                            {6, "BitBtn2"},
                                                            {6, "BitBtn3"},
                                                            {6, "xSystemButton"},
                                                            {6, "listenPad"}})
      QTest::newRow(name) << tab << QString(name);
  }
  void spaceAndReturnPressTheDieAndEveryButton() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    ShownWindow f;
    f.form->tabs->setCurrentIndex(tab);
    auto* button = f.find<QAbstractButton>(name.toLatin1().constData());
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    button->setFocus();
    // Return is the key of the main block and Enter that of the keypad; Qt reports them as
    // different keys. A press that moved the focus off the button would send the next key
    // elsewhere, so the count of 3 also shows that the focus stays.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) pressKey(key);
    QCOMPARE(clicks.count(), 3);
  }

  void spaceAndReturnThrowTheDie() {
    ShownWindow f;
    f.form->tabs->setCurrentIndex(5);
    f.form->quiz()->die->setFocus();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) pressKey(key);
    // The count starts at 0 in a new window and each throw adds one, so three keys give 3.
    QCOMPARE(f.form->state().quiz.RoundCount, 3);
  }

  void ctrlTabAndCtrlDigitsChooseTheTabs() {
    ShownWindow f;
    auto* tabs = f.form->tabs;
    // Tab 6 is the last of the seven, so the first Ctrl+Tab has to wrap round to 0 and the second
    // goes on to 1.
    tabs->setCurrentIndex(6);
    f.form->typing()->pad->setFocus();           // from inside a text field too
    pressKey(Qt::Key_Tab, Qt::ControlModifier);  // after the last, the first
    QCOMPARE(tabs->currentIndex(), 0);
    pressKey(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    for (int i = 0; i < 7; ++i) {
      f.form->dictionary()->searchField->setFocus();
      // Qt's codes for the digit keys follow one another, so i = 0 sends Ctrl+1 for tab 0 and i =
      // 6 sends Ctrl+7 for tab 6.
      pressKey(Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
      QCOMPARE(tabs->currentIndex(), i);
    }
    // tabText returns the caption with its mnemonic marks, so an ampersand added for a shortcut
    // would show here.
    QCOMPARE(tabs->tabText(4), QString("Vortaro"));  // the captions stay as they are
  }

  // Ctrl+Shift+Tab steps back one tab, before the first to the last, whichever key the
  // system delivers for it: X turns Shift+Tab into Backtab.
  void ctrlShiftTabSelectsThePreviousTab_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("as X delivers it") << int(Qt::Key_Backtab);
    QTest::newRow("as Tab") << int(Qt::Key_Tab);
  }
  void ctrlShiftTabSelectsThePreviousTab() {
    QFETCH(int, key);
    ShownWindow f;
    auto* tabs = f.form->tabs;
    // From inside the typing pad, which takes Tab for itself, and from the dictionary's
    // search field.
    const std::vector<std::pair<int, QWidget*>> from = {{6, f.form->typing()->pad},
                                                        {4, f.form->dictionary()->searchField}};
    for (const auto& [tab, field] : from) {
      tabs->setCurrentIndex(tab);
      field->setFocus();
      pressKey(Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
      // From the typing pad on tab 6 this expects 5, and from the search field on tab 4 it expects
      // 3.
      QCOMPARE(tabs->currentIndex(), tab - 1);
    }
    tabs->setCurrentIndex(0);
    pressKey(Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 6);  // before the first, the last
  }

  // The views' text grows and shrinks in steps; the views keep their places, and a page
  // built later starts at the size chosen.
  void textSizeKeys() {
    ShownWindow f;
    auto* view = f.form->lessons()->lessonView;
    const QFont first = view->font();
    const QRect place = view->geometry();
    pressKey(Qt::Key_Plus, Qt::ControlModifier);
    // Ctrl with the equals key enlarges as Ctrl+Plus does. One step is an eighth of the first
    // size, so the two presses together give 1 + 2/8 = 1.25.
    pressKey(Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(view->font().pointSizeF(), first.pointSizeF() * 1.25);
    QCOMPARE(view->font().family(), first.family());
    // Must come before the call to typing() below, which builds the page; otherwise the pad would
    // only show that an existing page is resized, not that a new one starts at the chosen size.
    QVERIFY(!f.form->pageBuilt(6));
    auto* pad = f.form->typing()->pad;
    // 13 × 1.25 is 16.25, and a pixel size is a whole number.
    QCOMPARE(pad->font().pixelSize(), 16);  // 13 px, a quarter larger
    pressKey(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view->font().pointSizeF(), first.pointSizeF() * 1.125);
    // Far more presses than needed: from one step up, seven more reach 1 + 8/8 = 2, and the rest
    // must change nothing.
    for (int i = 0; i < 20; ++i) pressKey(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->font().pointSizeF(), first.pointSizeF() * 2);  // the largest
    QCOMPARE(view->geometry(), place);
    pressKey(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view->font(), first);
    QCOMPARE(pad->font().pixelSize(), 13);
    // Goes past the lower limit in the same way. The step count is negative below the first size,
    // so the factor 1 + step/8 falls under 1; dividing by 8.0 keeps the fraction.
    for (int i = 0; i < 20; ++i) pressKey(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.form->keys->textStep(), app::WindowKeys::kSmallest);
    for (auto* v : {f.form->dictionary()->exactView, f.form->dictionary()->portugueseView})
      QCOMPARE(v->font().pointSizeF(), first.pointSizeF() * (1 + app::WindowKeys::kSmallest / 8.0));
  }

  // Without a Menu key: Shift+F10 opens the context menu at the text cursor, and Ctrl+D
  // looks up the word there.
  void shiftF10AndCtrlDWorkAtTheTextCursor() {
    ShownWindow f;
    // The course has to be on disk before tab 1 is chosen, because the word is looked for in the
    // view straight after.
    writeFile("leciono.txt", course({"*I000", "-x-Bonvenon", "  Mi vidis la hundojn.", "@"}));
    f.form->tabs->setCurrentIndex(1);
    auto* view = f.form->lessons()->lessonView;
    view->setFocus();
    QTextCursor at = view->document()->find("hundojn");
    // Puts the cursor inside the word, between "hu" and "ndojn", with nothing selected, so the
    // look-up has to find the word's bounds itself.
    at.setPosition(at.selectionStart() + 2);
    view->setTextCursor(at);
    QRect menu;
    QStringList entries;
    // Queued before the key is sent, so that it still runs if the open menu holds pressKey in an
    // event loop of its own. It notes the menu's place and entries, then closes it, as neither can
    // be read afterwards.
    QTimer::singleShot(0, [&] {
      if (auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        menu = opened->geometry();
        for (QAction* a : opened->actions()) entries << a->text();
        opened->close();
      }
    });
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!menu.isNull());
    const QRect caret = view->cursorRect();
    // The menu's geometry is in screen coordinates and cursorRect in those of the viewport, so one
    // is mapped to the other before they are compared.
    const QPoint menuAt = view->viewport()->mapFromGlobal(menu.topLeft());
    QVERIFY2(std::abs(menuAt.x() - caret.center().x()) <= 2 &&
                 std::abs(menuAt.y() - caret.center().y()) <= caret.height(),
             "the menu opens at the text cursor");
    QVERIFY2(entries.contains(QString::fromUtf8(lookup::kMenuEntry)),
             qPrintable(entries.join('|')));

    view->activateWindow();
    view->setFocus();
    // The focus may come back only some time after the menu has closed, and Ctrl+D goes to
    // whichever widget has it.
    QTRY_COMPARE(QApplication::focusWidget(), view);
    pressKey(Qt::Key_D, Qt::ControlModifier);
    auto* popup = f.form->wordLookupHooks()->popup();
    QTRY_VERIFY(popup->isVisible());
    // The plural accusative "hundojn" is shown under its head "hundo".
    QCOMPARE(popup->entryView->lines().front(), std::string("hundo"));
  }

  // Qt's own texts speak Portuguese to a desktop set to Esperanto or Portuguese.
  void qtTextsInPortuguese() {
    // The rows fix the rule: the list is read in order of preference, German is passed over, but
    // English ahead of Portuguese means no catalogue. Region and separator make no difference, and
    // an empty list gives none.
    const std::pair<QStringList, QString> rows[] = {{{"eo"}, "qtbase_pt_BR"},
                                                    {{"pt-BR"}, "qtbase_pt_BR"},
                                                    {{"pt_PT", "en"}, "qtbase_pt_BR"},
                                                    {{"de-DE", "eo-001"}, "qtbase_pt_BR"},
                                                    {{"en-US", "pt-BR"}, ""},
                                                    {{"de-DE"}, ""},
                                                    {{}, ""}};
    for (const auto& [languages, catalogue] : rows)
      QCOMPARE(app::qtCatalogueFor(languages), catalogue);
    QTranslator* portuguese = app::installQtTranslations(*qApp, {"eo"});
    QVERIFY(portuguese);
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    // A menu text may carry its shortcut after a tab character; only the caption before it is
    // kept, so "&Copiar" can be compared whole.
    for (QAction* a : menu->actions()) entries << a->text().section(u'\t', 0, 0);
    // Taken out again so that the tests after this one run with Qt's untranslated texts. The
    // caller owns the translator and deletes it.
    QCoreApplication::removeTranslator(portuguese);
    delete portuguese;
    QVERIFY2(entries.contains("&Copiar"), qPrintable(entries.join('|')));
    QVERIFY(!app::installQtTranslations(*qApp, {"en-GB"}));
  }

  // Enlarged text reaches every text the learner reads: the lesson view wraps at its edge
  // instead of running past it, and a label or field grows as far as its text still fits.
  void textZoomReachesEveryTextAndRewraps() {
    ShownWindow f;
    writeFile(
        "leciono.txt",
        course({"*I000", "-x-Bonvenon",
                "  Mi vidis la hundojn kaj la katojn en la granda verda parko hieraŭ.", "@"}));
    f.form->tabs->setCurrentIndex(1);
    auto* lessons = f.form->lessons();
    auto* view = lessons->lessonView;
    QTRY_VERIFY(view->lineCount() > 0);
    QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);  // as built
    // Opens a round, so that the first answer option has a text to measure.
    f.form->quiz()->newQuestionButton->click();
    QLabel* option = f.form->quiz()->options[0];
    auto* question = f.form->exercises()->questionField;
    const qreal first[] = {lessons->lessonTitle->font().pointSizeF(), option->font().pointSizeF(),
                           question->font().pointSizeF()};
    // The window starts at step 0, so kLargest presses arrive exactly at the largest size.
    for (int i = 0; i < app::WindowKeys::kLargest; ++i) pressKey(Qt::Key_Plus, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(view->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A maximum of 0 means that nothing lies beyond the right edge, so no text has to be scrolled
    // to sideways.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QVERIFY(view->document()->firstBlock().layout()->lineCount() > 1);  // wrapped
    const qreal now[] = {lessons->lessonTitle->font().pointSizeF(), option->font().pointSizeF(),
                         question->font().pointSizeF()};
    // Asks only for growth, not for a given factor, since a label or field may stop short of the
    // full size where its text would no longer fit.
    for (int i = 0; i < 3; ++i) QVERIFY2(now[i] > first[i], qPrintable(QString::number(i)));
    // The option is limited by its width and the question field by its height, so each is measured
    // in that direction.
    QVERIFY(QFontMetrics(option->font()).horizontalAdvance(option->text()) <= option->width());
    QVERIFY(QFontMetrics(question->font()).height() <= question->height());
    pressKey(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(option->font().pointSizeF(), first[1]);
  }

  // Esc closes the message box and the error report as their OK button does.
  void escapeClosesTheBoxes() {
    platform::QtPlatform platform({0, 0, 0});
    for (bool error : {false, true}) {
      bool closedByEscape = false;
      // The dialog calls below return only when their box is closed, so the key press has to be
      // scheduled beforehand; it then runs while the box is open.
      QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Escape);
        closedByEscape = !box->isVisible();
        if (!closedByEscape) box->done(0);  // so that the test goes on
      });
      if (error)
        platform.errorReport("File not found");
      else
        platform.messageDialog("Saluton");
      QVERIFY(closedByEscape);
    }
  }
};

// Supplies a main function that creates the QApplication which the widgets and qApp need.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
