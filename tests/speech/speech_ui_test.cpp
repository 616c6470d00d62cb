// The Qt side of speech with no window: the shared context menu, the pronunciation
// front's promises (a new request or Esc ends the sound, no sound is told once), and the
// program's own playback.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "controls/context_menu.h"
#include "speech/pronunciation.h"
#include "speech/qt_speech.h"
#include "support/fake_platform.h"
#include "support/fake_speech.h"

using testing_support::FakePlatform;
using testing_support::FakeSpeech;

// About eight seconds of speech.
const char* kLong =
    "Mi parolas longe kaj malrapide pri la bela lingvo Esperanto, kiun multaj homoj lernas en "
    "la tuta mondo, de Brazilo ĝis Japanio, kaj mi ĝojas pri tio.";

namespace {

QStringList entryTexts(const QMenu& menu) {
  QStringList out;
  for (const QAction* a : menu.actions()) out << (a->isSeparator() ? "-" : a->text());
  return out;
}

// Remembers the keys it was given, to show that Esc still arrives.
class KeyWitness : public QLineEdit {
 public:
  QList<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    keys << e->key();
    QLineEdit::keyPressEvent(e);
  }
};

}  // namespace

class SpeechUiTest : public QObject {
  Q_OBJECT

 private slots:
  // Entries that ask where the menu opened get that place; the others keep their form.
  void menuExtensionsLearnWhereTheMenuOpened() {
    QPlainTextEdit view;
    view.setPlainText("kato");
    view.setReadOnly(true);
    const std::unique_ptr<QMenu> plain(view.createStandardContextMenu());
    const QStringList standard = entryTexts(*plain);
    QPoint seenAt;
    controls::extendContextMenu(&view, [&](QMenu& m, const QPoint& pos) {
      m.addAction("unua");
      seenAt = pos;
    });
    controls::extendContextMenu(&view, [](QMenu& m) { m.addAction("dua"); });
    const std::unique_ptr<QMenu> menu(controls::buildContextMenu(&view, QPoint(7, 3)));
    QCOMPARE(entryTexts(*menu), standard + QStringList({"-", "unua", "dua"}));
    QCOMPARE(seenAt, QPoint(7, 3));
  }

  void aNewRequestEndsTheOneBeforeAndSilentTextAsksNothing() {
    FakeSpeech fake;
    FakePlatform platform;
    speech::Pronunciation p(fake, platform);
    p.say("kato");
    p.say("hundo");
    p.say("  \r\n");
    QCOMPARE(fake.calls,
             (std::vector<std::string>{"stop", "speak kato", "stop", "speak hundo", "stop"}));
    QVERIFY(!fake.playing);
    QVERIFY(platform.shown.empty());
  }

  void escEndsTheSoundAndStillReachesTheControl() {
    FakeSpeech fake;
    FakePlatform platform;
    speech::Pronunciation p(fake, platform);
    KeyWitness field;
    field.show();
    field.setFocus();
    p.say("kato");
    QCOMPARE(fake.playing, std::optional<std::string>("kato"));
    QTest::keyClick(&field, Qt::Key_A);
    QVERIFY(fake.playing);  // other keys leave it playing
    QTest::keyClick(&field, Qt::Key_Escape);
    QVERIFY(!fake.playing);
    QCOMPARE(field.keys, (QList<int>{Qt::Key_A, Qt::Key_Escape}));
  }

  void noSoundIsToldOnceThenRequestsDoNothing() {
    for (speech::Missing missing : {speech::Missing::VoiceData, speech::Missing::Library,
                                    speech::Missing::AudioOutput, speech::Missing::SoundModule}) {
      FakeSpeech fake;
      fake.failWith = missing;
      FakePlatform platform;
      speech::Pronunciation p(fake, platform);
      p.say("kato");
      p.say("hundo");
      p.stop();
      QCOMPARE(platform.messages(), std::vector<std::string>{speech::noSoundMessage(missing)});
      QVERIFY(platform.errors().empty());
      QCOMPARE(fake.spoken(), std::vector<std::string>{"kato"});
      QVERIFY(p.soundMissing());
    }
  }

  // Each message names what is missing and the packages that bring it, in Portuguese.
  void theMessagesNameTheirPackages() {
    const std::pair<speech::Missing, const char*> cases[] = {
        {speech::Missing::VoiceData, "espeak-ng-data"},
        {speech::Missing::Library, "libespeak-ng1"},
        {speech::Missing::AudioOutput, "pulseaudio"},
        {speech::Missing::SoundModule, "libqt6multimedia6"},
    };
    for (const auto& [missing, package] : cases) {
      const std::string message = speech::noSoundMessage(missing);
      QVERIFY2(message.find(package) != std::string::npos, package);
      QVERIFY(message.find(text::fromUtf8("Não é possível ouvir a pronúncia")) == 0);
    }
    QVERIFY(speech::noSoundMessage(speech::Missing::Nothing).empty());
  }

  // The program's own speech, on whatever this machine offers: a sound output plays the
  // samples, and without one the request says so.
  void theProgramsSpeechPlaysOrSaysWhyNot() {
    speech::QtSpeech speech;
    std::vector<speech::Missing> told;
    speech.setOnUnavailable([&](speech::Missing m) { told.push_back(m); });
    speech.speak(text::fromUtf8("Ĉu vi fartas bone?"));
    // The machine decides which: sound, or the report that there is none.
    QTRY_VERIFY_WITH_TIMEOUT(speech.playing() || !told.empty(), 10000);
    if (!told.empty()) {
      QCOMPARE(told, std::vector<speech::Missing>{speech::Missing::AudioOutput});
      QVERIFY(!speech.playing());
      speech.speak(text::fromUtf8("kato"));  // told again: the front decides what to show
      QTRY_COMPARE_WITH_TIMEOUT(told.size(), size_t(2), 10000);
      return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!speech.playing(), 10000);  // played out, then idle
    // A long text gives way to a new request at once: "kato" is over long before the
    // seven seconds the text would have gone on.
    speech.speak(text::fromUtf8(kLong));
    QTRY_VERIFY_WITH_TIMEOUT(speech.bytesPlayed() > 22050, 10000);  // past half a second
    speech.speak(text::fromUtf8("kato"));
    QTRY_VERIFY_WITH_TIMEOUT(!speech.playing(), 2500);
    speech.speak(text::fromUtf8(kLong));
    QTRY_VERIFY_WITH_TIMEOUT(speech.playing(), 10000);
    speech.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!speech.playing(), 500);
    QVERIFY(told.empty());
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SpeechUiTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "speech_ui_test.moc"
