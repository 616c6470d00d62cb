// The real platform services: after an end request a later message closes by itself, and
// the program ends at the first turn of its event loop once the window has been shown.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/run.h"
#include "platform/qt_platform.h"
#include "support/temp_dir.h"
#include "text/file_sums.h"

using namespace testing_support;

// Notes the moment the window is shown, however briefly.
class ShowWatch : public QObject {
 public:
  bool formShown = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->objectName() == "Form1") formShown = true;
    return false;
  }
};

class EndRequestTest : public QObject {
  Q_OBJECT

 private slots:
  void twoMismatchesOneWaitThenTheProgramEnds() {
    TempWorkDir dir;
    writeFile("ekzerco.txt", "*0101\r\n*L\r\nT:x\r\nline\r\n@@\r\n");
    writeFile("leciono.txt", "*I000\r\n-x-t\r\na\r\n@\r\n");
    writeFile("esppor.txt", "a % (s.) # b\r\n");
    // The first and the third file differ from what the program expects.
    platform::QtPlatform platform({text::FileByteSum("ekzerco.txt") + 1,
                                   text::FileByteSum("leciono.txt"),
                                   text::FileCharCount("esppor.txt") + 1});
    int boxesSeen = 0;
    // Answers the first box as the learner would; any later box must close by itself.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          if (box->property("seen").isNull()) {
            box->setProperty("seen", true);
            ++boxesSeen;
          }
          if (boxesSeen == 1) box->accept();
        }
      }
    });
    watcher.start(20);
    ShowWatch showWatch;
    qApp->installEventFilter(&showWatch);
    QTimer guard;  // a hang would fail here rather than block the suite
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    const int rc = app::run(*qApp, platform);
    QCOMPARE(rc, 0);
    QVERIFY(platform.endRequested());
    QVERIFY(showWatch.formShown);
    QCOMPARE(boxesSeen, 1);  // the second closed before the learner could see it
  }
};

QTEST_MAIN(EndRequestTest)
#include "end_request_test.moc"
