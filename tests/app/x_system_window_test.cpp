// x-system typing on the real window: the dictionary search, the typing pad's switch, and
// the context-menu entry of both fields.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <memory>

#include "controls/context_menu.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "dictionary/dictionary_page.h"
#include "support/window_fixture.h"
#include "typing/typing_page.h"
#include "typing/x_system_entry.h"

using namespace testing_support;

namespace {

// Portuguese spells "ux" and even, here, an x-system word inside a translation.
void writeHorseDictionary() {
  writeFile("esppor.txt", course({"ĉevalo % (s.) # cavalo (cxevalo, sem os sinais)",
                                  "ĉevaleto % (s.) # cavalinho, pônei; cavalete",
                                  "lukso % (s.) # luxo", "tiri % (v.t.) # puxar"}));
}

std::vector<std::string> lines(const controls::LineView* v) {
  return v->lines();
}

void clickSearch(dictionary::DictionaryPage* p) {
  QTest::mouseClick(p->searchButton, Qt::LeftButton);
}

// Opens the field's context menu as the menu key does and picks the entry by its text.
void pickMenuEntry(QWidget* field, QWidget* receiver, const QString& entry) {
  QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(4, 4),
                         receiver->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(receiver, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY2(menu, "no context menu opened");
  QAction* picked = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == entry) picked = a;
  QVERIFY2(picked, qPrintable("no entry " + entry));
  QVERIFY(picked->isEnabled());
  picked->trigger();
  menu->close();
  QVERIFY(field->isVisible());
}

const QString kEntry = QString::fromLatin1(typing::kXSystemEntry);

// Sets the pad's text with characters [from, to) selected.
void setSelected(QPlainTextEdit* pad, const char* text, int from, int to) {
  pad->setPlainText(text);
  QTextCursor c = pad->textCursor();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  pad->setTextCursor(c);
}

}  // namespace

class XSystemWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void esperantoSearchConvertsPairsFirst() {
    WindowFixture f;
    writeHorseDictionary();
    auto* p = f.form->dictionary();
    f.form->show();
    p->searchField->setFocus();
    typeText(p->searchField, "^cevalo");
    clickSearch(p);
    const auto exact = lines(p->exactView), occurrences = lines(p->occurrenceView);
    QCOMPARE(exact.front(), c8("ĉevalo"));
    QCOMPARE(p->occurrenceCount->text(), QString("1"));

    p->searchField->clear();
    QTest::keyClicks(p->searchField, "cxevalo");
    QCOMPARE(p->searchField->text(), QString("cxevalo"));  // typing alone converts nothing
    clickSearch(p);
    QCOMPARE(p->searchField->text(), u("ĉevalo"));  // the learner sees the letter
    QCOMPARE(lines(p->exactView), exact);
    QCOMPARE(lines(p->occurrenceView), occurrences);
    QCOMPARE(p->occurrenceCount->text(), QString("1"));

    // Capitals and "xx" as the conversion has them.
    p->searchField->setText("CXEVALO");
    clickSearch(p);
    QCOMPARE(p->searchField->text(), u("ĈEVALO"));
    p->searchField->setText("cxxevalo");
    clickSearch(p);
    QCOMPARE(p->searchField->text(), u("cxevalo"));
    QCOMPARE(lines(p->exactView),
             std::vector<std::string>{"Ekzakta literkombino ne estis trovata"});
  }

  void portugueseSearchIsUnchanged() {
    WindowFixture f;
    writeHorseDictionary();
    auto* p = f.form->dictionary();
    p->languageGroup->setItemIndex(1);
    const struct {
      const char* typed;
      const char* firstLine;
    } cases[] = {
        {"cxevalo", "cavalo (cxevalo, sem os sinais)"},
        {"luxo", "luxo"},
        {"pux", "puxar"},
    };
    for (const auto& c : cases) {
      p->searchField->clear();
      QTest::keyClicks(p->searchField, c.typed);
      clickSearch(p);
      QCOMPARE(p->searchField->text(), QString(c.typed));
      QCOMPARE(p->portugueseCount->text(), QString("1"));
      QCOMPARE(lines(p->portugueseView).front(), c8(c.firstLine));
    }
  }

  void padSwitchIsOffAtStartAndReachable() {
    WindowFixture f;
    auto* p = f.form->typing();
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    QApplication::setActiveWindow(f.form.get());
    QToolButton* b = p->xSystemButton;
    QCOMPARE(b->text(), QString("x-sistemo"));
    QVERIFY(b->isCheckable());
    QVERIFY(!b->isChecked());
    QVERIFY(!b->toolTip().isEmpty());
    QCOMPARE(b->accessibleName(), QString("x-sistemo"));
    // In the free space of the top panel, above the pad.
    for (QWidget* other : {static_cast<QWidget*>(p->clearButton),
                           static_cast<QWidget*>(p->copyButton), static_cast<QWidget*>(p->pad)})
      QVERIFY(!b->geometry().intersects(other->geometry()));
    QVERIFY(b->parentWidget()->rect().contains(b->geometry()));
    p->pad->setFocus();
    QTest::keyClicks(p->pad, "sx");
    QCOMPARE(p->pad->toPlainText(), QString("sx"));             // off: the pad types as ever
    QTest::keyClick(p->pad, Qt::Key_Tab);                       // the speaker
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the switch beside it
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
    QTest::keyClick(b, Qt::Key_Space);
    QVERIFY(b->isChecked());
    QVERIFY(p->pad->xSystem());
    // A click switches it without taking the focus from the pad.
    p->pad->setFocus();
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!p->pad->xSystem());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->pad));
  }

  void padConvertsTypedPairs() {
    WindowFixture f;
    auto* p = f.form->typing();
    auto* pad = p->pad;
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    QTest::mouseClick(p->xSystemButton, Qt::LeftButton);
    pad->setFocus();
    const struct {
      const char* keys;
      const char* want;
    } cases[] = {
        {"sx", "ŝ"},
        {"cxx", "cx"},
        {"Cxu vi sxatas auxtojn?", "Ĉu vi ŝatas aŭtojn?"},
        {"GX", "Ĝ"},
        {"taksio ekzemplo x", "taksio ekzemplo x"},
    };
    for (const auto& c : cases) {
      p->clearButton->click();
      QTest::keyClicks(pad, c.keys);
      QCOMPARE(pad->toPlainText(), u(c.want));
    }
    // Backspace right after a conversion erases the letter, one press for one letter.
    p->clearButton->click();
    QTest::keyClicks(pad, "ajx");
    QTest::keyClick(pad, Qt::Key_Backspace);
    QCOMPARE(pad->toPlainText(), QString("a"));
    QTest::keyClicks(pad, "x");  // and the x typed next has no pair to undo
    QCOMPARE(pad->toPlainText(), QString("ax"));
    // A key typed over a selection converts nothing with the letter before it.
    setSelected(pad, "cab", 1, 3);
    QTest::keyClicks(pad, "x");
    QCOMPARE(pad->toPlainText(), QString("cx"));
    QTest::keyClicks(pad, "x");  // a second x: nothing was converted to give back
    QCOMPARE(pad->toPlainText(), QString("cxx"));
    // Not right after it: the caret moved away and back.
    p->clearButton->click();
    QTest::keyClicks(pad, "hx");
    QTest::keyClick(pad, Qt::Key_Left);
    QTest::keyClick(pad, Qt::Key_Right);
    QTest::keyClick(pad, Qt::Key_Backspace);
    QVERIFY(pad->toPlainText().isEmpty());
    // A line break stands between: nothing to pair with.
    QTest::keyClicks(pad, "u");
    QTest::keyClick(pad, Qt::Key_Return);
    QTest::keyClicks(pad, "x");
    QCOMPARE(pad->toPlainText(), QString("u\nx"));
  }

  void deadKeyWorksWithTheSwitchOn() {
    WindowFixture f;
    auto* p = f.form->typing();
    auto* field = f.form->dictionary()->searchField;
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    QTest::mouseClick(p->xSystemButton, Qt::LeftButton);
    p->pad->setFocus();
    typeText(p->pad, "^cx ~Ua ^");
    QCOMPARE(p->pad->toPlainText(), u("ĉx Ŭa "));  // a dead-key letter is no pair
    QVERIFY(f.form->state().DeadKeyPending);
    typeText(p->pad, "s");  // the flag set in the pad combines here
    QCOMPARE(p->pad->toPlainText(), u("ĉx Ŭa ŝ"));
    typeText(field, "^");  // and is shared with the search field
    typeText(p->pad, "gx");
    QCOMPARE(p->pad->toPlainText(), u("ĉx Ŭa ŝĝx"));
    QVERIFY(!f.form->state().DeadKeyPending);
  }

  void menuEntryConvertsPastedText() {
    WindowFixture f;
    auto* p = f.form->typing();
    auto* pad = p->pad;
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    QGuiApplication::clipboard()->setText("Mi sxatas cxokoladon, sed ne la auxtobuson. Taksio.");
    pad->setFocus();
    pad->paste();
    QCOMPARE(pad->toPlainText(), QString("Mi sxatas cxokoladon, sed ne la auxtobuson. Taksio."));
    pickMenuEntry(pad, pad->viewport(), kEntry);
    QCOMPARE(pad->toPlainText(), u("Mi ŝatas ĉokoladon, sed ne la aŭtobuson. Taksio."));
    // Only the selection when there is one.
    setSelected(pad, "sxi kaj gxi", 0, 3);
    pickMenuEntry(pad, pad->viewport(), kEntry);
    QCOMPARE(pad->toPlainText(), u("ŝi kaj gxi"));

    auto* d = f.form->dictionary();
    f.form->tabs->setCurrentIndex(4);
    QGuiApplication::clipboard()->setText("cxevalo");
    d->searchField->setFocus();
    d->searchField->paste();
    pickMenuEntry(d->searchField, d->searchField, kEntry);
    QCOMPARE(d->searchField->text(), u("ĉevalo"));
    d->searchField->undo();  // one step back to the pasted text
    QCOMPARE(d->searchField->text(), QString("cxevalo"));
  }

  void menuEntryIsDisabledForAPortugueseSearch() {
    WindowFixture f;
    auto* d = f.form->dictionary();
    f.form->show();
    f.form->tabs->setCurrentIndex(4);
    const auto entryEnabled = [d] {
      const std::unique_ptr<QMenu> menu(controls::buildContextMenu(d->searchField));
      for (QAction* a : menu->actions())
        if (a->text() == kEntry) return a->isEnabled();
      qFatal("no x-system entry");
    };
    d->searchField->setText("luxo");
    QVERIFY(entryEnabled());
    d->languageGroup->setItemIndex(1);
    QVERIFY(!entryEnabled());  // "luxo" is Portuguese, never "lŭo"
    d->languageGroup->setItemIndex(0);
    QVERIFY(entryEnabled());
  }

  void capitalisedEsperantoFindsItsHead() {
    WindowFixture f;
    writeHorseDictionary();
    auto* p = f.form->dictionary();
    for (const char* typed : {"CXEVALO", "Ĉevalo", "ĈEVALO"}) {
      p->searchField->setText(u(typed));
      clickSearch(p);
      QCOMPARE(lines(p->exactView).front(), c8("ĉevalo"));
      QCOMPARE(p->occurrenceCount->text(), QString("1"));
    }
  }
};

QTEST_MAIN(XSystemWindowTest)
#include "x_system_window_test.moc"
