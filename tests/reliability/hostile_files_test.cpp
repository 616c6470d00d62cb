// Damaged, truncated and re-encoded data files under every reader of the window. Each row
// says what the learner sees; the test checks exactly that, and that the window works
// again once a good file is back.
#include <fcntl.h>
#include <unistd.h>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "hostile_readers.h"
#include "support/scripted_random.h"

using namespace testing_support;
using namespace hostile;

namespace {

// The NUL is added after the conversion because a plain char pointer carries no length past one. A
// QString does carry its length, so the NUL counts when shown and expected text are compared.
QString nul(const char* utf8) {
  return u(utf8) + QChar(u'\0');
}

// Indexed by the enumerator's value, so the names must stay in the order of Reader. A reader added
// there without a name here would index past the end.
const char* readerName(Reader r) {
  const char* names[] = {"lessons", "exercises", "search eo", "search pt", "quiz", "start-up"};
  return names[static_cast<int>(r)];
}

// Indexed like readerName(), so the names must follow the order of Kind. Two swapped names would
// only mislabel rows, since the test works from the Kind itself.
const char* kindName(Kind k) {
  const char* names[] = {
      "missing",   "directory", "no read permission", "empty",  "only 0x1A",     "no CR",
      "lone LF",   "NUL bytes", "20 MB line",         "random", "% and # lines", "cut off",
      "24+ items", "any order", "named pipe",         "socket", "device"};
  return names[static_cast<int>(k)];
}

// Adds one row, and for a directory three more with the same expectation. The recursion stops
// after one level because none of the kinds it passes on is Directory: the one Directory call in
// lessonRows() gives four rows.
void row(Reader r, Kind k, const char* sees, const Expect& e) {
  const QString name = QString("%1 / %2: %3").arg(readerName(r), kindName(k), sees);
  // Qt Test matches these values to the columns by position, so they keep the order of the
  // addColumn() calls: reader, kind, expect.
  QTest::newRow(name.toUtf8().constData()) << r << k << e;
  // Whatever is not a regular file fails at opening as a folder does, without waiting.
  if (k == Kind::Directory)
    for (Kind other : {Kind::Fifo, Kind::Socket, Kind::Device}) row(r, other, sees, e);
}

// The time bound for a reader stuck opening a pipe: a deadline on a thread of its own (the
// window's thread is the one stuck), after which every pipe of the directory is opened for
// writing and closed again, over and over, so the stuck open returns and the row fails
// instead of hanging.
class PipeRescue {
 public:
  // The timer gets no parent, because an object with a parent cannot be moved to another thread.
  // It is started by the thread's own started signal, since a QTimer must be started from the
  // thread it lives in.
  PipeRescue() {
    auto* timer = new QTimer;
    timer->setInterval(3000);
    timer->moveToThread(&thread_);
    // With the timer as context object the lambda runs on thread_, whose event loop keeps turning
    // while the window's thread is blocked.
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
      // The first tick comes after 3000 ms; from then on the pause is 20 ms, so a reader that goes
      // on to open another pipe is soon released again.
      timer->setInterval(20);
      for (const char* file : app::kCheckedFiles) {
        const int fd = open(file, O_WRONLY | O_NONBLOCK);  // fails unless a reader waits
        // Closing at once leaves the pipe without a writer, so the released reader meets the end
        // of the file instead of waiting for data.
        if (fd >= 0) ++rescues, close(fd);
      }
    });
    QObject::connect(&thread_, &QThread::started, timer, qOverload<>(&QTimer::start));
    // Nothing else owns the timer; this deletes it as its thread finishes.
    QObject::connect(&thread_, &QThread::finished, timer, &QObject::deleteLater);
    thread_.start();
  }
  // Waiting matters as much as quitting: destroying a QThread that still runs aborts the program,
  // and a late tick would count into a rescues that is already gone.
  ~PipeRescue() {
    thread_.quit();
    thread_.wait();
  }
  // Counted on thread_ and read on the test's thread while the timer may still tick, hence atomic.
  std::atomic<int> rescues{0};

 private:
  QThread thread_;
};

// The line that closes a hit in the expected dictionary views. Views are compared as exact
// strings, so its length of 28 matters.
const QString kSep(28, '_');

const QStringList kNotFound{"File not found"}, kDenied{"File access denied"};

// Lessons: "*0100" after the first information page.
void lessonRows() {
  const Reader r = Reader::Lessons;
  // The reader ran to its end without an error but found no page: the view is empty, and the title
  // is still that of the information page opened by before(). The rows that fail at opening differ
  // from this only in their error list.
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
  // Title and view line are each expected to keep one trailing NUL; compare the CutOff row, where
  // the same text stands without it.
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
  // The question numbers that observe() collects over twelve steps. Set 1 has three questions and
  // starts on 1, so stepping gives 2, 3, 1 and round again; with the count gone each step lands on
  // 1.
  const QString ring = "2 3 1 2 3 1 2 3 1 2 3 1", stuck = "1 1 1 1 1 1 1 1 1 1 1 1";
  // The layout is that of observe(): the word "drill", question, answer, question number, then the
  // steps. A file that can't be opened must leave the whole drill usable, so those rows take shown
  // and label from here.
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
  // Items are question and answer in turn, so 24 of them make 12 questions. The twelve steps of
  // observe() go round exactly once: 2 up to 12, then back to 1.
  row(r, Kind::LongDrill, "the first 24 items: 12 questions",
      {{}, {"drill", "i1", "i2", "1", "2 3 4 5 6 7 8 9 10 11 12 1"}, "longa"});
  row(r, Kind::AnyOrder, "last block: an end line as title, lines up to the next end",
      {{}, {"reading", "ero 1", "*0102", "*D", "T:ene"}, ""});
}

// Dictionary, Esperanto: "kato" after a search for "und".
void esperantoSearchRows() {
  const Reader r = Reader::SearchEsperanto;
  // What the search for "und" leaves in the occurrence view: two hits of three lines each, which
  // is also why the count reads "2" in the rows that fail at opening.
  const QStringList earlier = {"hundo",   u("»»» (s.) cão, cachorro"),  kSep,
                               "hundido", u("»»» (s.) filhote de cão"), kSep};
  // The "|" is put in by observe() between the exact view and the occurrence view. The label is
  // the count of the occurrence view alone.
  const Expect none{
      {}, {"Ekzakta literkombino ne estis trovata", "|", "La literkombino ne estis trovata!"}, "0"};
  row(r, Kind::Missing, "error report File not found, exact view empty, rest unchanged",
      {kNotFound, QStringList{"|"} + earlier, "2"});
  row(r, Kind::Directory, "error report File access denied, exact view empty, rest unchanged",
      {kDenied, QStringList{"|"} + earlier, "2"});
  row(r, Kind::Unreadable, "error report File access denied, exact view empty, rest unchanged",
      {kDenied, QStringList{"|"} + earlier, "2"});
  row(r, Kind::Empty, "both not-found lines, count 0", none);
  row(r, Kind::EndMark, "both not-found lines, count 0", none);
  // Without line breaks the file is a single entry, split at its last '%' and '#': the head runs
  // up to "irvidi" and the translation is "ver". That head contains "kato" but does not equal it,
  // so the exact search fails while the occurrence search counts 1.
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
  // The two views join the fields differently: "(s.)gato" in the exact view, "(s.) gato" with a
  // blank and the NUL in the other.
  row(r, Kind::Nul, "the entry; the NUL trimmed off only where fields are trimmed",
      {{}, {"kato", u("»»» (s.)gato"), "|", "kato", nul("»»» (s.) gato"), kSep}, "1"});
  row(r, Kind::Huge, "both not-found lines, count 0", none);
  row(r, Kind::Random, "both not-found lines, count 0", none);
  row(r, Kind::Markers, "both not-found lines, count 0", none);
  // Marker positions outlive a line, as in quizPieces(). The cut line has no '#' of its own, so
  // the position found on the line before is used for it.
  row(r, Kind::CutOff, "the cut entry: '#' of the line before, no translation",
      {{}, {"kato", u("»»» (s"), "|", "kato", u("»»» (s"), kSep}, "1"});
  // Two exact hits stand before the "|" and four occurrences after it; the count "4" covers only
  // the latter.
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
  const Expect none{{}, {"Vortoj kun la literkombino ne estis trovataj!"}, "0"};
  // The view is expected empty although the open fails, while the count keeps the "2" of the
  // search made in before().
  row(r, Kind::Missing, "error report File not found, view empty, count unchanged",
      {kNotFound, {}, "2"});
  row(r, Kind::Directory, "error report File access denied, view empty, count unchanged",
      {kDenied, {}, "2"});
  row(r, Kind::Unreadable, "error report File access denied, view empty, count unchanged",
      {kDenied, {}, "2"});
  row(r, Kind::Empty, "not-found line, count 0", none);
  row(r, Kind::EndMark, "not-found line, count 0", none);
  // As one entry the file has only "ver" as its translation. The "gato" further up has become part
  // of the head, which this direction does not search.
  row(r, Kind::NoCr, "not-found line: only the last translation is searched", none);
  row(r, Kind::LoneLf, "not-found line: only the last translation is searched", none);
  row(r, Kind::Nul, "the entry with the NUL in its translation",
      {{}, {nul("gato"), u("»»» »»» (s.) kato"), kSep}, "1"});
  row(r, Kind::Huge, "not-found line, count 0", none);
  row(r, Kind::Random, "not-found line, count 0", none);
  row(r, Kind::Markers, "not-found line, count 0", none);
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
  // The prompt and five empty options, in the order of observe(). "closed" means the answer
  // buttons are disabled, so no round has begun.
  const QStringList start = {
      u("Por starti la demandaron, simple klaku sur la ĵetkubon!"), "", "", "", "", ""};
  const QStringList blank(6, "");
  // The shown list stays empty on purpose: a nonzero pieces makes the test script the draws and
  // take the expected text from the planted file through quizPieces().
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
  // A mismatch asks the program to end but does not stop the create handler, so three messages,
  // three end requests and "create ran" go together. A file that can't be opened is the opposite
  // case: the handler breaks off, with no message and no end request.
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

// One table-driven test: Qt Test calls everyReaderSurvives_data() first, then
// everyReaderSurvives() once for each row. A row sets the window up on good files, damages the
// reader's file, performs one action, compares what is seen, and ends with the recovery.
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
    // The flag is false for start-up because act() calls create() itself there, after the files
    // are damaged.
    WindowFixture f("", reader != Reader::StartUp);
    // Must come before the damage: the searches and the page opened here need the good files.
    before(f, reader);
    // Start-up reads the three files together, so they are damaged alike; for another reader only
    // its own file is. The std::string makes this a comparison of text, not of pointers.
    for (const char* file : app::kCheckedFiles)
      if (reader == Reader::StartUp || file == std::string(fileOf(reader))) plant(kind, file);
    if (expect.pieces > 0)
      f.form->quiz()->setRandomSource(std::make_unique<ScriptedRandom>(kLinesOneToFive));
    {
      // The rescue lives only as long as the action. Its count is read inside the block, and a
      // failed comparison returns through the destructor, so the thread is stopped either way.
      PipeRescue rescue;
      act(f, reader);
      QCOMPARE(rescue.rescues.load(), 0);  // no open waited for a writer
    }
    const auto [shown, label] = observe(f, reader);
    QStringList errors;
    for (const auto& e : f.platform.errors()) errors << QString::fromStdString(e);
    QCOMPARE(errors, expect.errors);
    QCOMPARE(label, expect.label);
    if (expect.pieces > 0) {
      // Reads the file as planted, so it has to happen before checkRecovery() puts the good one
      // back.
      QCOMPARE(shown, quizPieces(fileOf(reader)));
      // Without this a round that shows nothing would pass whenever the expected pieces were empty
      // too.
      QVERIFY2(!shown.join("").isEmpty(), "the round shows something of the file");
      // The script holds the draws of a single round, and the recovery starts another one.
      f.form->quiz()->setRandomSource(std::make_unique<quiz::QuizRandom>(f.platform.seed));
    } else {
      QCOMPARE(shown, expect.shown);
    }
    // Stays last: a failed check inside returns only from checkRecovery(), not from this function.
    checkRecovery(f, reader);
  }
};

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
