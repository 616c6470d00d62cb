// The look-up pop-up on the real window with fixture data files: what it shows, its size
// and place, what closes it, what a screen reader hears, and its way to the dictionary tab.
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include "controls/announcer.h"
#include "controls/key_input.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "dictionary/dictionary_page.h"
#include "lessons/lessons_page.h"
#include "lookup_window.h"

using namespace testing_support;
using namespace lookup_testing;

namespace {

// A dictionary with a word of two readings, one long translation and a head of many lines.
void writeLongDictionary() {
  std::vector<std::string> lines = {
      "helpo % (s.) # ajuda", "helpon % (interj.) # socorro!", "hundo % (s.) # cão, cachorro",
      "longa % (adj.) # longo, comprido, extenso, demorado, que dura muito tempo, que se estende "
      "por uma grande distância, que não acaba nunca"};
  for (int i = 0; i < 30; ++i) lines.emplace_back("multa % (adj.) # muito, numeroso");
  writeFile("esppor.txt", course(lines));
}

// Shows kLessonPage and double-clicks `word` there; whether the pop-up opened.
bool openOnLessonWord(WindowFixture& f, const char* word) {
  showLessonPage(f);
  doubleClick(f.form->lessons()->lessonView, word);
  return QTest::qWaitFor([&f] { return f.form->wordLookupHooks()->popup()->isVisible(); });
}

// What the "Vortaro" tab shows, everything a search can change.
struct DictionaryTab {
  int tab;
  QString searchText;
  int language;
  std::vector<std::string> exact, occurrences, portuguese;
  std::vector<QRgb> exactColors, occurrenceColors;
  QString occurrenceCount, portugueseCount;
  std::vector<std::string> errors;
  bool operator==(const DictionaryTab&) const = default;
};

std::vector<QRgb> colorsOf(const controls::LineView* v) {
  std::vector<QRgb> out;
  out.reserve(static_cast<size_t>(v->lineCount()));
  for (int i = 0; i < v->lineCount(); ++i) out.push_back(v->lineColor(i).rgb());
  return out;
}

DictionaryTab dictionaryTab(WindowFixture& f) {
  auto* d = f.form->dictionary();
  return {f.form->tabs->currentIndex(), d->searchField->text(),      d->languageGroup->itemIndex(),
          d->exactView->lines(),        d->occurrenceView->lines(),  d->portugueseView->lines(),
          colorsOf(d->exactView),       colorsOf(d->occurrenceView), d->occurrenceCount->text(),
          d->portugueseCount->text(),   f.platform.errors()};
}

}  // namespace

class LookupPopupTest : public QObject {
  Q_OBJECT

 private slots:
  void doubleClickOnALessonWordShowsItsEntryAndEscCloses() {
    WindowFixture f;
    showLessonPage(f);
    auto* view = f.form->lessons()->lessonView;
    doubleClick(view, "hundojn");
    auto* popup = popupOf(f);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->entryView->lines(),
             (std::vector<std::string>{"hundo", c8("»»» (s.) cão, cachorro")}));
    QVERIFY(popup->openButton->isVisible());
    QCOMPARE(view->textCursor().selectedText(), u("hundojn"));  // selected as always
    // Next to the word: below its line, starting where it starts.
    const QPoint word = view->viewport()->mapToGlobal(pointOf(view, "hundojn"));
    QVERIFY(popup->geometry().top() > word.y());
    QVERIFY(std::abs(popup->geometry().left() - word.x()) < 60);

    QCOMPARE(QApplication::focusWidget(), popup->openButton);  // reached by the keyboard
    QTest::keyClick(popup->openButton, Qt::Key_Escape);        // passed on to the pop-up
    QVERIFY(!popup->isVisible());
    QVERIFY(f.platform.errors().empty());
  }

  void closesWhenTheViewScrollsByBarOrWheelOrOnAClickElsewhere() {
    WindowFixture f;
    showLessonPage(f, 40);
    auto* view = f.form->lessons()->lessonView;
    auto* popup = popupOf(f);
    doubleClick(view, "hundojn");
    QTRY_VERIFY(popup->isVisible());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QVERIFY(!popup->isVisible());

    view->verticalScrollBar()->setValue(0);
    doubleClick(view, "hundojn");
    QTRY_VERIFY(popup->isVisible());
    // Over the pop-up's own entries the wheel is theirs: it stays open.
    const QPoint inside = popup->entryView->viewport()->rect().center();
    QWheelEvent own(inside, popup->entryView->viewport()->mapToGlobal(inside), {}, {0, -120},
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(popup->entryView->viewport(), &own);
    QVERIFY(popup->isVisible());
    // Over the view: while a pop-up is open the toolkit hands every wheel turn to it.
    const QPoint over = view->viewport()->mapToGlobal(view->viewport()->rect().center());
    QWheelEvent turn(popup->mapFromGlobal(over), over, {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(popup, &turn);
    QVERIFY(!popup->isVisible());
    QVERIFY(view->verticalScrollBar()->value() > 0);  // the turn scrolled the view

    view->verticalScrollBar()->setValue(0);
    doubleClick(view, "hundojn");
    QTRY_VERIFY(popup->isVisible());
    // Through the window system, as a real click comes, so that the pop-up sees it.
    QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!popup->isVisible());
  }

  void openInDictionaryLeavesTheTabAsATypedSearchDoes() {
    DictionaryTab fromPopup, typed;
    {
      WindowFixture f;
      showLessonPage(f);
      auto* d = f.form->dictionary();
      d->languageGroup->setItemIndex(1);  // the learner was searching in Portuguese
      doubleClick(f.form->lessons()->lessonView, "hundojn");
      QTRY_VERIFY(popupOf(f)->isVisible());
      QTest::keyClick(popupOf(f)->openButton, Qt::Key_Return);
      QVERIFY(!popupOf(f)->isVisible());
      fromPopup = dictionaryTab(f);
    }
    {
      WindowFixture f;
      showLessonPage(f);
      auto* d = f.form->dictionary();
      d->languageGroup->setItemIndex(1);
      f.form->tabs->setCurrentIndex(4);
      d->languageGroup->setItemIndex(0);
      typeText(d->searchField, u("hundo"));
      QTest::mouseClick(d->searchButton, Qt::LeftButton);
      typed = dictionaryTab(f);
    }
    QCOMPARE(typed.exact.size(), 2u);  // the search found something to compare
    QCOMPARE(typed.occurrences.size(), 3u);
    QVERIFY(fromPopup == typed);
  }

  void aDictionaryGoneIsReportedAsASearchReportsIt() {
    WindowFixture f;
    showLessonPage(f);
    std::remove("esppor.txt");
    doubleClick(f.form->lessons()->lessonView, "hundojn");
    QTRY_COMPARE(f.platform.errors().size(), size_t(1));
    QVERIFY(!popupOf(f)->isVisible());
    auto* d = f.form->dictionary();
    d->searchField->setText("hundo");
    QTest::mouseClick(d->searchButton, Qt::LeftButton);
    QCOMPARE(f.platform.errors(), (std::vector<std::string>{"File not found", "File not found"}));
  }

  void thePopupTakesTheSizeOfItsEntries() {
    WindowFixture f;
    writeLongDictionary();
    f.form->show();
    auto* popup = popupOf(f);
    lookup::WordLookup words;
    const QRect word(100, 100, 40, 16);
    const auto fits = [popup] {
      QCoreApplication::processEvents();
      return popup->entryView->verticalScrollBar()->maximum() == 0 &&
             popup->entryView->horizontalScrollBar()->maximum() == 0;
    };
    popup->showResult(words.lookUp("hundo"), word);
    const QSize small = popup->size();
    QVERIFY(small.width() < 300 && small.height() < 150);  // two lines, not a fixed box
    QVERIFY(fits());
    // A long translation wraps inside a wider box: all of it shown, nothing sideways.
    popup->showResult(words.lookUp("longa"), word);
    QVERIFY(popup->width() > small.width());
    QVERIFY(popup->width() <= 500);
    QVERIFY(popup->height() > small.height());
    QVERIFY(fits());
    const QTextBlock translation = popup->entryView->document()->findBlockByNumber(1);
    QVERIFY(translation.layout()->lineCount() > 1);
    // Two readings, each with how it is made, apart from the entries in colour.
    popup->showResult(words.lookUp("helpon"), word);
    QCOMPARE(popup->entryView->lines(),
             (std::vector<std::string>{"helpo + -n", "helpo", c8("»»» (s.) ajuda"), "helpon",
                                       c8("»»» (interj.) socorro!")}));
    QVERIFY(popup->entryView->lineColor(0) != popup->entryView->lineColor(1));
    QCOMPARE(popup->entryView->lineColor(1), popup->entryView->lineColor(4));
    QVERIFY(fits());
    // Thirty entries: the box stops growing and they scroll.
    popup->showResult(words.lookUp("multa"), word);
    QVERIFY(popup->height() < 400);
    QVERIFY(popup->entryView->verticalScrollBar()->maximum() > 0);
  }

  void thePopupStaysOnTheScreenWithoutCoveringTheWord() {
    WindowFixture f;
    writeLongDictionary();
    f.form->show();
    auto* popup = popupOf(f);
    lookup::WordLookup words;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
      const char* where;
      QRect word;
      bool below;
    } rows[] = {
        {"middle", QRect(room.center(), QSize(40, 16)), true},
        {"bottom", QRect(room.left() + 10, room.bottom() - 20, 40, 16), false},
        {"bottom right", QRect(room.right() - 30, room.bottom() - 20, 40, 16), false},
        {"top right", QRect(room.right() - 30, room.top(), 40, 16), true},
        // A word of a very tall line: little room on either side, so the entries scroll.
        {"tall", QRect(room.left() + 10, room.top() + 130, 40, room.height() - 260), true},
    };
    for (const char* looked : {"hundo", "multa"}) {  // two lines, and more than either side has
      for (const auto& r : rows) {
        popup->showResult(words.lookUp(looked), r.word);
        const QRect g = popup->geometry();
        QVERIFY2(room.contains(g), r.where);
        QVERIFY2(!g.intersects(r.word), r.where);
        if (std::string(looked) == "hundo")
          QVERIFY2(r.below ? g.top() > r.word.bottom() : g.bottom() < r.word.top(), r.where);
        popup->hide();
      }
    }
  }

  void aClickOnATabClosesThePopupAndSwitchesTheTab() {
    WindowFixture f;
    QVERIFY(openOnLessonWord(f, "hundojn"));
    auto* popup = popupOf(f);
    QTabBar* bar = f.form->tabs->tabBar();
    const QPoint tab = bar->mapTo(f.form.get(), bar->tabRect(4).center());
    QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, tab);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(f.form->tabs->currentIndex(), 4);
  }

  void aScreenReaderHearsTheEntry() {
    WindowFixture f;
    QVERIFY(openOnLessonWord(f, "hundojn"));
    auto* popup = popupOf(f);
    const controls::Announcer* notice = controls::announcerOf(f.form.get());
    QVERIFY(notice);
    QCOMPARE(notice->message(), popup->announcement());
    QVERIFY(notice->message().contains(u("hundo")));
    QVERIFY(notice->message().contains(u("cão, cachorro")));
    QCOMPARE(popup->accessibleDescription(), notice->message());
    popup->hide();
    doubleClick(f.form->lessons()->lessonView, "Mi");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(notice->message(), u("Ne trovita en la vortaro"));
  }
};

QTEST_MAIN(LookupPopupTest)
#include "lookup_popup_test.moc"
