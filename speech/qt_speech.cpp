#include "qt_speech.h"

#include "audio_player.h"

namespace speech {
namespace {

// How much synthesised sound may wait to be played: enough to ride out a slow moment of
// the synthesis, little enough that memory stays flat whatever the length of the text.
constexpr qint64 kAheadMs = 1500;

}  // namespace

QtSpeech::QtSpeech(std::string dataPath) : dataPath_(std::move(dataPath)) {
  audioThread_.setObjectName("tavoko-audio");
}

QtSpeech::~QtSpeech() {
  if (!player_) return;
  // The player stops asking the worker first, then the worker ends; the output belongs to
  // the audio thread and is closed there.
  QMetaObject::invokeMethod(
      player_, [p = player_] { p->close(); }, Qt::BlockingQueuedConnection);
  worker_.reset();
  QMetaObject::invokeMethod(
      player_, [p = player_] { delete p; }, Qt::BlockingQueuedConnection);
  audioThread_.quit();
  audioThread_.wait();
}

void QtSpeech::prepare() {
  if (worker_) return;
  player_ = new AudioPlayer([this] { return worker_->current(); },
                            [this](uint64_t ticket) {
                              QMetaObject::invokeMethod(
                                  this, [this, ticket] { failed(ticket, Missing::AudioOutput); },
                                  Qt::QueuedConnection);
                            });
  player_->moveToThread(&audioThread_);
  audioThread_.start();
  // Called on the worker thread: each hand-over is queued to the thread it is for.
  WorkerEvents events;
  events.samples = [this](uint64_t ticket, int rate, const int16_t* s, size_t count) {
    QByteArray bytes(reinterpret_cast<const char*>(s),
                     static_cast<qsizetype>(count * sizeof(int16_t)));
    player_->addBacklog(bytes.size());
    QMetaObject::invokeMethod(
        player_, [p = player_, ticket, rate, bytes] { p->received(ticket, rate, bytes); },
        Qt::QueuedConnection);
  };
  events.finished = [this](uint64_t ticket) {
    QMetaObject::invokeMethod(
        player_, [p = player_, ticket] { p->synthesised(ticket); }, Qt::QueuedConnection);
  };
  events.unavailable = [this](uint64_t ticket, Missing missing) {
    QMetaObject::invokeMethod(
        this, [this, ticket, missing] { failed(ticket, missing); }, Qt::QueuedConnection);
  };
  events.enoughAhead = [this](int rate) {
    return player_->backlog() > kAheadMs * rate * qint64{2} / 1000;
  };
  worker_ = std::make_unique<SpeechWorker>(std::move(events), dataPath_, spelling_);
}

void QtSpeech::speak(const std::string& course) {
  speakRequest(SpeechRequest{course});
}

void QtSpeech::speakRequest(const SpeechRequest& request) {
  prepare();
  // Ahead of any sample of the new request; from the next line on, those of the request
  // before are no longer wanted.
  QMetaObject::invokeMethod(
      player_, [p = player_] { p->endPlayback(); }, Qt::QueuedConnection);
  worker_->speak(request);
}

void QtSpeech::stop() {
  if (!worker_) return;
  worker_->stop();
  QMetaObject::invokeMethod(
      player_, [p = player_] { p->endPlayback(); }, Qt::QueuedConnection);
}

bool QtSpeech::playing() const {
  return player_ && player_->playing() != 0;
}

qint64 QtSpeech::bytesPlayed() const {
  return player_ ? player_->bytesPlayed() : 0;
}

void QtSpeech::failed(uint64_t ticket, Missing missing) {
  if (ticket != worker_->current()) return;
  worker_->stop();  // no use synthesising the rest
  if (onUnavailable_) onUnavailable_(missing);
}

}  // namespace speech
