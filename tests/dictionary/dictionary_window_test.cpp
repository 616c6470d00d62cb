// The dictionary tab on the real window.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "dictionary/dictionary_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

// Language 0 is Esperanto and 1 is Portuguese. The language and the text are set first because the
// search runs on the button's click, with what the controls hold then.
void search(dictionary::DictionaryPage* p, const char* utf8, int language) {
  p->languageGroup->setItemIndex(language);
  p->searchField->setText(u(utf8));
  QTest::mouseClick(p->searchButton, Qt::LeftButton);
}

// The view returns its lines in the course encoding; converting them lets the tests compare with
// plain UTF-8 literals.
std::vector<std::string> utf8Lines(const controls::LineView* v) {
  std::vector<std::string> out;
  for (const auto& l : v->lines()) out.push_back(text::toUtf8(l));
  return out;
}

}  // namespace

// Each test builds its own WindowFixture, so views, counts and the dictionary file start afresh
// and no test relies on an earlier one.
class DictionaryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void esperantoSearchFillsBothViews() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    search(p, "Hundo", 0);
    QCOMPARE(utf8Lines(p->exactView), (std::vector<std::string>{"hundo", "»»» (s.)cão, cachorro"}));
    QCOMPARE(p->exactView->lineColor(0), QColor(0, 0, 255));
    QCOMPARE(utf8Lines(p->occurrenceView),
             (std::vector<std::string>{"hundo", "»»» (s.) cão, cachorro", std::string(28, '_')}));
    QCOMPARE(p->occurrenceView->lineColor(1), QColor(128, 0, 0));
    // One hit fills three lines of the view, but the count is of hits. "0000" below is what a
    // count shows before its first search.
    QCOMPARE(p->occurrenceCount->text(), QString("1"));
    QCOMPARE(p->portugueseCount->text(), QString("0000"));  // the other language untouched
    QVERIFY(!p->portugueseView->holdsText());
  }

  void notFoundLinesShowTheirSearchsCount() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    // Read before the first search, while no hit has yet coloured the view.
    const QColor windowText = p->exactView->currentTextColor();
    search(p, "zzz", 0);
    QCOMPARE(utf8Lines(p->exactView),
             std::vector<std::string>{"Ekzakta literkombino ne estis trovata"});
    QCOMPARE(p->exactView->lineColor(0), windowText);
    QCOMPARE(utf8Lines(p->occurrenceView),
             std::vector<std::string>{"La literkombino ne estis trovata!"});
    QCOMPARE(p->occurrenceCount->text(), QString("0"));
    // This search is needed between the two failing ones: it sets the count to 2 and the text
    // colour to maroon, so the next checks can tell a renewed count from a stale one and see that
    // the colour stays.
    search(p, "und", 0);
    QCOMPARE(p->occurrenceCount->text(), QString("2"));
    search(p, "zzz", 0);
    QCOMPARE(p->occurrenceCount->text(), QString("0"));            // this search's, not the last
    QCOMPARE(p->occurrenceView->lineColor(0), QColor(128, 0, 0));  // the view's hit colour
    search(p, "zzz", 1);
    QCOMPARE(utf8Lines(p->portugueseView),
             std::vector<std::string>{"Vortoj kun la literkombino ne estis trovataj!"});
    QCOMPARE(p->portugueseCount->text(), QString("0"));
    QCOMPARE(p->occurrenceCount->text(), QString("0"));  // the other language's untouched
    QCOMPARE(utf8Lines(p->occurrenceView),
             std::vector<std::string>{"La literkombino ne estis trovata!"});
  }

  void portugueseSearch() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    // The text folds to "cÃo", which is not "cão".
    search(p, "CÃO", 1);  // Ã is no ASCII or Esperanto capital: no fold, no hit
    QCOMPARE(p->portugueseCount->text(), QString("0"));
    search(p, "cão", 1);
    // Two hits of three lines each, in the order of the file: the translation, the middle with the
    // head, then the rule.
    QCOMPARE(
        utf8Lines(p->portugueseView),
        (std::vector<std::string>{"cão, cachorro", "»»» »»» (s.) hundo", std::string(28, '_'),
                                  "filhote de cão", "»»» »»» (s.) hundido", std::string(28, '_')}));
    QCOMPARE(p->portugueseView->lineColor(0), QColor(0, 0, 0));
    QCOMPARE(p->portugueseCount->text(), QString("2"));
  }

  void emptySearchStopsAt101() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    std::vector<std::string> many(60, "hundo % (s.) # cachorro");
    // Rewritten while the window is open, and the next search already uses it, so the dictionary
    // is read at search time. With 60 lines, 101 hits need several from one line.
    writeFile("esppor.txt", course(many));
    search(p, "", 0);
    QCOMPARE(p->occurrenceCount->text(), QString("101"));
    // 101 hits of three lines each.
    QCOMPARE(p->occurrenceView->lineCount(), 303);
    search(p, "", 1);
    QCOMPARE(p->portugueseCount->text(), QString("101"));
  }

  void enterDoesNotSearchAndMissingFileClearsOnlyThePass() {
    WindowFixture f;
    auto* p = f.form->dictionary();
    search(p, "kato", 0);
    p->searchField->setText("iri");
    // The field now holds "iri", but the view must still show the result for "kato".
    QTest::keyClick(p->searchField, Qt::Key_Return);
    QCOMPARE(utf8Lines(p->exactView)[0], std::string("kato"));
    std::remove("esppor.txt");
    // The exact pass empties its view and then fails on the missing file. The failure ends the
    // whole click, so the occurrence pass never starts: its old result stays and only one error is
    // reported.
    QTest::mouseClick(p->searchButton, Qt::LeftButton);
    QCOMPARE(f.platform.errors(), std::vector<std::string>{"File not found"});
    QVERIFY(!p->exactView->holdsText());
    QCOMPARE(utf8Lines(p->occurrenceView)[0], std::string("kato"));
  }

  // Nothing in the three result views runs past their right edge: no sideways scrolling,
  // and the not-found lines, the longest the views show, stay whole.
  void resultsFitTheirViews_data() {
    // Qt Test calls the function of the same name once for each row. QFETCH finds a value by
    // column name and type, so both must agree with the declarations there.
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("language");
    QTest::newRow("not found, Esperanto") << "zzz" << 0;
    QTest::newRow("not found, Portuguese") << "zzz" << 1;
    QTest::newRow("long entry, Esperanto") << "longa" << 0;
    QTest::newRow("long entry, Portuguese") << "longa" << 1;
  }
  void resultsFitTheirViews() {
    QFETCH(QString, word);
    QFETCH(int, language);
    WindowFixture f;
    writeFile("esppor.txt",
              course({"longa % (adj.) # longo, comprido, extenso, demorado, que dura muito tempo, "
                      "que se estende por uma grande distância (longa)"}));
    // The dictionary tab must be the current one and the window shown, or the views would not have
    // their real widths.
    f.form->tabs->setCurrentIndex(4);
    f.form->show();
    auto* p = f.form->dictionary();
    search(p, word.toUtf8().constData(), language);
    // Lets pending layout events finish before anything is measured.
    QCoreApplication::processEvents();
    for (controls::LineView* v : {p->exactView, p->occurrenceView, p->portugueseView}) {
      QVERIFY2(v->horizontalScrollBar()->maximum() == 0, qPrintable(v->objectName()));
      // Measures each paragraph's laid-out text as well, so the check does not rest on the scroll
      // bar alone.
      for (QTextBlock b = v->document()->begin(); b.isValid(); b = b.next())
        QVERIFY(b.layout()->boundingRect().width() <= v->viewport()->width());
    }
  }

  void spinButtonDoesNothing() {
    WindowFixture f;
    auto* spin = f.find<QAbstractSpinBox>("RxSpinButton1");
    spin->stepUp();
    spin->stepDown();
    // Had a step started a search, the exact view would hold text, at least the not-found line.
    QVERIFY(f.platform.shown.empty());
    QVERIFY(!f.form->dictionary()->exactView->holdsText());
  }
};

// Creates the application object that widgets need before the tests run. The moc include after it
// is required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(DictionaryWindowTest)
#include "dictionary_window_test.moc"
