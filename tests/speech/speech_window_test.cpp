// Where the learner listens, on the real window with a recording speech service: each
// "Aŭskultu" entry and speaker button hands over exactly the text meant, F5 does the same,
// a new request ends the one before, and missing sound is told once.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/listening_places.h"
#include "controls/course_labels.h"
#include "speech/sound_status.h"
#include "support/scripted_random.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

struct MenuSeen {
  QStringList entries;
  QKeySequence listenShortcut;
};

// Opens the context menu at `pos` as the right mouse button does, and picks "Aŭskultu"
// (or `entry`) with the keyboard.
MenuSeen listenFromMenu(QWidget* surface, const QPoint& pos, const char* entry = "Aŭskultu") {
  MenuSeen seen;
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, surface->mapToGlobal(pos));
  QApplication::sendEvent(surface, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return seen;
  for (QAction* a : menu->actions()) {
    seen.entries << (a->isSeparator() ? "-" : a->text());
    if (a->text() == u(entry)) {
      seen.listenShortcut = a->shortcut();
      menu->setActiveAction(a);
    }
  }
  QTest::keyClick(menu, Qt::Key_Return);
  return seen;
}

// A point inside character `index` of a view's first line.
QPoint pointAt(QPlainTextEdit* view, int index) {
  QTextCursor c(view->document());
  c.setPosition(index);
  const QRect before = view->cursorRect(c);
  c.setPosition(index + 1);
  return QPoint((before.left() + view->cursorRect(c).left()) / 2, before.center().y());
}
QPoint pointAt(QLineEdit* field, int index) {
  for (int x = 0; x < field->width(); ++x)
    if (field->cursorPositionAt(QPoint(x, field->height() / 2)) == index + 1)
      return QPoint(x - 2, field->height() / 2);
  return {};
}

void select(QPlainTextEdit* view, int from, int to) {
  QTextCursor c(view->document());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  view->setTextCursor(c);
}
void select(QLineEdit* field, int from, int to) {
  field->setSelection(from, to - from);
}

void placeCursor(QPlainTextEdit* view, int at) {
  QTextCursor c(view->document());
  c.setPosition(at);
  view->setTextCursor(c);
}
void placeCursor(QLineEdit* field, int at) {
  field->deselect();
  field->setCursorPosition(at);
}

QWidget* surfaceOf(QPlainTextEdit* view) {
  return view->viewport();
}
QWidget* surfaceOf(QLineEdit* field) {
  return field;
}

// The window active again, as after a closed pop-up menu.
void activate(QWidget* window) {
  QApplication::setActiveWindow(window);
  QVERIFY(QTest::qWaitForWindowActive(window));
}

void showPage(WindowFixture& f, int tab) {
  f.form->show();
  f.form->tabs->setCurrentIndex(tab);
  activate(f.form.get());
}

const char* kLine = " Ĉu vi aŭdas la ĥoron?";  // as a lesson view shows it: one blank first

// Each view: the word under the pointer, the selection, and F5 with and without a selection.
template <typename View, typename Fill>
void checkView(WindowFixture& f, int tab, View* view, Fill fill, const char* name) {
  showPage(f, tab);
  fill(view);  // after the tab's own handler, which may load the view
  f.speech.calls.clear();
  // "aŭdas" starts at 7, "ĥoron" at 16.
  const MenuSeen seen = listenFromMenu(surfaceOf(view), pointAt(view, 9));
  // After the view's own entries, which stay, and the separator that ends them.
  const auto listen = seen.entries.indexOf(u("Aŭskultu"));
  QVERIFY2(listen >= 2, name);
  QVERIFY2(seen.entries.mid(0, listen).contains("-"), name);
  QVERIFY2(seen.entries.first() != "-", name);
  QCOMPARE(seen.listenShortcut, QKeySequence(Qt::Key_F5));
  select(view, 1, 6);
  listenFromMenu(surfaceOf(view), pointAt(view, 18));  // the selection wins over the pointer
  activate(f.form.get());
  view->setFocus();
  placeCursor(view, 19);
  QTest::keyClick(view, Qt::Key_F5);
  select(view, 16, 22);
  QTest::keyClick(view, Qt::Key_F5);
  const std::vector<std::string> want = {"aŭdas", "Ĉu vi", "ĥoron", "ĥoron?"};
  QVERIFY2(f.speech.spoken() == want, qPrintable(QString(name) + ": " + QString::fromStdString([&] {
                                                   std::string all;
                                                   for (const auto& s : f.speech.spoken())
                                                     all += "[" + s + "]";
                                                   return all;
                                                 }())));
}

}  // namespace

class SpeechWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextViewOffersItsWordOrItsSelection() {
    WindowFixture f;
    f.form->buildAllPages();
    auto line = [](controls::LineView* v) {
      v->clearLines();
      v->appendLine(c8(kLine));
    };
    auto field = [](QLineEdit* e) { e->setText(u(kLine)); };
    checkView(f, 1, f.form->lessons()->lessonView, line, "lesson");
    checkView(f, 2, f.form->exercises()->questionField, field, "question");  // set 1 drills
    {  // the drill's hidden answer is not heard before it is shown
      auto* answer = f.form->exercises()->answerField;
      showPage(f, 2);
      activate(f.form.get());
      answer->setFocus();
      f.speech.calls.clear();
      QTest::keyClick(answer, Qt::Key_F5);
      QVERIFY(f.speech.spoken().empty());
      f.form->exercises()->answerButton->click();
      checkView(f, 2, answer, field, "answer");
    }
    f.form->exercises()->setSelector->button(1)->click();  // set 2 is a reading
    checkView(f, 2, f.form->exercises()->readingView, line, "reading");
    checkView(f, 4, f.form->dictionary()->exactView, line, "exact");
    checkView(f, 4, f.form->dictionary()->occurrenceView, line, "occurrences");
    checkView(f, 4, f.form->dictionary()->portugueseView, line, "Portuguese");
    checkView(
        f, 6, f.form->typing()->pad, [](QPlainTextEdit* p) { p->setPlainText(u(kLine)); }, "pad");
  }

  // F5 takes the word under the caret whole, hyphens and all, or the word before final
  // punctuation, with the line it stands in; Shift+F5 and "Aŭskultu malrapide" ask for the
  // same at a beginner's pace.
  void theCaretsWordWholeAndSlowly() {
    WindowFixture f;
    f.form->buildAllPages();
    auto* view = f.form->lessons()->lessonView;
    showPage(f, 1);
    const char* text = " Hodiaŭ estas la 15-an. Mi estas Paŭlo.";
    view->clearLines();
    view->appendLine(c8(text));
    activate(f.form.get());
    view->setFocus();
    f.speech.calls.clear();
    f.speech.requests.clear();
    placeCursor(view, 21);  // between the "a" and the "n" of "15-an"
    QTest::keyClick(view, Qt::Key_F5);
    placeCursor(view, 39);  // after "Paŭlo."
    QTest::keyClick(view, Qt::Key_F5);
    QTest::keyClick(view, Qt::Key_F5, Qt::ShiftModifier);
    const MenuSeen seen = listenFromMenu(surfaceOf(view), pointAt(view, 34), "Aŭskultu malrapide");
    QCOMPARE(seen.listenShortcut, QKeySequence(Qt::SHIFT | Qt::Key_F5));
    QCOMPARE(seen.entries.indexOf(u("Aŭskultu malrapide")),
             seen.entries.indexOf(u("Aŭskultu")) + 1);
    QCOMPARE(f.speech.spoken(), (std::vector<std::string>{"15-an", "Paŭlo", "Paŭlo", "Paŭlo"}));
    const auto& r = f.speech.requests;
    QCOMPARE(r.size(), size_t(4));
    QCOMPARE(r[0].line, c8(text));
    QCOMPARE(r[0].at, size_t(17));
    QCOMPARE(r[1].at, size_t(33));
    QCOMPARE((std::vector<bool>{r[0].slow, r[1].slow, r[2].slow, r[3].slow}),
             (std::vector<bool>{false, false, true, true}));
  }

  // Once the pages are built after the first paint, the speech gets ready ahead of any
  // request, once, and nothing is heard.
  void theSpeechGetsReadyOnceThePagesAreBuilt() {
    WindowFixture f;
    f.form->buildPagesWhenIdle();
    f.form->show();
    QCOMPARE(f.speech.prepared, 0);
    QTRY_COMPARE(f.speech.prepared, 1);
    for (int tab = 1; tab < 7; ++tab) QVERIFY(f.form->pageBuilt(tab));
    QVERIFY(f.speech.calls.empty());
  }

  void aPageShownByItsHandlerIsHeardAsShown() {
    WindowFixture f;
    auto* page = f.form->lessons();
    showPage(f, 1);
    page->lessonSelector->setCurrentIndex(1);
    emit page->lessonSelector->activated(1);  // "Leciono 01", page 0: "Unua paĝo"
    QCOMPARE(page->lessonView->lines(), (std::vector<std::string>{c8(" Unua paĝo")}));
    listenFromMenu(page->lessonView->viewport(), pointAt(page->lessonView, 7));
    QCOMPARE(f.speech.spoken(), std::vector<std::string>{"paĝo"});
  }

  void theQuizSpeaksTheRoundsWord() {
    WindowFixture f;
    auto* quiz = f.form->quiz();
    // Die face draw 0, lines 3 1 4 5 6, first slot 2: the round asks for "ĉapelo".
    quiz->setRandomSource(std::make_unique<ScriptedRandom>(std::vector<int>{0, 3, 1, 4, 5, 6, 2}));
    showPage(f, 5);
    auto* button = f.find<QToolButton>("listenQuizWord");
    QCOMPARE(button->geometry(), app::kQuizSpeakerGeometry);
    QCOMPARE(button->accessibleName(), u("Aŭskultu"));
    QVERIFY(!button->toolTip().isEmpty());
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    QTest::mouseClick(button, Qt::LeftButton);  // before any round: nothing to hear
    QVERIFY(f.speech.spoken().empty());
    QTest::mouseClick(quiz->newQuestionButton, Qt::LeftButton);
    QCOMPARE(controls::courseText(quiz->prompt), c8("ĉapelo"));
    QTest::mouseClick(button, Qt::LeftButton);
    quiz->die->setFocus();
    QTest::keyClick(quiz->die, Qt::Key_F5);
    QCOMPARE(f.speech.spoken(), (std::vector<std::string>{"ĉapelo", "ĉapelo"}));
  }

  void thePadSpeaksItsSelectionOrAllOfIt() {
    WindowFixture f;
    auto* typing = f.form->typing();
    showPage(f, 6);
    auto* button = f.find<QToolButton>("listenPad");
    QCOMPARE(button->geometry(), app::kPadSpeakerGeometry);
    QCOMPARE(button->accessibleName(), u("Aŭskultu"));
    QVERIFY(!button->toolTip().isEmpty());
    // It sits in free space: no older control of the panel overlaps it.
    for (QWidget* w : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w != button && w->isVisible() && !w->objectName().startsWith("RxLabel"))
        QVERIFY2(!w->geometry().intersects(button->geometry()), qPrintable(w->objectName()));
    typing->pad->setFocus();
    typeText(typing->pad, u("^cu vi"));
    QTest::keyClick(typing->pad, Qt::Key_Return);
    typeText(typing->pad, u("~gis"));
    QTest::mouseClick(button, Qt::LeftButton);
    select(typing->pad, 3, 5);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.speech.spoken(), (std::vector<std::string>{"ĉu vi\nĝis", "vi"}));
    // The tab key reaches it first of the top row, where it stands leftmost.
    typing->pad->setFocus();
    QTest::keyClick(typing->pad, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
  }

  void aNewRequestOrEscEndsTheSoundPlaying() {
    WindowFixture f;
    auto* pad = f.form->typing()->pad;
    showPage(f, 6);
    auto* button = f.find<QToolButton>("listenPad");
    pad->setPlainText(u("kato"));
    QTest::mouseClick(button, Qt::LeftButton);
    pad->setPlainText(u("hundo"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.speech.calls,
             (std::vector<std::string>{"stop", "speak kato", "stop", "speak hundo"}));
    pad->setFocus();
    QTest::keyClick(pad, Qt::Key_Escape);
    QVERIFY(!f.speech.playing);
    QCOMPARE(pad->toPlainText(), u("hundo"));  // the pad is as it was
  }

  void missingSoundIsToldOnce() {
    WindowFixture f;
    f.speech.failWith = speech::Missing::VoiceData;
    auto* quiz = f.form->quiz();
    quiz->setRandomSource(std::make_unique<ScriptedRandom>(std::vector<int>{0, 3, 1, 4, 5, 6, 2}));
    showPage(f, 5);
    QTest::mouseClick(quiz->newQuestionButton, Qt::LeftButton);
    auto* button = f.find<QToolButton>("listenQuizWord");
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(quiz->die, Qt::Key_F5);
    QCOMPARE(f.platform.messages(),
             std::vector<std::string>{speech::noSoundMessage(speech::Missing::VoiceData)});
    QVERIFY(f.platform.errors().empty());
    QCOMPARE(f.speech.spoken().size(), size_t(1));
  }
};

QTEST_MAIN(SpeechWindowTest)
#include "speech_window_test.moc"
