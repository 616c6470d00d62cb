// Dictation on the real sound path: the program's own speech plays into a null sink whose
// monitor is recorded, so the sentence is heard before the learner writes it.
#include <QProcess>
#include <QTest>

#include "exercises/exercises_page.h"
#include "speech/program_speech.h"
#include "support/window_fixture.h"

using namespace testing_support;

namespace {

// Loud enough to be speech rather than the silence of an idle sink.
bool heard(const QByteArray& pcm) {
  const auto* samples = reinterpret_cast<const int16_t*>(pcm.constData());
  int loud = 0;
  for (qsizetype i = 0; i < pcm.size() / 2; ++i) loud += std::abs(samples[i]) > 1000;
  return loud > 1600;  // a tenth of a second of it
}

}  // namespace

class DictationSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void theSentenceIsHeardAndWhatIsWrittenChecked() {
    WindowFixture f("", false);
    writeFile("leciono.txt",
              course({"*0101", "-x-Unua", "  La hundo estas granda. — O cão é grande.", "@"}));
    f.matchSums();
    speech::ProgramSpeech speech(QStringLiteral(TAVOKO_SPEECH_MODULE_DIR));
    f.form = std::make_unique<app::MainWindow>(f.platform, progress::chosenServices(), &speech);
    f.form->create();

    QProcess recorder;
    QByteArray pcm;
    connect(&recorder, &QProcess::readyReadStandardOutput,
            [&] { pcm += recorder.readAllStandardOutput(); });
    recorder.start("parec", {"-d", "null.monitor", "--raw", "--format=s16le", "--channels=1",
                             "--rate=16000", "--latency-msec=50"});
    QVERIFY(recorder.waitForStarted());
    QTest::qWait(200);
    QVERIFY2(recorder.state() == QProcess::Running, "no sound server to record from");

    auto* page = f.form->exercises();
    QTest::mouseClick(page->dictationButton, Qt::LeftButton);
    QVERIFY(page->inDictation());
    QTRY_VERIFY_WITH_TIMEOUT(heard(pcm), 20000);
    QVERIFY(f.platform.shown.empty());  // no missing-sound message
    QVERIFY(!page->answerRevealed());

    auto* field = page->drillAnswer->field;
    field->setFocus();
    typeText(field, "la hundo estas granda");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(page->drillAnswer->verdict->text(), u("Ĝuste!"));
    QVERIFY(page->answerRevealed());
    recorder.kill();
    recorder.waitForFinished();
  }
};

QTEST_MAIN(DictationSoundTest)
#include "dictation_sound_test.moc"
