// Damaged, truncated and re-encoded data files under every reader of the window. Each row
// says what the learner sees; the test checks exactly that, and that the window works
// again once a good file is back.
#include <unistd.h>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "app/data_check.h"
#include "controls/combo_box.h"
#include "controls/line_view.h"
#include "controls/qt_text.h"
#include "controls/radio_group.h"
#include "controls/widgets.h"
#include "dictionary/dictionary_line.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "quiz/quiz_page.h"
#include "support/hostile_files.h"
#include "support/scripted_random.h"
#include "support/window_fixture.h"
#include "text/data_file.h"

using namespace testing_support;

namespace {

enum class Reader { Lessons, Exercises, SearchEsperanto, SearchPortuguese, Quiz, StartUp };

struct Expect {
  QStringList errors;
  QStringList shown;  // see observe()
  QString label;
  // 1: a round of lines 1 to 5 shows exactly their fields (see quizPieces).
  int pieces = 0;
};

}  // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Expect)

namespace {

const char* fileOf(Reader r) {
  switch (r) {
    case Reader::Lessons:
      return "leciono.txt";
    case Reader::Exercises:
      return "ekzerco.txt";
    default:
      return "esppor.txt";
  }
}

QStringList qtLines(const controls::LineView* v) {
  QStringList out;
  for (const auto& l : v->lines()) out << controls::toQt(l);
  return out;
}

void search(dictionary::DictionaryPage* p, const char* utf8, int language) {
  p->languageGroup->setItemIndex(language);
  p->searchField->setText(u(utf8));
  p->searchButton->click();
}

// Brings the reader's views into a known state on the good files.
void before(WindowFixture& f, Reader r) {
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

void act(WindowFixture& f, Reader r) {
  switch (r) {
    case Reader::Lessons:
      f.form->lessons()->lessonSelector->setCurrentIndex(1);
      emit f.form->lessons()->lessonSelector->activated(1);  // page "*0100"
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
QString checkOf(const std::string& message) {
  for (int k = 0; k < 3; ++k) {
    std::string head = app::mismatchMessage(k, app::contactAddress(), 0);
    head.resize(head.size() - (k == 2 ? 5 : 1));  // without the sum "0" (and "-791")
    if (message.compare(0, head.size(), head) == 0) return QString("check %1").arg(k);
  }
  return QString::fromStdString(message);
}

std::pair<QStringList, QString> observe(WindowFixture& f, Reader r) {
  auto* form = f.form.get();
  QStringList shown;
  switch (r) {
    case Reader::Lessons:
      return {qtLines(form->lessons()->lessonView), form->lessons()->lessonTitle->text()};
    case Reader::Exercises: {
      auto* p = form->exercises();
      if (p->questionField->isHidden())
        return {QStringList{"reading"} + qtLines(p->readingView), p->setHeading->text()};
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
      const bool ran =
          form->state().lessons.PageKey == "*I000" && !form->quiz()->answerGroup->isEnabled();
      shown << (ran ? "create ran" : "create ended");
      return {shown, QString("%1 end requests").arg(f.platform.endRequests)};
    }
  }
  return {};
}

// Good files again: the reader's next action works and reports nothing.
void checkRecovery(WindowFixture& f, Reader r) {
  const size_t shownBefore = f.platform.shown.size();
  for (const char* file : kDataFiles) replace(file, good(file));
  auto* form = f.form.get();
  switch (r) {
    case Reader::Lessons:
    case Reader::StartUp:
      if (r == Reader::StartUp) app::CheckDataFiles(f.platform);
      form->lessons()->lessonSelector->setCurrentIndex(2);
      emit form->lessons()->lessonSelector->activated(2);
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
      const int correct = form->state().quiz.CorrectCount;
      p->newQuestionButton->click();
      QVERIFY(p->answerGroup->isEnabled());
      p->answerGroup->button(form->state().quiz.AnswerPosition - 1)->click();
      QCOMPARE(form->state().quiz.CorrectCount, correct + 1);
      QVERIFY(!p->rightSign->isHidden());
      QVERIFY(!p->answerGroup->isEnabled());
      break;
    }
  }
  QCOMPARE(f.platform.shown.size(), shownBefore);
}

QString nul(const char* utf8) {
  return u(utf8) + QChar(u'\0');
}

const char* readerName(Reader r) {
  const char* names[] = {"lessons", "exercises", "search eo", "search pt", "quiz", "start-up"};
  return names[static_cast<int>(r)];
}

const char* kindName(Kind k) {
  const char* names[] = {
      "missing",       "directory", "no read permission", "empty",      "only 0x1A",
      "no CR",         "lone LF",   "NUL bytes",          "20 MB line", "random",
      "% and # lines", "cut off",   "24+ items",          "any order"};
  return names[static_cast<int>(k)];
}

void row(Reader r, Kind k, const char* sees, const Expect& e) {
  const QString name = QString("%1 / %2: %3").arg(readerName(r), kindName(k), sees);
  QTest::newRow(name.toUtf8().constData()) << r << k << e;
}

const QString kSep(28, '_');

// Die face, lines 1 to 5, first slot 1: row r shows line r.
const std::vector<int> kLinesOneToFive = {0, 1, 2, 3, 4, 5, 0};

// What a round of lines 1 to 5 shows, from the file itself: the first line's head, then
// each line's translation; a line the file does not have leaves its row empty.
QStringList quizPieces(const char* file) {
  std::vector<std::string> lines;
  text::DataFile in(file);
  for (std::string line; lines.size() < 5 && in.readLine(line);) lines.push_back(line);
  dictionary::MarkerPositions markers;
  QStringList shown;
  for (size_t i = 0; i < 5; ++i) {
    const auto f = i < lines.size()
                       ? dictionary::SplitDictionaryLine(
                             lines[i], dictionary::TranslationStart::SkipBlank, false, markers)
                       : dictionary::DictionaryFields{};
    if (i == 0) shown << controls::toQt(f.head);
    shown << controls::toQt(f.translation);
  }
  return shown;
}
const QStringList kNotFound{"File not found"}, kDenied{"File access denied"};

// Lessons: "*0100" after the first information page.
void lessonRows() {
  const Reader r = Reader::Lessons;
  const Expect kept{{}, {}, "BONVENON"};
  row(r, Kind::Missing, "error report File not found, view empty, title unchanged",
      {kNotFound, {}, "BONVENON"});
  row(r, Kind::Directory, "error report File access denied, view empty, title unchanged",
      {kDenied, {}, "BONVENON"});
  row(r, Kind::Unreadable, "error report File access denied, view empty, title unchanged",
      {kDenied, {}, "BONVENON"});
  row(r, Kind::Empty, "view empty, title unchanged", kept);
  row(r, Kind::EndMark, "view empty, title unchanged", kept);
  row(r, Kind::NoCr, "one line holding only page *I000: view empty, title unchanged", kept);
  row(r, Kind::LoneLf, "one line holding only page *I000: view empty, title unchanged", kept);
  row(r, Kind::Nul, "the page with its NULs", {{}, {nul(" Unua paĝo")}, nul("LECIONO UNU")});
  row(r, Kind::Huge, "view empty, title unchanged", kept);
  row(r, Kind::Random, "view empty, title unchanged", kept);
  row(r, Kind::Markers, "view empty, title unchanged", kept);
  row(r, Kind::CutOff, "what was read up to the end", {{}, {u(" Unua paĝo")}, "LECIONO UNU"});
  row(r, Kind::AnyOrder, "first key line starts the page, '*' lines hidden, last title",
      {{}, {" teksto", "  @ ne fino"}, "TRIA"});
}

// Exercises: set 2 of lesson 1 ("*0102") after the drill of set 1.
void exerciseRows() {
  const Reader r = Reader::Exercises;
  const QString ring = "2 3 1 2 3 1 2 3 1 2 3 1", stuck = "1 1 1 1 1 1 1 1 1 1 1 1";
  const Expect untouched{{}, {"drill", "D1", "R1", "1", ring}, "Drilo unu"};
  // Read to the end without a block: the old question stays, its count is gone.
  const Expect emptied{{}, {"drill", "D1", "R1", "1", stuck}, "Drilo unu"};
  row(r, Kind::Missing, "error report File not found, drill of set 1 unchanged",
      {kNotFound, untouched.shown, untouched.label});
  row(r, Kind::Directory, "error report File access denied, drill of set 1 unchanged",
      {kDenied, untouched.shown, untouched.label});
  row(r, Kind::Unreadable, "error report File access denied, drill of set 1 unchanged",
      {kDenied, untouched.shown, untouched.label});
  row(r, Kind::Empty, "old question shown, stepping stays at 1", emptied);
  row(r, Kind::EndMark, "old question shown, stepping stays at 1", emptied);
  row(r, Kind::NoCr, "one line keyed *0101: old question, stepping stays at 1", emptied);
  row(r, Kind::LoneLf, "one line keyed *0101: old question, stepping stays at 1", emptied);
  row(r, Kind::Nul, "the reading with its NULs",
      {{}, {"reading", nul("  Unua linio"), nul(""), nul("Dua linio")}, nul("Legado")});
  row(r, Kind::Huge, "old question shown, stepping stays at 1", emptied);
  row(r, Kind::Random, "old question shown, stepping stays at 1", emptied);
  row(r, Kind::Markers, "old question shown, stepping stays at 1", emptied);
  row(r, Kind::CutOff, "the reading up to the end", {{}, {"reading", "  Unua linio"}, "Legado"});
  row(r, Kind::LongDrill, "the first 24 items: 12 questions",
      {{}, {"drill", "i1", "i2", "1", "2 3 4 5 6 7 8 9 10 11 12 1"}, "longa"});
  row(r, Kind::AnyOrder, "last block: an end line as title, lines up to the next end",
      {{}, {"reading", "ero 1", "*0102", "*D", "T:ene"}, ""});
}

// Dictionary, Esperanto: "kato" after a search for "und".
void esperantoSearchRows() {
  const Reader r = Reader::SearchEsperanto;
  const QStringList earlier = {"hundo",   u("»»» (s.) cão, cachorro"),  kSep,
                               "hundido", u("»»» (s.) filhote de cão"), kSep};
  const Expect none{
      {}, {"Ekzakta literkombino ne estis trovata", "|", "La literkombino ne estis trovata!"}, "2"};
  row(r, Kind::Missing, "error report File not found, exact view empty, rest unchanged",
      {kNotFound, QStringList{"|"} + earlier, "2"});
  row(r, Kind::Directory, "error report File access denied, exact view empty, rest unchanged",
      {kDenied, QStringList{"|"} + earlier, "2"});
  row(r, Kind::Unreadable, "error report File access denied, exact view empty, rest unchanged",
      {kDenied, QStringList{"|"} + earlier, "2"});
  row(r, Kind::Empty, "both not-found lines, count unchanged", none);
  row(r, Kind::EndMark, "both not-found lines, count unchanged", none);
  row(r, Kind::NoCr, "one hit: the whole file up to the last head",
      {{},
       {"Ekzakta literkombino ne estis trovata", "|",
        u("hundo % (s.) # cão, cachorrohundido % (s.) # filhote de cãoĉapelo % (s.) # "
          "chapéukato % (s.) # gatoiri % (v.i.) # irvidi"),
        u("»»» (v.t.) ver"), kSep},
       "1"});
  row(r, Kind::LoneLf, "one hit: the whole file up to the last head, on its own lines",
      {{},
       {"Ekzakta literkombino ne estis trovata", "|", u("hundo % (s.) # cão, cachorro"),
        u("hundido % (s.) # filhote de cão"), u("ĉapelo % (s.) # chapéu"), "kato % (s.) # gato",
        "iri % (v.i.) # ir", "vidi", u("»»» (v.t.) ver"), "", kSep},
       "1"});
  row(r, Kind::Nul, "the entry; the NUL trimmed off only where fields are trimmed",
      {{}, {"kato", u("»»» (s.)gato"), "|", "kato", nul("»»» (s.) gato"), kSep}, "1"});
  row(r, Kind::Huge, "both not-found lines, count unchanged", none);
  row(r, Kind::Random, "both not-found lines, count unchanged", none);
  row(r, Kind::Markers, "both not-found lines, count unchanged", none);
  row(r, Kind::CutOff, "the cut entry: '#' of the line before, no translation",
      {{}, {"kato", u("»»» (s"), "|", "kato", u("»»» (s"), kSep}, "1"});
  row(r, Kind::AnyOrder, "fields cut at the last '%' and '#', kept from line to line",
      {{},
       {"kato", u("»»» o %"), "kato", u("»»» (s.)gato"), "|",  //
        "kato # gato", u("»»»  gato % (s.)"), kSep,            //
        "kato", u("»»» o %"), kSep,                            //
        "gato % kato #", u("»»» "), kSep,                      //
        "kato", u("»»» (s.) gato"), kSep},
       "4"});
}

// Dictionary, Portuguese: "gato" after a search for "cão".
void portugueseSearchRows() {
  const Reader r = Reader::SearchPortuguese;
  const Expect none{{}, {"Vortoj kun la literkombino ne estis trovataj!"}, "2"};
  row(r, Kind::Missing, "error report File not found, view empty, count unchanged",
      {kNotFound, {}, "2"});
  row(r, Kind::Directory, "error report File access denied, view empty, count unchanged",
      {kDenied, {}, "2"});
  row(r, Kind::Unreadable, "error report File access denied, view empty, count unchanged",
      {kDenied, {}, "2"});
  row(r, Kind::Empty, "not-found line, count unchanged", none);
  row(r, Kind::EndMark, "not-found line, count unchanged", none);
  row(r, Kind::NoCr, "not-found line: only the last translation is searched", none);
  row(r, Kind::LoneLf, "not-found line: only the last translation is searched", none);
  row(r, Kind::Nul, "the entry with the NUL in its translation",
      {{}, {nul("gato"), u("»»» »»» (s.) kato"), kSep}, "1"});
  row(r, Kind::Huge, "not-found line, count unchanged", none);
  row(r, Kind::Random, "not-found line, count unchanged", none);
  row(r, Kind::Markers, "not-found line, count unchanged", none);
  row(r, Kind::CutOff, "not-found line: the cut line has no translation", none);
  row(r, Kind::AnyOrder, "translations from the last '#', even before the '%'",
      {{},
       {"gato % (s.)", u("»»» »»»  kato # gato"), kSep,  //
        "gato", u("»»» »»»  # ga"), kSep,                //
        "gato", u("»»» »»» (s.) kato"), kSep},
       "3"});
}

// Quiz: one round.
void quizRows() {
  const Reader r = Reader::Quiz;
  const QStringList start = {
      u("Por starti la demandaron, simple klaku sur la ĵetkubon!"), "", "", "", "", ""};
  const QStringList blank(6, "");
  const Expect pieces{{}, {}, "open", 1};
  row(r, Kind::Missing, "error report File not found, no round", {kNotFound, start, "closed"});
  row(r, Kind::Directory, "error report File access denied, no round", {kDenied, start, "closed"});
  row(r, Kind::Unreadable, "error report File access denied, no round", {kDenied, start, "closed"});
  row(r, Kind::Empty, "question empty, five options empty", {{}, blank, "open"});
  row(r, Kind::EndMark, "question empty, five options empty", {{}, blank, "open"});
  row(r, Kind::NoCr, "a round of pieces of its one line", pieces);
  row(r, Kind::LoneLf, "a round of pieces of its one line", pieces);
  row(r, Kind::Nul, "a round of pieces of the file", pieces);
  row(r, Kind::Huge, "a round of pieces of its one line", pieces);
  row(r, Kind::Random, "a round of pieces of the file", pieces);
  row(r, Kind::Markers, "question empty, five options empty", {{}, blank, "open"});
  row(r, Kind::CutOff, "a round of pieces of the file", pieces);
  row(r, Kind::AnyOrder, "a round of pieces of the file", pieces);
}

// Start-up: the whole create handler with all three files damaged alike.
void startUpRows() {
  const Reader r = Reader::StartUp;
  const Expect all{{}, {"check 0", "check 1", "check 2", "create ran"}, "3 end requests"};
  row(r, Kind::Missing, "error report File not found, create handler ends",
      {kNotFound, {"create ended"}, "0 end requests"});
  row(r, Kind::Directory, "error report File access denied, create handler ends",
      {kDenied, {"create ended"}, "0 end requests"});
  row(r, Kind::Unreadable, "error report File access denied, create handler ends",
      {kDenied, {"create ended"}, "0 end requests"});
  row(r, Kind::Empty, "three mismatch messages, the program ends", all);
  row(r, Kind::EndMark, "three mismatch messages, the program ends", all);
  row(r, Kind::NoCr, "clean start: the sums do not see line breaks",
      {{}, {"create ran"}, "0 end requests"});
  row(r, Kind::LoneLf, "three mismatch messages, the program ends", all);
  row(r, Kind::Nul, "only the dictionary's count differs: one message",
      {{}, {"check 2", "create ran"}, "1 end requests"});
  row(r, Kind::Huge, "three mismatch messages, the program ends", all);
  row(r, Kind::Random, "three mismatch messages, the program ends", all);
  row(r, Kind::Markers, "three mismatch messages, the program ends", all);
  row(r, Kind::CutOff, "three mismatch messages, the program ends", all);
  row(r, Kind::LongDrill, "the exercise file's message",
      {{}, {"check 0", "create ran"}, "1 end requests"});
  row(r, Kind::AnyOrder, "three mismatch messages, the program ends", all);
}

}  // namespace

class HostileFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyReaderSurvives_data() {
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Expect>("expect");
    lessonRows();
    exerciseRows();
    esperantoSearchRows();
    portugueseSearchRows();
    quizRows();
    startUpRows();
  }

  void everyReaderSurvives() {
    QFETCH(Reader, reader);
    QFETCH(Kind, kind);
    QFETCH(Expect, expect);
    if (kind == Kind::Unreadable && geteuid() == 0)
      QSKIP("running as root, which reads a file without read permission anyway");
    WindowFixture f("", reader != Reader::StartUp);
    before(f, reader);
    for (const char* file : kDataFiles)
      if (reader == Reader::StartUp || file == std::string(fileOf(reader))) plant(kind, file);
    if (expect.pieces > 0)
      f.form->quiz()->setRandomSource(std::make_unique<ScriptedRandom>(kLinesOneToFive));
    act(f, reader);
    const auto [shown, label] = observe(f, reader);
    QStringList errors;
    for (const auto& e : f.platform.errors()) errors << QString::fromStdString(e);
    QCOMPARE(errors, expect.errors);
    QCOMPARE(label, expect.label);
    if (expect.pieces > 0) {
      QCOMPARE(shown, quizPieces(fileOf(reader)));
      QVERIFY2(!shown.join("").isEmpty(), "the round shows something of the file");
      f.form->quiz()->setRandomSource(std::make_unique<quiz::QuizRandom>(f.platform.seed));
    } else {
      QCOMPARE(shown, expect.shown);
    }
    checkRecovery(f, reader);
  }
};

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
