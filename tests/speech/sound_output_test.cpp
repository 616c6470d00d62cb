// What the learner hears through a real sound server: every word whole, the first of a
// run too, and the two-hundredth as long as the first.
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <memory>

#include "sound_server.h"
#include "speech/qt_speech.h"
#include "text/course_text.h"

using testing_support::Sound;
using testing_support::SoundServer;

class SoundOutputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SoundServer> server_;

  // Speaks `course` `times` times, each once the one before has been heard to its end, and
  // returns the sounds recorded.
  std::vector<Sound> spokenTimes(const char* utf8, int times) {
    speech::QtSpeech speech;
    std::vector<speech::Missing> told;
    speech.setOnUnavailable([&](speech::Missing m) { told.push_back(m); });
    speech.prepare();
    if (!server_->startRecording()) return {};
    for (int i = 0; i < times && told.empty(); ++i) {
      const size_t heardBefore = testing_support::soundsOf(server_->recorded()).size();
      speech.speak(text::fromUtf8(utf8));
      // Over once a new sound has been followed by a silence the recording can tell: the
      // next request ends the silence the output still plays.
      const bool over = QTest::qWaitFor(
          [&] {
            const auto recorded = server_->recorded();
            const auto sounds = testing_support::soundsOf(recorded);
            const double now = static_cast<double>(recorded.size()) * 1000 / SoundServer::kRate;
            return !told.empty() || (sounds.size() > heardBefore && now - sounds.back().end > 200);
          },
          15000);
      if (!over) break;
    }
    QTest::qWait(150);
    const auto all = server_->stopRecording();
    const auto sounds = testing_support::soundsOf(all);
    if (!told.empty()) qWarning("no sound: %d", static_cast<int>(told.front()));
    return told.empty() ? sounds : std::vector<Sound>{};
  }

 private slots:
  void initTestCase() {
    server_ = std::make_unique<SoundServer>();
    if (!server_->running()) QSKIP(qPrintable(server_->error()));
  }

  // A short word on an output just opened was cut to its first few milliseconds.
  void theFirstShortWordOfARunIsHeardWhole() {
    const auto sounds = spokenTimes("mi", 4);
    QCOMPARE(sounds.size(), size_t(4));
    std::vector<double> later;
    for (size_t i = 1; i < sounds.size(); ++i) later.push_back(sounds[i].heard);
    const double usual = *std::min_element(later.begin(), later.end());
    qInfo("\"mi\" heard: first %.0f ms, later at least %.0f ms", sounds[0].heard, usual);
    QVERIFY2(usual > 100, qPrintable(QString("a later \"mi\" heard %1 ms").arg(usual)));
    QVERIFY2(sounds[0].heard >= 0.85 * usual,
             qPrintable(QString("the first \"mi\" heard %1 ms, the others %2 ms")
                            .arg(sounds[0].heard)
                            .arg(usual)));
  }

  // One output started again after each stop played every sound longer, chopped into
  // slices with growing gaps, from the ninth playback on. A sound server starved by a busy
  // machine may still cut a rare sound short; that is told, and tolerated once in fifty.
  void twoHundredPlaybacksEachAsLongAsTheFirst() {
    constexpr int kTimes = 200;
    const auto sounds = spokenTimes("mi", kTimes);
    QCOMPARE(sounds.size(), size_t(kTimes));
    const Sound& first = sounds.front();
    int cut = 0;
    double longest = 0;
    for (size_t i = 0; i < sounds.size(); ++i) {
      const Sound& s = sounds[i];
      longest = std::max(longest, s.length());
      QVERIFY2(s.length() <= first.length() + 40,
               qPrintable(QString("playback %1: %2 ms long, the first %3 ms")
                              .arg(i + 1)
                              .arg(s.length())
                              .arg(first.length())));
      if (s.heard < 0.9 * first.heard) {
        ++cut;
        qWarning("playback %zu cut short: %.0f ms heard, the first %.0f ms", i + 1, s.heard,
                 first.heard);
      }
    }
    qInfo("%d playbacks: the first %.0f ms long, the longest %.0f ms; %d cut short", kTimes,
          first.length(), longest, cut);
    QVERIFY(cut <= kTimes / 50);
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  SoundOutputTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "sound_output_test.moc"
