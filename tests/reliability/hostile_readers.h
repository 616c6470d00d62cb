/*
 * Drives one window through a table row: before() sets a known state, act() performs the one
 * action that reads the file, observe() turns the visible controls into a list of strings and a
 * label, and checkRecovery() restores the files and acts again. They must be called in that order,
 * with the damage done between before() and act(). What they share is the window fixture, whose
 * fake platform gathers messages and end requests. quizPieces() stands apart and computes from the
 * file what a quiz round should show.
 */
#pragma once
// How the hostile-file table drives each reader of the window: the state before, the
// action, what the learner then sees, and the recovery once good files are back.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "app/data_check.h"
#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/widgets.h"
#include "dictionary/dictionary_line.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/lesson_keys.h"
#include "lessons/lessons_page.h"
#include "platform/qt_text.h"
#include "quiz/quiz_page.h"
#include "support/hostile_files.h"
#include "support/window_fixture.h"
#include "text/data_file.h"
#include "text/data_file_names.h"

namespace hostile {

// The order is relied on by readerName(), which uses the value as an index.
enum class Reader { Lessons, Exercises, SearchEsperanto, SearchPortuguese, Quiz, StartUp };

// Filled by position in the rows: errors, shown, label, pieces. When pieces is above 0 the shown
// list is ignored.
struct Expect {
  QStringList errors;
  QStringList shown;  // see observe()
  QString label;
  // 1: a round of lines 1 to 5 shows exactly their fields (see quizPieces).
  int pieces = 0;
};

}  // namespace hostile

// The macro has to stand at global scope, so the namespace is closed and opened again around it.
// Without it these types could not be columns of the test table.
Q_DECLARE_METATYPE(hostile::Reader)
Q_DECLARE_METATYPE(testing_support::Kind)
Q_DECLARE_METATYPE(hostile::Expect)

namespace hostile {

using namespace testing_support;

// The default serves both searches and the quiz, which read the dictionary. Start-up would land
// there too, but the test plants its files without asking here.
inline const char* fileOf(Reader r) {
  switch (r) {
    case Reader::Lessons:
      return text::kLessonFileName;
    case Reader::Exercises:
      return text::kExerciseFileName;
    default:
      return text::kDictionaryFileName;
  }
}

inline QStringList qtLines(const controls::LineView* v) {
  QStringList out;
  for (const auto& l : v->lines()) out << platform::toQt(l);
  return out;
}

// Works the same controls as a learner, so the click runs the page's own handler. Language 0 is
// Esperanto, 1 Portuguese.
inline void search(dictionary::DictionaryPage* p, const char* utf8, int language) {
  p->languageGroup->setItemIndex(language);
  p->searchField->setText(u(utf8));
  p->searchButton->click();
}

// Brings the reader's views into a known state on the good files.
inline void before(WindowFixture& f, Reader r) {
  // Readers that fall to the default need no preparation: the exercise rows, for example, start
  // from the drill of set 1 that the window already shows.
  switch (r) {
    case Reader::Lessons:
      f.form->tabs->setCurrentIndex(1);  // the first information page
      break;
    case Reader::SearchEsperanto:
      search(f.form->dictionary(), "und", 0);  // two hits
      break;
    case Reader::SearchPortuguese:
      search(f.form->dictionary(), "cão", 1);  // two hits
      break;
    default:
      break;
  }
}

inline void act(WindowFixture& f, Reader r) {
  switch (r) {
    case Reader::Lessons:
      f.form->lessons()->lessonSelector->chooseItem(1);  // page "*0100"
      break;
    case Reader::Exercises:
      f.form->exercises()->setSelector->button(1)->click();  // set "*0102"
      break;
    case Reader::SearchEsperanto:
      search(f.form->dictionary(), "kato", 0);
      break;
    case Reader::SearchPortuguese:
      search(f.form->dictionary(), "gato", 1);
      break;
    case Reader::Quiz:
      f.form->quiz()->newQuestionButton->click();
      break;
    case Reader::StartUp:
      f.form->create();
      break;
  }
}

// The number of the check a mismatch message belongs to.
inline QString checkOf(const std::string& message) {
  for (int k = 0; k < 3; ++k) {
    // The message is built with a sum of 0 and that sum is then cut off its end, so the rest
    // matches whatever sum the damaged file gave. For check 2 the ending "0-791" goes, five
    // characters; for the others just "0".
    std::string head = app::mismatchMessage(k, app::contactAddress(), 0);
    head.resize(head.size() - (k == 2 ? 5 : 1));  // without the sum "0" (and "-791")
    if (message.compare(0, head.size(), head) == 0) return QString("check %1").arg(k);
  }
  // An unknown message is handed back whole, so a failing comparison prints it.
  return QString::fromStdString(message);
}

// Call it once per action: for a drill it isn't a pure look, as it steps twelve questions on.
inline std::pair<QStringList, QString> observe(WindowFixture& f, Reader r) {
  auto* form = f.form.get();
  QStringList shown;
  switch (r) {
    case Reader::Lessons:
      return {qtLines(form->lessons()->lessonView), form->lessons()->lessonTitle->text()};
    case Reader::Exercises: {
      auto* p = form->exercises();
      // A hidden question field tells a reading from a drill; the first string records which of
      // the two was found.
      if (p->questionField->isHidden())
        return {QStringList{"reading"} + qtLines(p->readingView), p->setHeading->text()};
      // Taken before the stepping below, which changes these fields.
      shown << "drill" << p->questionField->text() << p->answerField->text()
            << p->questionNumber->text();
      QStringList steps;  // the question numbers of twelve steps on
      for (int i = 0; i < 12; ++i) {
        p->nextButton->click();
        steps << p->questionNumber->text();
      }
      return {shown << steps.join(' '), p->setHeading->text()};
    }
    case Reader::SearchEsperanto: {
      auto* p = form->dictionary();
      return {qtLines(p->exactView) + QStringList{"|"} + qtLines(p->occurrenceView),
              p->occurrenceCount->text()};
    }
    case Reader::SearchPortuguese:
      return {qtLines(form->dictionary()->portugueseView),
              form->dictionary()->portugueseCount->text()};
    case Reader::Quiz: {
      auto* p = form->quiz();
      shown << p->prompt->text();
      for (QLabel* o : p->options) shown << o->text();
      return {shown, p->answerGroup->isEnabled() ? "open" : "closed"};
    }
    case Reader::StartUp: {
      for (const auto& m : f.platform.messages()) shown << checkOf(m);
      // The handler counts as having run to its end when two of its results are there: the first
      // information page is loaded and the quiz answers are disabled.
      const bool ran = form->state().lessons.PageKey == lessons::kFirstPageKey &&
                       !form->quiz()->answerGroup->isEnabled();
      shown << (ran ? "create ran" : "create ended");
      return {shown, QString("%1 end requests").arg(f.platform.endRequests)};
    }
  }
  return {};
}

// Good files again: the reader's next action works and reports nothing.
inline void checkRecovery(WindowFixture& f, Reader r) {
  // Reports from the damaged files are still in the list, so the check is that it grows no
  // further, not that it is empty.
  const size_t shownBefore = f.platform.shown.size();
  for (const char* file : app::kCheckedFiles) replace(file, good(file));
  auto* form = f.form.get();
  switch (r) {
    case Reader::Lessons:
    case Reader::StartUp:
      // The sums are checked again on the good files; a message from it would fail the count at
      // the end. After that start-up shares the check of the lessons.
      if (r == Reader::StartUp) app::CheckDataFiles(f.platform);
      // A different lesson from the one act() chose, so the selection really changes and the file
      // is read again.
      form->lessons()->lessonSelector->chooseItem(2);
      QCOMPARE(form->lessons()->lessonTitle->text(), QString("LECIONO DU"));
      QCOMPARE(qtLines(form->lessons()->lessonView), QStringList{" Dua leciono"});
      break;
    case Reader::Exercises:
      form->exercises()->setSelector->button(0)->click();
      QCOMPARE(form->exercises()->questionField->text(), QString("D1"));
      QCOMPARE(form->exercises()->answerField->text(), QString("R1"));
      QCOMPARE(form->exercises()->setHeading->text(), QString("Drilo unu"));
      break;
    case Reader::SearchEsperanto:
      search(form->dictionary(), "kato", 0);
      QCOMPARE(qtLines(form->dictionary()->exactView), (QStringList{"kato", u("»»» (s.)gato")}));
      break;
    case Reader::SearchPortuguese:
      search(form->dictionary(), "gato", 1);
      QCOMPARE(qtLines(form->dictionary()->portugueseView),
               (QStringList{"gato", u("»»» »»» (s.) kato"), QString(28, '_')}));
      break;
    case Reader::Quiz: {
      auto* p = form->quiz();
      // Compared as a difference, since the quiz row may already have opened a round.
      const int correct = form->state().quiz.CorrectCount;
      p->newQuestionButton->click();
      QVERIFY(p->answerGroup->isEnabled());
      // AnswerPosition counts from 1 and the buttons from 0: position 3 is button(2).
      p->answerGroup->button(form->state().quiz.AnswerPosition - 1)->click();
      QCOMPARE(form->state().quiz.CorrectCount, correct + 1);
      QVERIFY(!p->rightSign->isHidden());
      QVERIFY(!p->answerGroup->isEnabled());
      break;
    }
  }
  QCOMPARE(f.platform.shown.size(), shownBefore);
}

// Die face, lines 1 to 5, first slot 1: row r shows line r.
inline const std::vector<int> kLinesOneToFive = {0, 1, 2, 3, 4, 5, 0};

// What a round of lines 1 to 5 shows, from the file itself: the first line's head, then
// each line's translation; a line the file does not have leaves its row empty.
inline QStringList quizPieces(const char* file) {
  // The size is tested before reading, so at most five lines are taken, even from a long file.
  std::vector<std::string> lines;
  text::DataFile in(file);
  for (std::string line; lines.size() < 5 && in.readLine(line);) lines.push_back(line);
  // Declared outside the loop because positions carry over: a line without a marker is split at
  // the place found on an earlier line.
  dictionary::MarkerPositions markers;
  QStringList shown;
  for (size_t i = 0; i < 5; ++i) {
    const auto f = i < lines.size()
                       ? dictionary::SplitDictionaryLine(
                             lines[i], dictionary::TranslationStart::SkipBlank, false, markers)
                       : dictionary::DictionaryFields{};
    // Only the first line gives its head, as the prompt. With five translations that makes six
    // strings, the same shape observe() returns for the quiz.
    if (i == 0) shown << platform::toQt(f.head);
    shown << platform::toQt(f.translation);
  }
  return shown;
}

}  // namespace hostile
