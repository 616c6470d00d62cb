#pragma once
// Plays the samples of one request after another through the default audio output. Lives
// on a thread of its own; every call reaches it queued.
#include <QAudioSink>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace speech {

class AudioPlayer : public QObject {
 public:
  // `wanted` gives the request whose samples are still wanted; `noOutput` is told, on
  // this object's thread, when there is nothing to play through.
  AudioPlayer(std::function<uint64_t()> wanted, std::function<void(uint64_t)> noOutput);
  ~AudioPlayer() override;

  void received(uint64_t ticket, int sampleRate, const QByteArray& samples);
  void synthesised(uint64_t ticket);
  // Drops what was not played yet and silences the output.
  void endPlayback();
  // Ends playback and wants nothing more: what still arrives is dropped.
  void close();

  uint64_t playing() const { return playing_; }
  qint64 bytesPlayed() const { return bytesPlayed_; }
  // Bytes of samples handed over (queued to this thread included) and not yet given to
  // the output: the synthesis waits while this is more than a second or two, so that
  // memory stays flat however long the text.
  qint64 backlog() const { return backlog_; }
  void addBacklog(qint64 bytes) { backlog_ += bytes; }

 private:
  bool startOutput(int sampleRate);
  void feed();
  void outputStateChanged(QAudio::State state);

  std::function<uint64_t()> wanted_;
  std::function<void(uint64_t)> noOutput_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* output_ = nullptr;
  QByteArray waiting_;  // samples the output had no room for yet
  qint64 silence_ = 0;  // bytes of silence still to follow them
  qint64 bytesPerMs_ = 44;
  QTimer* feedTimer_;
  uint64_t refused_ = 0;      // the request the output could not be opened for
  bool allReceived_ = false;  // the worker has handed over all of the request's samples
  std::atomic<uint64_t> playing_{0};
  std::atomic<qint64> bytesPlayed_{0};
  std::atomic<qint64> backlog_{0};
};

}  // namespace speech
