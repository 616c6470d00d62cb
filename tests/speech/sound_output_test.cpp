// What the learner hears through a real sound server: every word whole, the first of a
// run too, and the two-hundredth as long as the first.
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <span>

#include "sound_server.h"
#include "speech/qt_speech.h"
#include "text/course_text.h"

using testing_support::Sound;
using testing_support::SoundServer;

class SoundOutputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SoundServer> server_;

  // Speaks `course` `times` times, each once the one before has been heard to its end, and
  // returns what was heard after each request: from its first sound to its last, with
  // the time heard in between; nothing heard within three seconds counts as nothing.
  std::vector<Sound> spokenTimes(const char* utf8, int times) {
    speech::QtSpeech speech;
    std::vector<speech::Missing> told;
    speech.setOnUnavailable([&](speech::Missing m) { told.push_back(m); });
    speech.prepare();
    if (!server_->startRecording()) return {};
    std::vector<size_t> starts;
    auto heardSince = [&](size_t start) {
      const auto& all = server_->recorded();
      const auto sounds = testing_support::soundsOf(std::span(all).subspan(start), 1e9);
      return sounds.empty() ? Sound{0, 0, 0} : sounds.front();
    };
    for (int i = 0; i < times && told.empty(); ++i) {
      starts.push_back(server_->recorded().size());
      // As the quiz asks for its word: Esperanto, whatever the dictionaries say.
      speech::SpeechRequest request(text::fromUtf8(utf8));
      request.esperanto = true;
      speech.speakRequest(request);
      // Over once the sound has been followed by a silence the recording can tell: the
      // next request ends the silence the output still plays.
      const bool over = QTest::qWaitFor(
          [&] {
            const Sound heard = heardSince(starts.back());
            const double now = static_cast<double>(server_->recorded().size() - starts.back()) *
                               1000 / SoundServer::kRate;
            return !told.empty() || (heard.heard > 0 && now - heard.end > 200);
          },
          3000);
      if (!over) qWarning("request %d: no end heard within three seconds", i + 1);
    }
    server_->stopRecording();
    if (!told.empty()) qWarning("no sound: %d", static_cast<int>(told.front()));
    std::vector<Sound> out;
    for (size_t i = 0; i < starts.size() && told.empty(); ++i) {
      const size_t end = i + 1 < starts.size() ? starts[i + 1] : server_->recorded().size();
      const auto within = std::span(server_->recorded()).subspan(starts[i], end - starts[i]);
      const auto sounds = testing_support::soundsOf(within, 1e9);
      out.push_back(sounds.empty() ? Sound{0, 0, 0} : sounds.front());
    }
    return out;
  }

 private slots:
  void initTestCase() {
    server_ = std::make_unique<SoundServer>();
    if (!server_->running()) QSKIP(qPrintable(server_->error()));
  }

  // A short word on an output just opened was never started: the output held it back
  // until its buffer was full. Three runs, the first word of each against the later ones;
  // a busy machine may cut one of them short.
  void theFirstShortWordOfARunIsHeardWhole() {
    int whole = 0;
    for (int run = 0; run < 3; ++run) {
      const auto sounds = spokenTimes("mi", 4);
      QCOMPARE(sounds.size(), size_t(4));
      std::vector<double> later;
      for (size_t i = 1; i < sounds.size(); ++i) later.push_back(sounds[i].heard);
      std::sort(later.begin(), later.end());
      const double usual = later[later.size() / 2];
      qInfo("\"mi\" heard: first %.0f ms, later %.0f ms", sounds[0].heard, usual);
      QVERIFY2(usual > 100, "the later words are heard");
      if (sounds[0].heard >= 0.5 * usual) ++whole;
    }
    QVERIFY2(whole >= 2,
             qPrintable(QString("the first word heard whole in %1 runs of 3").arg(whole)));
  }

  // One output started again after each stop played every sound longer, chopped into
  // slices with growing gaps, from the ninth playback on, for the rest of the run. A sound
  // server starved by a busy machine may still stall or cut a rare sound: that is told,
  // and tolerated in one playback of ten.
  void twoHundredPlaybacksEachAsLongAsTheFirst() {
    constexpr int kTimes = 200;
    const auto sounds = spokenTimes("mi", kTimes);
    QCOMPARE(sounds.size(), size_t(kTimes));
    const Sound& first = sounds.front();
    QVERIFY(first.heard > 100);
    int unlike = 0;
    std::vector<double> lengths;
    for (size_t i = 0; i < sounds.size(); ++i) {
      const Sound& s = sounds[i];
      lengths.push_back(s.length());
      if (std::abs(s.length() - first.length()) > 0.25 * first.length() ||
          s.heard < 0.7 * first.heard) {
        ++unlike;
        qWarning("playback %zu: %.0f ms long, %.0f ms heard; the first %.0f ms, %.0f ms", i + 1,
                 s.length(), s.heard, first.length(), first.heard);
      }
    }
    std::sort(lengths.begin(), lengths.end());
    qInfo("%d playbacks: the first %.0f ms long; median %.0f ms, longest %.0f ms; %d unlike it",
          kTimes, first.length(), lengths[lengths.size() / 2], lengths.back(), unlike);
    QVERIFY(std::abs(lengths[lengths.size() / 2] - first.length()) <= 0.15 * first.length());
    QVERIFY(unlike <= kTimes / 10);
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  SoundOutputTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "sound_output_test.moc"
