// Looking a word up from the lesson view, the exercise views and the typing pad, on the
// real window with fixture data files.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <memory>

#include "controls/announcer.h"
#include "controls/context_menu.h"
#include "controls/key_input.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "lookup/word_hooks.h"
#include "support/window_fixture.h"
#include "typing/typing_page.h"

using namespace testing_support;

namespace {

// The first information page, shown when the lessons tab is first chosen.
const std::vector<std::string> kLessonPage = {
    "*I000", "-x-Bonvenon", "  Mi vidis la hundojn. — Eu vi os cães.", "  Ĉu vi iris? — Você foi?",
    "@",
};

// A fixture window whose lessons tab shows kLessonPage, with `extraLines` more of it.
void showLessonPage(WindowFixture& f, int extraLines = 0) {
  std::vector<std::string> page = kLessonPage;
  for (int i = 0; i < extraLines; ++i) page.insert(page.end() - 1, "  kato — gato");
  writeFile("leciono.txt", course(page));
  f.form->show();
  f.form->tabs->setCurrentIndex(1);
}

// The middle of the first occurrence of `word` in a text view, in viewport coordinates.
QPoint pointOf(QPlainTextEdit* view, const char* word) {
  const QTextCursor found = view->document()->find(u(word));
  if (found.isNull()) qFatal("no %s in the view", word);
  QTextCursor middle(view->document());
  middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
  return view->cursorRect(middle).center();
}

// The middle of the first occurrence of `word` in a field, in its own coordinates.
QPoint pointOf(QLineEdit* field, const char* word) {
  const QString text = field->text();
  const auto at = text.indexOf(u(word));
  if (at < 0) qFatal("no %s in the field", word);
  const QFontMetrics metrics(field->font());
  const int middle = static_cast<int>(at + u(word).size() / 2);
  return {field->contentsRect().left() + 3 + metrics.horizontalAdvance(text.left(middle)),
          field->height() / 2};
}

// A dictionary with a word of two readings, one long translation and a head of many lines.
void writeLongDictionary() {
  std::vector<std::string> lines = {
      "helpo % (s.) # ajuda", "helpon % (interj.) # socorro!", "hundo % (s.) # cão, cachorro",
      "longa % (adj.) # longo, comprido, extenso, demorado, que dura muito tempo, que se estende "
      "por uma grande distância, que não acaba nunca"};
  for (int i = 0; i < 30; ++i) lines.emplace_back("multa % (adj.) # muito, numeroso");
  writeFile("esppor.txt", course(lines));
}

lookup::LookupPopup* popupOf(WindowFixture& f) {
  return f.form->wordLookupHooks()->popup();
}

void doubleClick(QPlainTextEdit* view, const char* word) {
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pointOf(view, word));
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

class LookupWindowTest : public QObject {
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

  void aWordNotInTheDictionaryAndAVerbForm() {
    WindowFixture f;
    showLessonPage(f);
    auto* view = f.form->lessons()->lessonView;
    auto* popup = popupOf(f);
    doubleClick(view, "Mi");  // not in the fixture dictionary
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->entryView->lines(), std::vector<std::string>{"Ne trovita en la vortaro"});
    QVERIFY(!popup->openButton->isVisible());
    popup->hide();
    doubleClick(view, "iris");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->entryView->lines(), (std::vector<std::string>{"iri", c8("»»» (v.i.) ir")}));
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

  void contextMenuEntryAfterTheStandardOnesOnEveryReadingView() {
    WindowFixture f;
    showLessonPage(f);
    auto* lessonView = f.form->lessons()->lessonView;
    auto* pad = f.form->typing()->pad;
    const auto* exercises = f.form->exercises();
    const std::vector<QWidget*> views = {lessonView, pad, exercises->readingView,
                                         exercises->questionField};
    for (QWidget* view : views) {
      const std::unique_ptr<QMenu> menu(controls::buildContextMenu(view));
      const auto actions = menu->actions();
      QVERIFY(actions.size() > 2);
      QCOMPARE(actions.back()->text(), u("Serĉu en la vortaro"));
      QVERIFY(actions.front()->text() != actions.back()->text());  // standard entries first
    }
    // Opened as the pointer opens it, on "iris": the entry looks that word up.
    f.form->tabs->setCurrentIndex(1);
    const QPoint at = pointOf(lessonView, "iris");
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, lessonView->viewport()->mapToGlobal(at));
    QApplication::sendEvent(lessonView->viewport(), &ask);
    std::unique_ptr<QMenu> menu(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QVERIFY(menu);
    QAction* entry = menu->actions().back();
    QCOMPARE(entry->text(), u("Serĉu en la vortaro"));
    // Closed before its entry runs, as choosing an entry does; kept to run it. The
    // offscreen platform closes every pop-up while the window's activation settles.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->close();
    QTest::qWait(20);  // the settling shows no state to poll; a pop-up opened before it closes
    entry->trigger();
    QTRY_VERIFY(popupOf(f)->isVisible());
    QCOMPARE(popupOf(f)->head(), "iri");
  }

  void doubleClickInTheTypingPad() {
    WindowFixture f;
    f.form->show();
    f.form->tabs->setCurrentIndex(6);
    auto* pad = f.form->typing()->pad;
    typeText(pad, u("Mi vidas katon"));
    doubleClick(pad, "katon");
    QTRY_VERIFY(popupOf(f)->isVisible());
    QCOMPARE(popupOf(f)->entryView->lines(),
             (std::vector<std::string>{"kato", c8("»»» (s.) gato")}));
    QCOMPARE(pad->toPlainText(), u("Mi vidas katon"));  // the text is the learner's still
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

  void theDrillAnswerIsLookedUpOnlyOnceRevealed() {
    WindowFixture f;
    writeFile("ekzerco.txt",
              course({"*0101", "*D", "T:Drilo", "Traduza: o cão", "la hundo", "@@"}));
    f.form->show();
    f.form->tabs->setCurrentIndex(2);
    auto* page = f.form->exercises();
    page->setSelector->setItemIndex(1);
    page->setSelector->setItemIndex(0);  // set 1 read again from the new file
    QCOMPARE(page->answerField->text(), u("la hundo"));
    auto* popup = popupOf(f);
    QTest::mouseDClick(page->answerField, Qt::LeftButton, {}, pointOf(page->answerField, "hundo"));
    QTest::qWait(20);  // a look-up would open on the next turn of the event loop
    QVERIFY(!popup->isVisible());
    const std::unique_ptr<QMenu> hidden(controls::buildContextMenu(page->answerField));
    QVERIFY(!hidden->actions().back()->isEnabled());

    QTest::mouseClick(page->answerButton, Qt::LeftButton);
    QVERIFY(page->answerRevealed());
    QTest::mouseDClick(page->answerField, Qt::LeftButton, {}, pointOf(page->answerField, "hundo"));
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->head(), "hundo");
    const std::unique_ptr<QMenu> shown(controls::buildContextMenu(page->answerField));
    QVERIFY(shown->actions().back()->isEnabled());
  }

  void aWordOfThePortugueseHalfIsNotLookedUp() {
    WindowFixture f;
    writeFile("leciono.txt",
              course({"*I000", "-x-Bonvenon", "  Ni volas iri. — Nós queremos ir.", "@"}));
    f.form->show();
    f.form->tabs->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->wordLookupHooks()->language().hasPortuguese(), 10000);
    auto* view = f.form->lessons()->lessonView;
    auto* popup = popupOf(f);
    doubleClick(view, "ir.");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->entryView->lines(), std::vector<std::string>{"Ne trovita en la vortaro"});
    popup->hide();
    doubleClick(view, "iri");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->head(), "iri");
  }

  void wordAroundAPosition() {
    const QString line = u("  Ĉu vi iris? —hundojn,ŝi l'amo dudek-unua -");
    const struct {
      int at;
      const char* word;
    } rows[] = {{0, ""},
                {1, ""},
                {2, "Ĉu"},
                {4, "Ĉu"},
                {7, "vi"},
                {8, "iris"},
                {12, "iris"},
                {13, ""},
                {14, ""},
                {15, "hundojn"},
                {22, "hundojn"},
                {23, "ŝi"},
                {25, "ŝi"},
                {26, "l'"},
                {-1, ""},
                {27, "l'"},
                {28, "amo"},
                {31, "amo"},
                {32, "dudek-unua"},
                {37, "dudek-unua"},
                {42, "dudek-unua"},
                {43, ""},
                {44, ""}};
    for (const auto& r : rows) QCOMPARE(lookup::wordAround(line, r.at), u(r.word));
  }
};

QTEST_MAIN(LookupWindowTest)
#include "lookup_window_test.moc"
