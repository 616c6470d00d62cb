// Lesson navigation and the page reader on the real window, with a fixture lesson file.
#include <QFontMetrics>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/spin_edit.h"
#include "controls/widgets.h"
#include "lessons/correlatives.h"
#include "lessons/correlatives_page.h"
#include "lessons/lessons_page.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

// Records every key the page reader is asked for, by watching the view being rebuilt.
struct Loads {
  std::vector<std::string> keys;
};

// One learner action on the lessons tab.
enum class Act { SwitchTab, PageUp, PageTo, ChooseLesson, TypeIntoLessonField };

// Carries out one act through the widgets, as the learner would, so that the window's own signals
// run. Only PageTo and ChooseLesson use arg.
void perform(WindowFixture& f, Act act, int arg) {
  auto* page = f.form->lessons();
  switch (act) {
    case Act::SwitchTab:
      f.form->tabs->setCurrentIndex(f.form->tabs->currentIndex() == 1 ? 0 : 1);
      break;
    case Act::PageUp:
      QTest::keyClick(page->pageSelector, Qt::Key_Up);
      break;
    // Climbs one key press at a time, so the pages on the way are loaded too; from page 0, an arg
    // of 3 takes three presses. It does not go down, and arg must not exceed 10, where the
    // selector stops, or the loop would not end.
    case Act::PageTo:
      while (page->pageSelector->value() < arg) QTest::keyClick(page->pageSelector, Qt::Key_Up);
      break;
    case Act::ChooseLesson:
      // Setting the index in code does not emit activated, so the signal has to follow by hand,
      // with the index already in place.
      page->lessonSelector->setCurrentIndex(arg);
      emit page->lessonSelector->activated(arg);  // as a pick from the list
      break;
    case Act::TypeIntoLessonField:
      // The text matches no lesson, which leaves the selector without a current entry, index -1.
      QTest::keyClicks(page->lessonSelector->lineEdit(), "x");
      break;
  }
}

}  // namespace

class LessonsWindowTest : public QObject {
  Q_OBJECT

  // The page keys loaded are seen through the page key after each nested run; this
  // subclass-free probe wraps ShowLessonPage by watching LessonFileName being rewritten.
 private slots:
  void navigationTable_data() {
    QTest::addColumn<QList<int>>("steps");  // pairs: act, argument
    QTest::addColumn<QString>("lessonCode");
    QTest::addColumn<QString>("pageCode");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QStringList>("errors");
    // Flattens the pairs into plain integers, which the test table can store without a registered
    // type of its own: {SwitchTab, 0}, {PageUp, 0} becomes 0, 0, 1, 0.
    auto steps = [](std::initializer_list<std::pair<Act, int>> l) {
      QList<int> out;
      for (auto [a, n] : l) out << static_cast<int>(a) << n;
      return out;
    };
    // The first switch leaves the lesson code at "00", yet the page is looked up under "I0". The
    // next row shows that a page change turns the code itself into "I0".
    QTest::newRow("first switch") << steps({{Act::SwitchTab, 0}}) << "00"
                                  << "00"
                                  << "BONVENON" << QStringList();
    QTest::newRow("then page 1") << steps({{Act::SwitchTab, 0}, {Act::PageUp, 0}}) << "I0"
                                 << "01"
                                 << "INFORMOJ 1" << QStringList();
    // Choosing a lesson returns to page 0; page 1 from the step before is not kept.
    QTest::newRow("then lesson 3")
        << steps({{Act::SwitchTab, 0}, {Act::PageUp, 0}, {Act::ChooseLesson, 3}}) << "03"
        << "00"
        << "LECIONO TRI" << QStringList();
    QTest::newRow("lesson 6 page 3")
        << steps({{Act::SwitchTab, 0}, {Act::ChooseLesson, 6}, {Act::PageTo, 3}}) << "06"
        << "03"
        << "PRONOMAJ" << QStringList();
    QTest::newRow("lesson 12 from 10/9") << steps({{Act::SwitchTab, 0},
                                                   {Act::ChooseLesson, 10},
                                                   {Act::PageTo, 9},
                                                   {Act::ChooseLesson, 12}})
                                         << "12"
                                         << "00"
                                         << "DEKDUA" << QStringList();
    QTest::newRow("Informoj from 5/0")
        << steps({{Act::SwitchTab, 0}, {Act::ChooseLesson, 5}, {Act::ChooseLesson, 0}}) << "I0"
        << "00"
        << "BONVENON" << QStringList();
    // The key becomes "*0-100", which no page carries, so the title of the page loaded before
    // stays.
    QTest::newRow("typed text") << steps({{Act::SwitchTab, 0}, {Act::TypeIntoLessonField, 0}})
                                << "0-1"
                                << "00"
                                << "BONVENON" << QStringList();
    QTest::newRow("typed then page 2") << steps({{Act::SwitchTab, 0},
                                                 {Act::TypeIntoLessonField, 0},
                                                 {Act::PageUp, 0},
                                                 {Act::PageUp, 0}})
                                       << "0-1"
                                       << "02"
                                       << "BONVENON" << QStringList();
    QTest::newRow("switch back and forth")
        << steps({{Act::SwitchTab, 0}, {Act::SwitchTab, 0}, {Act::SwitchTab, 0}}) << "00"
        << "00"
        << "BONVENON" << QStringList();
    QTest::newRow("switch on lesson 1 changes nothing")
        << steps({{Act::SwitchTab, 0}, {Act::ChooseLesson, 1}, {Act::SwitchTab, 0}}) << "01"
        << "00"
        << "LECIONO UNU" << QStringList();
  }
  void navigationTable() {
    QFETCH(QList<int>, steps);
    QFETCH(QString, lessonCode);
    QFETCH(QString, pageCode);
    QFETCH(QString, shownTitle);
    WindowFixture f;
    for (int i = 0; i < steps.size(); i += 2) perform(f, static_cast<Act>(steps[i]), steps[i + 1]);
    const auto& st = f.form->state().lessons;
    QCOMPARE(QString::fromStdString(st.LessonCode), lessonCode);
    QCOMPARE(QString::fromStdString(st.PageCode), pageCode);
    // The key is rebuilt from the two codes, so it may not lag behind them: "06" and "03" give
    // "*0603". Code "00" is the one exception and reads as "I0", giving "*I000".
    QCOMPARE(st.PageKey,
             "*" + (st.LessonCode == "00" ? std::string("I0") : st.LessonCode) + st.PageCode);
    QCOMPARE(f.form->lessons()->lessonTitle->text(), shownTitle);
    QVERIFY(f.platform.shown.empty());
  }

  // From page 3 the return to page 0 is itself a page change, and it runs while the lesson code is
  // still "01". So "*0100" is loaded first and "*0400" second.
  void choosingALessonAwayFromPage0LoadsTwoPages() {
    WindowFixture f;
    perform(f, Act::SwitchTab, 0);
    perform(f, Act::ChooseLesson, 1);
    perform(f, Act::PageTo, 3);
    QCOMPARE(f.form->lessons()->lessonTitle->text(), QString("LECIONO UNU, 3"));
    // Lesson 4's first page has no title: the title of "*0100", loaded by the nested page
    // change, stays.
    perform(f, Act::ChooseLesson, 4);
    QCOMPARE(f.form->lessons()->lessonTitle->text(), QString("LECIONO UNU"));
    QCOMPARE(f.form->lessons()->lessonView->lines(), std::vector<std::string>{" Sen titolo"});
    QCOMPARE(f.form->state().lessons.PageKey, std::string("*0400"));
  }

  void pageSelectorStopsAtItsEnds() {
    WindowFixture f;
    perform(f, Act::SwitchTab, 0);
    perform(f, Act::ChooseLesson, 6);
    perform(f, Act::PageTo, 10);
    QCOMPARE(f.form->state().lessons.PageKey, std::string("*0610"));
    // A load would overwrite PageKey, so the marker survives only if the key press at the upper
    // end starts none.
    f.form->state().lessons.PageKey = "marker";
    QTest::keyClick(f.form->lessons()->pageSelector, Qt::Key_Up);  // nothing at 10
    QCOMPARE(f.form->state().lessons.PageKey, std::string("marker"));
  }

  void pageReaderRules() {
    WindowFixture f;
    auto* page = f.form->lessons();
    writeFile("leciono.txt", course({"*0101 note",
                                     "-x-título ĉiam ĥ ĵ ŝ ŭ",
                                     "",
                                     "*hidden",
                                     " @ shown",
                                     "-X-text",
                                     "@",
                                     "*0101",
                                     "-x-second block",
                                     "@",
                                     "*0102",
                                     "-x-",
                                     "@",
                                     "*0104",
                                     "-x-one",
                                     "-x-two",
                                     "@",
                                     "*0105",
                                     "no title",
                                     "@"}));
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0101");
    // The title is put in capitals, but ĥ and ĵ stay small while ĉ, ŝ and ŭ change.
    QCOMPARE(page->lessonTitle->text(), u("TÍTULO ĈIAM ĥ ĵ Ŝ Ŭ"));
    // Each text line is shown with one space in front, so "" becomes " " and " @ shown" gets a
    // second space. "*hidden" is left out, and the second "*0101" block is not reached.
    QCOMPARE(page->lessonView->lines(), (std::vector<std::string>{" ", "  @ shown", " -X-text"}));
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0104");
    QCOMPARE(page->lessonTitle->text(), QString("TWO"));
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0105");
    QCOMPARE(page->lessonTitle->text(), QString("TWO"));  // no title line: unchanged
    // "-x-" with nothing after it is a title and clears the label, unlike the page without a title
    // line just before.
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0102");
    QCOMPARE(page->lessonTitle->text(), QString(""));
    // Seven characters cannot equal the five that are compared, so no page is found: the view is
    // emptied, and the title stays as the load before left it.
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*010199");
    QVERIFY(!page->lessonView->holdsText());
    QCOMPARE(page->lessonTitle->text(), QString(""));
  }

  void panelRuleFollowsTheKeyNotThePage() {
    WindowFixture f;
    auto* page = f.form->lessons();
    writeFile("leciono.txt", course({"*0100", "-x-x", "a", "@"}));
    // The file lacks "*0603" but does hold a line, and that is enough for the panel rule to run.
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0603");  // no such page
    QVERIFY(!page->correlativePanel->isHidden());
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0100");
    QVERIFY(page->correlativePanel->isHidden());
    // Brings the panel back so that the last load has something to hide. The rule for "*0100"
    // would hide it, so a panel still showing proves that the rule was skipped.
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0605");
    writeFile("leciono.txt", "");  // an empty file never applies the rule
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0100");
    QVERIFY(!page->correlativePanel->isHidden());
    QVERIFY(!page->lessonView->holdsText());
  }

  void missingLessonFileIsReportedOncePerLoad() {
    WindowFixture f;
    perform(f, Act::SwitchTab, 0);
    perform(f, Act::ChooseLesson, 2);
    perform(f, Act::PageTo, 4);
    const QString title = f.form->lessons()->lessonTitle->text();
    std::remove("leciono.txt");
    // From page 4 this choice loads twice, first "*0200" through the return to page 0 and then
    // "*0600", and each load reports the missing file.
    perform(f, Act::ChooseLesson, 6);
    QCOMPARE(f.platform.errors(), (std::vector<std::string>{"File not found", "File not found"}));
    const auto& st = f.form->state().lessons;
    // The codes and the key move on although nothing could be read. The view is emptied, so no
    // text of lesson 2 stands under the key of lesson 6.
    QCOMPARE(st.LessonCode, std::string("06"));
    QCOMPARE(st.PageCode, std::string("00"));
    QCOMPARE(st.PageKey, std::string("*0600"));
    QVERIFY(!f.form->lessons()->lessonView->holdsText());
    QCOMPARE(f.form->lessons()->lessonTitle->text(), title);
  }

  void cutOffPageShowsWhatWasRead() {
    WindowFixture f;
    auto* page = f.form->lessons();
    // No "@" closes this page, so the end of the file does.
    writeFile("leciono.txt", course({"*0100", "-x-cut", "one", "two"}));
    page->ShowLessonPage(page->lessonView, page->lessonTitle, "*0100");
    QCOMPARE(page->lessonView->lines(), (std::vector<std::string>{" one", " two"}));
  }

  // The chosen word and its meaning show whole on both panels, for every one of the 45
  // combinations: the text fits its label, and the label lies inside the panel's frame.
  void everyCorrelativeShowsWhole_data() {
    QTest::addColumn<int>("prefix");
    QTest::addColumn<int>("suffix");
    for (int p = 0; p < lessons::kPrefixCount; ++p)
      for (int s = 0; s < lessons::kSuffixCount; ++s) {
        const auto i = static_cast<size_t>(lessons::correlativeIndex(p, s));
        QTest::newRow(text::toUtf8(lessons::CorrelativeMeanings()[i]).c_str()) << p << s;
      }
  }
  void everyCorrelativeShowsWhole() {
    QFETCH(int, prefix);
    QFETCH(int, suffix);
    WindowFixture f;
    f.form->state().lessons.PageKey = "*0603";
    // Brings up the panel on the lessons tab directly, without loading a page; the panel on the
    // correlatives page needs no such call.
    f.form->lessons()->ShowCorrelativePanel("*0603");
    for (lessons::CorrelativePanel* panel :
         {f.form->correlatives()->correlativePanel, f.form->lessons()->correlativePanel}) {
      panel->prefixGroup()->setItemIndex(prefix);  // as the learner chooses
      panel->suffixGroup()->setItemIndex(suffix);
      const auto i = static_cast<size_t>(lessons::correlativeIndex(prefix, suffix));
      QCOMPARE(controls::courseText(panel->meaningLabel()), lessons::CorrelativeMeanings()[i]);
      for (QLabel* l : {panel->prefixLabel(), panel->suffixLabel(), panel->wordLabel(),
                        panel->meaningLabel()}) {
        // The width comes from the label's own font and is compared with the room inside its
        // margins. Text cut off at the edge therefore fails here, even though text() still returns
        // it whole.
        const int needed = QFontMetrics(l->font()).horizontalAdvance(l->text());
        QVERIFY2(needed <= l->contentsRect().width(),
                 qPrintable(l->objectName() + ": " + l->text()));
        // geometry() is in the coordinates of the label's parent, so this check holds only while
        // the labels are direct children of the panel. The panel's contentsRect leaves out its
        // frame.
        QVERIFY2(panel->contentsRect().contains(l->geometry()), qPrintable(l->objectName()));
      }
    }
  }
};

QTEST_MAIN(LessonsWindowTest)
#include "lessons_window_test.moc"
