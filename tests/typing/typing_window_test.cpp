// The typing pad on the real window and the clipboard.
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "support/window_fixture.h"
#include "typing/typing_page.h"

using namespace testing_support;

// Qt Test runs each private slot as a test. Each one builds its own window and temporary
// directory, but the clipboard belongs to the application.
class TypingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void typingCopyingAndClearing() {
    WindowFixture f;
    auto* p = f.form->typing();
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    p->pad->setFocus();
    typeText(p->pad, u("^cu ^s"));
    // Return goes as a real key click, since typeText sends key code 0 with only the character's
    // text.
    QTest::keyClick(p->pad, Qt::Key_Return);
    typeText(p->pad, u("~gi"));
    QCOMPARE(p->pad->toPlainText(), u("ĉu ŝ\nĝi"));
    // Only part of it selected: "Kopiu" still copies the whole text.
    QTextCursor c = p->pad->textCursor();
    c.setPosition(1);
    // This selects just the second character, the "u", so a copy limited to the selection would
    // fail the checks below.
    c.setPosition(2, QTextCursor::KeepAnchor);
    p->pad->setTextCursor(c);
    QTest::mouseClick(p->copyButton, Qt::LeftButton);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(QString::fromUtf8(mime->data("text/plain;charset=utf-8")), u("ĉu ŝ\r\nĝi"));
    QCOMPARE(QGuiApplication::clipboard()->text(), u("ĉu ŝ\r\nĝi"));
    QCOMPARE(QGuiApplication::clipboard()->text().at(0).unicode(), char16_t(0x0109));
    // Copying leaves the whole pad selected. Only the sizes are compared because selectedText()
    // separates paragraphs with U+2029 where toPlainText() has a line feed.
    QCOMPARE(p->pad->textCursor().selectedText().size(), p->pad->toPlainText().size());
    // Read before the click, because clearing the pad must leave the dead-key flag as it was.
    const bool flag = f.form->state().DeadKeyPending;
    QTest::mouseClick(p->clearButton, Qt::LeftButton);
    QVERIFY(p->pad->toPlainText().isEmpty());
    QCOMPARE(f.form->state().DeadKeyPending, flag);
    // An empty pad copies nothing: the clipboard keeps what it held.
    QGuiApplication::clipboard()->setText("kept");
    QTest::mouseClick(p->copyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
    QTest::mouseClick(p->clearButton, Qt::LeftButton);  // clearing an empty pad changes nothing
    QVERIFY(p->pad->toPlainText().isEmpty());
    QVERIFY(p->statusBar->currentMessage().isEmpty());
  }

  // The line is 360 characters long (60 times 6). Breaks that only the display makes must not turn
  // into line ends in the copied text.
  void wrappedLinesArriveAsOneLine() {
    WindowFixture f;
    auto* p = f.form->typing();
    f.form->show();
    const QString longLine = QString("vorto ").repeated(60);
    p->pad->setPlainText(longLine);
    QCOMPARE(p->clipboardText(), longLine);
  }

  void tabMovesTheFocusThroughTheButtons() {
    WindowFixture f;
    auto* p = f.form->typing();
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    // focusWidget() follows the active window, so the checks below need this window to be active.
    QApplication::setActiveWindow(f.form.get());
    p->pad->setFocus();
    QTest::keyClick(p->pad, Qt::Key_Tab);
    // Tab has to leave the pad without typing a tab character into it.
    QVERIFY(p->pad->toPlainText().isEmpty());
    // The top row from left to right: the speaker, the switch, then "Purigu" and "Kopiu".
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("listenPad"));
    for (QWidget* next :
         std::initializer_list<QWidget*>{p->xSystemButton, p->clearButton, p->copyButton}) {
      // The key goes to whatever holds the focus now, so each step starts where the last one
      // really ended.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }
};

QTEST_MAIN(TypingWindowTest)
#include "typing_window_test.moc"
