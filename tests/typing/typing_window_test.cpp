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

class TypingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void typingCopyingAndClearing() {
    WindowFixture f;
    auto* p = f.form->typing();
    f.form->show();
    f.form->PageControl1->setCurrentIndex(6);
    p->Memo3->setFocus();
    typeText(p->Memo3, u("^cu ^s"));
    QTest::keyClick(p->Memo3, Qt::Key_Return);
    typeText(p->Memo3, u("~gi"));
    QCOMPARE(p->Memo3->toPlainText(), u("ĉu ŝ\nĝi"));
    // Only part of it selected: "Kopiu" still copies the whole text.
    QTextCursor c = p->Memo3->textCursor();
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    p->Memo3->setTextCursor(c);
    QTest::mouseClick(p->BitBtn3, Qt::LeftButton);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(QString::fromUtf8(mime->data("text/plain;charset=utf-8")), u("ĉu ŝ\r\nĝi"));
    QCOMPARE(QGuiApplication::clipboard()->text(), u("ĉu ŝ\r\nĝi"));
    QCOMPARE(QGuiApplication::clipboard()->text().at(0).unicode(), char16_t(0x0109));
    QCOMPARE(p->Memo3->textCursor().selectedText().size(), p->Memo3->toPlainText().size());
    const bool flag = f.form->state().DeadKeyPending;
    QTest::mouseClick(p->BitBtn2, Qt::LeftButton);
    QVERIFY(p->Memo3->toPlainText().isEmpty());
    QCOMPARE(f.form->state().DeadKeyPending, flag);
    // An empty pad copies nothing: the clipboard keeps what it held.
    QGuiApplication::clipboard()->setText("kept");
    QTest::mouseClick(p->BitBtn3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
    QTest::mouseClick(p->BitBtn2, Qt::LeftButton);  // clearing an empty pad changes nothing
    QVERIFY(p->Memo3->toPlainText().isEmpty());
    QVERIFY(p->StatusBar1->currentMessage().isEmpty());
  }

  void wrappedLinesArriveAsOneLine() {
    WindowFixture f;
    auto* p = f.form->typing();
    f.form->show();
    const QString longLine = QString("vorto ").repeated(60);
    p->Memo3->setPlainText(longLine);
    QCOMPARE(p->clipboardText(), longLine);
  }

  void tabMovesTheFocusThroughTheButtons() {
    WindowFixture f;
    auto* p = f.form->typing();
    f.form->show();
    f.form->PageControl1->setCurrentIndex(6);
    QApplication::setActiveWindow(f.form.get());
    p->Memo3->setFocus();
    QTest::keyClick(p->Memo3, Qt::Key_Tab);
    QVERIFY(p->Memo3->toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->BitBtn2));
    QTest::keyClick(p->BitBtn2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->BitBtn3));
  }
};

QTEST_MAIN(TypingWindowTest)
#include "typing_window_test.moc"
