#pragma once
// The program's speech: the worker thread synthesises, the window's thread plays the
// samples through the default audio output as they arrive. Nothing here waits: a request
// returns at once and each piece of samples is handed to the output in a queued call.
#include <QAudioSink>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

#include "speech_service.h"
#include "speech_worker.h"

namespace speech {

class QtSpeech : public QObject, public SpeechService {
 public:
  // `dataPath` as for EspeakEngine. The worker and the library start with the first request.
  explicit QtSpeech(std::string dataPath = {});
  ~QtSpeech() override;

  void speak(const std::string& course) override;
  void stop() override;
  void setOnUnavailable(std::function<void(Missing)> handler) override {
    onUnavailable_ = std::move(handler);
  }

  // Starts the worker and opens the library ahead of the first request.
  void prepare();
  // True from the first samples of a request until they have all been played or stopped.
  bool playing() const { return playing_ != 0; }
  // Bytes of samples handed to the output since the request began.
  qint64 bytesPlayed() const { return bytesPlayed_; }

 private:
  void received(uint64_t ticket, int sampleRate, const QByteArray& samples);
  void synthesised(uint64_t ticket);
  void failed(uint64_t ticket, Missing missing);
  bool startOutput(int sampleRate);
  void feed();
  void outputStateChanged(QAudio::State state);
  void endPlayback();

  std::string dataPath_;
  std::unique_ptr<SpeechWorker> worker_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* output_ = nullptr;
  QByteArray waiting_;  // samples the output had no room for yet
  QTimer feedTimer_;
  uint64_t playing_ = 0;      // the request being played
  bool allReceived_ = false;  // the worker has handed over all of its samples
  qint64 bytesPlayed_ = 0;
  std::function<void(Missing)> onUnavailable_;
};

}  // namespace speech
