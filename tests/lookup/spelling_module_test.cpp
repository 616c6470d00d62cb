// The Portuguese spelling dictionary as the window reads it, through its module.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <thread>

#include "lookup/spelling_loader.h"

class SpellingModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void theModuleReadsThePortugueseDictionary() {
    const auto portuguese = lookup::loadPortugueseSpellingModule(QStringLiteral(TAVOKO_MODULE_DIR));
    QVERIFY(portuguese);
    QVERIFY(portuguese->knows("queremos"));
    QVERIFY(!portuguese->knows("hundo"));
  }

  // The look-up and the voices ask from threads of their own and share one copy.
  void theProgramHoldsOneCopy() {
    const QString dir = QStringLiteral(TAVOKO_MODULE_DIR);
    std::shared_ptr<const lookup::SpellingChecker> fromThread;
    std::thread other([&] { fromThread = lookup::sharedPortugueseSpelling(dir); });
    const auto here = lookup::sharedPortugueseSpelling(dir);
    other.join();
    QVERIFY(here);
    QCOMPARE(here.get(), fromThread.get());
  }

  void aMissingModuleLeavesTheLayoutToDecide() {
    QTemporaryDir empty;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^tavoko: no Portuguese spelling: "));
    QVERIFY(!lookup::loadPortugueseSpellingModule(empty.path()));
  }
};

QTEST_GUILESS_MAIN(SpellingModuleTest)
#include "spelling_module_test.moc"
