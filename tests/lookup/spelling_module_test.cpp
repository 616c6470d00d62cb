// The Portuguese spelling dictionary as the window reads it, through its module.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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

  void aMissingModuleLeavesTheLayoutToDecide() {
    QTemporaryDir empty;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^tavoko: no Portuguese spelling: "));
    QVERIFY(!lookup::loadPortugueseSpellingModule(empty.path()));
  }
};

QTEST_GUILESS_MAIN(SpellingModuleTest)
#include "spelling_module_test.moc"
