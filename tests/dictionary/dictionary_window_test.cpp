// The dictionary tab on the real window.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "controls/radio_group.h"
#include "controls/rich_view.h"
#include "dictionary/dictionary_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

void search(dictionary::DictionaryPage* p, const char* utf8, int language) {
  p->RadioGroup1->setItemIndex(language);
  p->Edit3->setText(u(utf8));
  QTest::mouseClick(p->RxSpeedButton1, Qt::LeftButton);
}

std::vector<std::string> utf8Lines(const controls::RichView* v) {
  std::vector<std::string> out;
  for (const auto& l : v->lines()) out.push_back(text::toUtf8(l));
  return out;
}

}  // namespace

class DictionaryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void esperantoSearchFillsBothViews() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    search(p, "Hundo", 0);
    QCOMPARE(utf8Lines(p->RichEdit2), (std::vector<std::string>{"hundo", "»»» (s.)cão, cachorro"}));
    QCOMPARE(p->RichEdit2->lineColor(0), QColor(0, 0, 255));
    QCOMPARE(utf8Lines(p->RichEdit3),
             (std::vector<std::string>{"hundo", "»»» (s.) cão, cachorro", std::string(28, '_')}));
    QCOMPARE(p->RichEdit3->lineColor(1), QColor(128, 0, 0));
    QCOMPARE(p->RxLabel6->text(), QString("1"));
    QCOMPARE(p->RxLabel8->text(), QString("0000"));  // the other language untouched
    QVERIFY(!p->RichEdit4->holdsText());
  }

  void notFoundLinesAndCountsThatStay() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    const QColor windowText = p->RichEdit2->currentTextColor();
    search(p, "zzz", 0);
    QCOMPARE(utf8Lines(p->RichEdit2),
             std::vector<std::string>{"Ekzakta literkombino ne estis trovata"});
    QCOMPARE(p->RichEdit2->lineColor(0), windowText);
    QCOMPARE(utf8Lines(p->RichEdit3),
             std::vector<std::string>{"La literkombino ne estis trovata!"});
    QCOMPARE(p->RxLabel6->text(), QString("0000"));
    search(p, "und", 0);
    QCOMPARE(p->RxLabel6->text(), QString("2"));
    search(p, "zzz", 0);
    QCOMPARE(p->RxLabel6->text(), QString("2"));              // kept from the last hit
    QCOMPARE(p->RichEdit3->lineColor(0), QColor(128, 0, 0));  // the view's hit colour
    search(p, "zzz", 1);
    QCOMPARE(utf8Lines(p->RichEdit4),
             std::vector<std::string>{"Vortoj kun la literkombino ne estis trovataj!"});
    QCOMPARE(p->RxLabel6->text(), QString("2"));
    QCOMPARE(utf8Lines(p->RichEdit3),
             std::vector<std::string>{"La literkombino ne estis trovata!"});
  }

  void portugueseSearch() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    search(p, "CÃO", 1);  // Ã is not an ASCII capital: no fold, no hit
    QCOMPARE(p->RxLabel8->text(), QString("0000"));
    search(p, "cão", 1);
    QCOMPARE(
        utf8Lines(p->RichEdit4),
        (std::vector<std::string>{"cão, cachorro", "»»» »»» (s.) hundo", std::string(28, '_'),
                                  "filhote de cão", "»»» »»» (s.) hundido", std::string(28, '_')}));
    QCOMPARE(p->RichEdit4->lineColor(0), QColor(0, 0, 0));
    QCOMPARE(p->RxLabel8->text(), QString("2"));
  }

  void emptySearchStopsAt101() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    std::vector<std::string> many(60, "hundo % (s.) # cachorro");
    writeFile("esppor.txt", course(many));
    search(p, "", 0);
    QCOMPARE(p->RxLabel6->text(), QString("101"));
    QCOMPARE(p->RichEdit3->lineCount(), 303);
    search(p, "", 1);
    QCOMPARE(p->RxLabel8->text(), QString("101"));
  }

  void enterDoesNotSearchAndMissingFileClearsOnlyThePass() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    search(p, "kato", 0);
    p->Edit3->setText("iri");
    QTest::keyClick(p->Edit3, Qt::Key_Return);
    QCOMPARE(utf8Lines(p->RichEdit2)[0], std::string("kato"));
    std::remove("esppor.txt");
    QTest::mouseClick(p->RxSpeedButton1, Qt::LeftButton);
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    QVERIFY(!p->RichEdit2->holdsText());
    QCOMPARE(utf8Lines(p->RichEdit3)[0], std::string("kato"));
  }

  void spinButtonDoesNothing() {
    WindowFixture f;
    auto* spin = f.find<QAbstractSpinBox>("RxSpinButton1");
    spin->stepUp();
    spin->stepDown();
    QVERIFY(f.platform.shown.empty());
    QVERIFY(!f.form->dictionary()->RichEdit2->holdsText());
  }
};

QTEST_MAIN(DictionaryWindowTest)
#include "dictionary_window_test.moc"
