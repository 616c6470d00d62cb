#include "audio_player.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace speech {
namespace {

// How far ahead of the speaker the output is filled, and how often it is topped up.
constexpr int kOutputBufferMs = 500;
constexpr int kFeedIntervalMs = 20;
// Silence after the end of a sound beyond the output's buffer.
constexpr int kPaddingMs = 50;

}  // namespace

AudioPlayer::AudioPlayer(std::function<uint64_t()> wanted, std::function<void(uint64_t)> noOutput)
    : wanted_(std::move(wanted)), noOutput_(std::move(noOutput)), feedTimer_(new QTimer(this)) {
  feedTimer_->setInterval(kFeedIntervalMs);
  connect(feedTimer_, &QTimer::timeout, this, &AudioPlayer::feed);
}

AudioPlayer::~AudioPlayer() {
  if (sink_) sink_->stop();
}

void AudioPlayer::received(uint64_t ticket, int sampleRate, const QByteArray& samples) {
  if (ticket != wanted_() || ticket == refused_) {  // given up since, or unplayable
    backlog_ -= samples.size();
    return;
  }
  if (ticket != playing_) {
    endPlayback();
    if (!startOutput(sampleRate)) {
      backlog_ -= samples.size();
      refused_ = ticket;
      noOutput_(ticket);
      return;
    }
    playing_ = ticket;
  }
  waiting_ += samples;
  feed();
}

void AudioPlayer::synthesised(uint64_t ticket) {
  if (ticket != playing_) return;
  allReceived_ = true;
  // Silence after the sound, as long as the output's buffer: a new output holds its
  // first samples back until its buffer is full, so a short sound ("mi", "la") would never
  // start; and the output tells it is idle while it still holds that much, which ending
  // the playback then drops.
  const qint64 buffer = std::max<qint64>(sink_->bufferSize(), kOutputBufferMs * bytesPerMs_);
  silence_ = (buffer + kPaddingMs * bytesPerMs_) & ~qint64{1};
  feed();
}

bool AudioPlayer::startOutput(int sampleRate) {
  // A fresh output for every playback: one started again after a stop plays each later
  // sound longer, cut into slices, from about the ninth on.
  sink_.reset();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return false;
  bytesPerMs_ = sampleRate * qint64{2} / 1000;
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->setBufferSize(kOutputBufferMs * bytesPerMs_);
  connect(sink_.get(), &QAudioSink::stateChanged, this, &AudioPlayer::outputStateChanged);
  output_ = sink_->start();
  if (!output_ || sink_->error() == QAudio::OpenError) {
    output_ = nullptr;
    sink_.reset();
    return false;
  }
  return true;
}

void AudioPlayer::feed() {
  if (!output_) return;
  while (!waiting_.isEmpty()) {
    const qsizetype room = std::min<qsizetype>(sink_->bytesFree(), waiting_.size());
    if (room <= 0) break;
    const qint64 written = output_->write(waiting_.constData(), room);
    if (written <= 0) break;
    waiting_.remove(0, written);
    backlog_ -= written;
    bytesPlayed_ += written;
  }
  while (waiting_.isEmpty() && silence_ > 0) {
    static const QByteArray zeros(4096, '\0');
    const qint64 room = std::min<qint64>({sink_->bytesFree(), silence_, zeros.size()});
    if (room <= 0) break;
    const qint64 written = output_->write(zeros.constData(), room);
    if (written <= 0) break;
    silence_ -= written;
  }
  // Topped up until all is handed over; the output then plays out what it holds and
  // falls idle.
  if (waiting_.isEmpty() && silence_ == 0)
    feedTimer_->stop();
  else if (!feedTimer_->isActive())
    feedTimer_->start();
}

void AudioPlayer::outputStateChanged(QAudio::State state) {
  if (state == QAudio::IdleState && allReceived_ && waiting_.isEmpty() && silence_ == 0)
    endPlayback();
}

void AudioPlayer::close() {
  // The wanted ticket becomes 0, so received() drops samples of any other.
  wanted_ = [] { return uint64_t{0}; };
  endPlayback();
}

void AudioPlayer::endPlayback() {
  feedTimer_->stop();
  backlog_ -= waiting_.size();
  waiting_.clear();
  silence_ = 0;
  playing_ = 0;
  allReceived_ = false;
  bytesPlayed_ = 0;
  output_ = nullptr;
  if (sink_ && sink_->state() != QAudio::StoppedState) {
    sink_->reset();  // what the output still holds is dropped, not played out
    sink_->stop();
  }
}

}  // namespace speech
