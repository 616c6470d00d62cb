#include "qt_speech.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace speech {
namespace {

// How far ahead of the speaker the output is filled, and how often it is topped up.
constexpr int kOutputBufferMs = 500;
constexpr int kFeedIntervalMs = 20;

}  // namespace

QtSpeech::QtSpeech(std::string dataPath) : dataPath_(std::move(dataPath)) {
  feedTimer_.setInterval(kFeedIntervalMs);
  connect(&feedTimer_, &QTimer::timeout, this, &QtSpeech::feed);
}

QtSpeech::~QtSpeech() {
  worker_.reset();  // joins the thread; what it posted to this object is dropped with it
  if (sink_) sink_->stop();
}

void QtSpeech::prepare() {
  if (worker_) return;
  // Called on the worker thread: each hand-over is queued to the window's thread.
  WorkerEvents events;
  events.samples = [this](uint64_t ticket, int rate, std::vector<int16_t> s) {
    QByteArray bytes(reinterpret_cast<const char*>(s.data()),
                     static_cast<qsizetype>(s.size() * sizeof(int16_t)));
    QMetaObject::invokeMethod(
        this, [this, ticket, rate, bytes] { received(ticket, rate, bytes); }, Qt::QueuedConnection);
  };
  events.finished = [this](uint64_t ticket) {
    QMetaObject::invokeMethod(
        this, [this, ticket] { synthesised(ticket); }, Qt::QueuedConnection);
  };
  events.unavailable = [this](uint64_t ticket, Missing missing) {
    QMetaObject::invokeMethod(
        this, [this, ticket, missing] { failed(ticket, missing); }, Qt::QueuedConnection);
  };
  worker_ = std::make_unique<SpeechWorker>(std::move(events), dataPath_);
}

void QtSpeech::speak(const std::string& course) {
  prepare();
  endPlayback();
  worker_->speak(course);
}

void QtSpeech::stop() {
  if (worker_) worker_->stop();
  endPlayback();
}

void QtSpeech::received(uint64_t ticket, int sampleRate, const QByteArray& samples) {
  if (ticket != worker_->current()) return;  // a request given up since
  if (ticket != playing_) {
    if (!startOutput(sampleRate)) {
      worker_->stop();
      if (onUnavailable_) onUnavailable_(Missing::AudioOutput);
      return;
    }
    playing_ = ticket;
    allReceived_ = false;
    bytesPlayed_ = 0;
  }
  waiting_ += samples;
  feed();
}

void QtSpeech::synthesised(uint64_t ticket) {
  if (ticket != playing_) return;
  allReceived_ = true;
  feed();
}

void QtSpeech::failed(uint64_t ticket, Missing missing) {
  if (ticket != worker_->current()) return;
  if (onUnavailable_) onUnavailable_(missing);
}

bool QtSpeech::startOutput(int sampleRate) {
  if (!sink_ || sink_->format().sampleRate() != sampleRate) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(sampleRate * 2 * kOutputBufferMs / 1000);
    connect(sink_.get(), &QAudioSink::stateChanged, this, &QtSpeech::outputStateChanged);
  }
  output_ = sink_->start();
  if (!output_ || sink_->error() == QAudio::OpenError) {
    output_ = nullptr;
    sink_.reset();
    return false;
  }
  return true;
}

void QtSpeech::feed() {
  if (!output_) return;
  while (!waiting_.isEmpty()) {
    const qsizetype room = std::min<qsizetype>(sink_->bytesFree(), waiting_.size());
    if (room <= 0) break;
    const qint64 written = output_->write(waiting_.constData(), room);
    if (written <= 0) break;
    waiting_.remove(0, written);
    bytesPlayed_ += written;
  }
  // Topped up until all is handed over; the output then plays out what it holds and
  // falls idle.
  if (waiting_.isEmpty())
    feedTimer_.stop();
  else if (!feedTimer_.isActive())
    feedTimer_.start();
}

void QtSpeech::outputStateChanged(QAudio::State state) {
  if (state == QAudio::IdleState && allReceived_ && waiting_.isEmpty()) endPlayback();
}

void QtSpeech::endPlayback() {
  feedTimer_.stop();
  waiting_.clear();
  playing_ = 0;
  allReceived_ = false;
  output_ = nullptr;
  if (sink_ && sink_->state() != QAudio::StoppedState) {
    sink_->reset();  // what the output still holds is dropped, not played out
    sink_->stop();
  }
}

}  // namespace speech
