#pragma once
// The program's speech. The worker thread synthesises; a thread of its own plays the
// samples through the default audio output as they arrive, so that opening the output and
// handing it samples never holds up the window. A request returns at once.
#include <QObject>
#include <QThread>
#include <memory>

#include "speech_service.h"
#include "speech_worker.h"

namespace speech {

class AudioPlayer;

class QtSpeech : public QObject, public SpeechService {
 public:
  // `dataPath` as for EspeakEngine. The threads and the library start with the first
  // request, or with prepare().
  explicit QtSpeech(std::string dataPath = {});
  ~QtSpeech() override;

  void speak(const std::string& course) override;
  void speakRequest(const SpeechRequest& request) override;
  void stop() override;
  void setOnUnavailable(std::function<void(Missing)> handler) override {
    onUnavailable_ = std::move(handler);
  }

  void prepare() override;
  void setPortugueseSpelling(SpellingSource source) override { spelling_ = std::move(source); }
  // True from the first samples of a request until they have all been played or stopped.
  bool playing() const;
  // Bytes of samples of the request playing handed to the output so far.
  qint64 bytesPlayed() const;

 private:
  void failed(uint64_t ticket, Missing missing);

  std::string dataPath_;
  SpellingSource spelling_;
  QThread audioThread_;
  AudioPlayer* player_ = nullptr;  // lives in audioThread_
  std::unique_ptr<SpeechWorker> worker_;
  std::function<void(Missing)> onUnavailable_;
};

}  // namespace speech
