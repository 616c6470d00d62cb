#pragma once
// A private PulseAudio with one null sink for the tests of what the learner hears: the
// program plays into it as into any sound server, and a recorder reads what came out.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <span>
#include <vector>

namespace testing_support {

class SoundServer {
 public:
  // Starts the server and points this process's sound output at it; `error()` says why
  // when it could not be started.
  SoundServer();
  ~SoundServer();
  bool running() const { return error_.isEmpty(); }
  QString error() const { return error_; }

  // Records what the null sink plays, mono 16-bit at `kRate`, from now until stopRecording.
  bool startRecording();
  std::vector<int16_t> stopRecording();
  // Samples recorded so far.
  const std::vector<int16_t>& recorded();
  static constexpr int kRate = 22050;

 private:
  QTemporaryDir dir_;
  QProcess server_;
  QProcess recorder_;
  QFile recording_;
  QByteArray pending_;  // bytes read but not yet a whole sample
  std::vector<int16_t> samples_;
  QString error_;
};

// A stretch of sound in a recording, in milliseconds from its start.
struct Sound {
  double begin, end;
  double heard;  // milliseconds above the noise floor within it
  double length() const { return end - begin; }
};

// The sounds of a recording: louder than near-silence, with gaps shorter than `gapMs`
// (the closure of a "k", a breath) inside one sound.
std::vector<Sound> soundsOf(std::span<const int16_t> samples, double gapMs = 120);

}  // namespace testing_support
