// Dictation on the real sound path: the program's own speech plays into the null sink of a
// sound server of the test's own, whose recording shows the sentence was heard before the
// learner writes it.
#include <QTest>

#include "exercises/exercises_page.h"
#include "speech/program_speech.h"
#include "speech/sound_server.h"
#include "support/window_fixture.h"

using namespace testing_support;

class DictationSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void theSentenceIsHeardAndWhatIsWrittenChecked() {
    SoundServer server;
    QVERIFY2(server.running(), qPrintable(server.error()));
    // Made before the window that is given it, so that it outlives the window.
    speech::ProgramSpeech speech(QStringLiteral(TAVOKO_SPEECH_MODULE_DIR));
    WindowFixture f("", false);
    writeFile("leciono.txt",
              course({"*0101", "-x-Unua", "  La hundo estas granda. — O cão é grande.", "@"}));
    f.matchSums();
    f.form = std::make_unique<app::MainWindow>(f.platform, progress::chosenServices(), &speech);
    f.form->create();
    QVERIFY(server.startRecording());

    auto* page = f.form->exercises();
    QTest::mouseClick(page->dictationButton, Qt::LeftButton);
    QVERIFY(page->inDictation());
    // The sentence takes about a second and a half: a sound of half a second is speech.
    auto heard = [&] {
      for (const Sound& s : soundsOf(server.recorded()))
        if (s.heard > 500) return true;
      return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heard(), 20000);
    server.stopRecording();
    QVERIFY(f.platform.shown.empty());  // no missing-sound message
    QVERIFY(!page->answerRevealed());

    auto* field = page->drillAnswer->field;
    field->setFocus();
    typeText(field, "la hundo estas granda");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(page->drillAnswer->verdict->text(), u("Ĝuste!"));
    QVERIFY(page->answerRevealed());
  }
};

QTEST_MAIN(DictationSoundTest)
#include "dictation_sound_test.moc"
