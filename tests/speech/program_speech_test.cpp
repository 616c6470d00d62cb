// The program's speech: the module loaded at the first request, what is asked meanwhile,
// and a module that cannot be loaded.
#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "speech/program_speech.h"
#include "speech/speech_module.h"
#include "support/fake_speech.h"

using testing_support::FakeSpeech;

namespace {

// The recording service the fake module made last.
FakeSpeech* fakeMadeLast() {
  QLibrary fake(QStringLiteral(FAKE_SPEECH_MODULE_DIR "/") + speech::kSpeechModuleName);
  using Made = FakeSpeech* (*)();
  const auto made = reinterpret_cast<Made>(fake.resolve("fakeSpeechMadeLast"));
  return made ? made() : nullptr;
}

}  // namespace

class ProgramSpeechTest : public QObject {
  Q_OBJECT

 private slots:
  // Nothing is loaded until asked; what is asked before the module is there waits for it,
  // the latest request in place of the earlier ones, and later requests pass straight on.
  void requestsWaitForTheModuleAndTheLatestIsHeard() {
    speech::ProgramSpeech speech(QStringLiteral(FAKE_SPEECH_MODULE_DIR));
    int spellingAsked = 0;
    speech.setPortugueseSpelling([&] {
      ++spellingAsked;
      return std::shared_ptr<const lookup::SpellingChecker>();
    });
    std::vector<speech::Missing> told;
    speech.setOnUnavailable([&](speech::Missing m) { told.push_back(m); });
    speech.speak("kato");
    speech::SpeechRequest waiting("hundo", true);  // a word of its line, slowly
    waiting.line = "la hundo";
    waiting.at = 3;
    speech.speakRequest(waiting);
    QVERIFY(!speech.ready());  // the module arrives through the event loop
    QTRY_VERIFY(speech.ready());
    FakeSpeech* fake = fakeMadeLast();
    QVERIFY(fake);
    QCOMPARE(fake->prepared, 1);  // its threads start before anything else is asked
    // The program's Portuguese dictionary is handed on before they start.
    QVERIFY(fake->spellingBeforePrepare);
    QVERIFY(fake->spelling);
    fake->spelling();
    QCOMPARE(spellingAsked, 1);
    QCOMPARE(fake->calls, std::vector<std::string>{"speak hundo"});
    QCOMPARE(fake->requests.size(), size_t(1));
    QCOMPARE(fake->requests[0].line, waiting.line);
    QCOMPARE(fake->requests[0].at, waiting.at);
    QVERIFY(fake->requests[0].slow);
    speech.speak("tri");
    speech.stop();
    QCOMPARE(fake->calls, (std::vector<std::string>{"speak hundo", "speak tri", "stop"}));
    // What the module's service tells reaches the program's handler.
    fake->failWith = speech::Missing::AudioOutput;
    speech.speak("kvar");
    QCOMPARE(told, std::vector<speech::Missing>{speech::Missing::AudioOutput});
  }

  void aStopBeforeTheModuleIsThereDropsTheRequest() {
    speech::ProgramSpeech speech(QStringLiteral(FAKE_SPEECH_MODULE_DIR));
    speech.speak("kato");
    speech.stop();
    QTRY_VERIFY(speech.ready());
    QVERIFY(fakeMadeLast()->calls.empty());
  }

  // No module, or a file in its place that is no library: every request is told as
  // unavailable, from the event loop, and nothing else happens.
  void aModuleThatCannotBeLoadedMakesEveryRequestUnavailable_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no module") << QByteArray();
    QTest::newRow("a damaged module") << QByteArray(
        "\x7f"
        "ELF not really",
        15);
  }
  void aModuleThatCannotBeLoadedMakesEveryRequestUnavailable() {
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    if (!file.isEmpty()) {
      QFile module(dir.filePath(QString(speech::kSpeechModuleName) + ".so"));
      QVERIFY(module.open(QIODevice::WriteOnly));
      module.write(file);
    }
    speech::ProgramSpeech speech(dir.path());
    std::vector<speech::Missing> told;
    speech.setOnUnavailable([&](speech::Missing m) { told.push_back(m); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^tavoko: no sound: "));
    speech.speak("kato");
    QTRY_COMPARE(told.size(), size_t(1));
    speech.speak("hundo");
    QVERIFY(told.size() == 1);  // told from the event loop, not from inside the request
    QTRY_COMPARE(told, std::vector<speech::Missing>(2, speech::Missing::SoundModule));
    QVERIFY(!speech.ready());
  }

  // The program's own module loads and makes its service; whether this machine can play
  // the sound is that service's affair, and a module that loaded never says it is missing.
  void theProgramsModuleLoads() {
    speech::ProgramSpeech speech(QStringLiteral(TAVOKO_SPEECH_MODULE_DIR));
    std::vector<speech::Missing> told;
    speech.setOnUnavailable([&](speech::Missing m) { told.push_back(m); });
    speech.speak("kato");
    QTRY_VERIFY_WITH_TIMEOUT(speech.ready(), 10000);
    speech.stop();
    QTest::qWait(50);
    QVERIFY(std::find(told.begin(), told.end(), speech::Missing::SoundModule) == told.end());
  }
};

QTEST_MAIN(ProgramSpeechTest)
#include "program_speech_test.moc"
