/*
 * Runs a private PulseAudio in a temporary folder and reads back what its null sink plays, so that
 * tests can measure real output. The constructor redirects this process through environment
 * variables, so it has to run before the program opens its sound output. While recording, parec
 * writes to a file that recorded() drains into one growing sample buffer, and soundsOf() then
 * turns samples into timed stretches of sound.
 */
#include "sound_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cmath>
#include <csignal>
#include <cstring>

#include <sys/prctl.h>

namespace testing_support {
namespace {

// A test that crashes leaves no server nor recorder behind.
void endWithThisProcess(QProcess& process) {
  // The modifier runs in the child before the program is executed, and the death signal survives
  // that step; it must therefore be set before start().
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

}  // namespace

SoundServer::SoundServer() {
  const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
  if (pulseaudio.isEmpty() || QStandardPaths::findExecutable("parec").isEmpty()) {
    error_ = "no sound server to start: install pulseaudio and pulseaudio-utils";
    return;
  }
  const QString socket = dir_.filePath("native");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Its own runtime folder and home, so it meets no other server nor any user's settings.
  env.insert("XDG_RUNTIME_DIR", dir_.path());
  env.insert("HOME", dir_.path());
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  server_.setProcessEnvironment(env);
  endWithThisProcess(server_);
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server_.start(pulseaudio,
                {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                 "--disable-shm=yes", "--log-level=error", "--load=module-null-sink sink_name=null",
                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
  QElapsedTimer waited;
  waited.start();
  // The socket appearing is the sign that clients can connect. The wait also ends early if the
  // server exits, or after ten seconds.
  while (!QFileInfo::exists(socket) && server_.state() != QProcess::NotRunning &&
         waited.elapsed() < 10000)
    QThread::msleep(20);
  if (!QFileInfo::exists(socket)) {
    error_ = "the sound server did not start: " + server_.errorString();
    return;
  }
  // The recorder is given no environment of its own, so it inherits these too and reaches the same
  // server.
  qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
  qputenv("PULSE_SINK", "null");
}

SoundServer::~SoundServer() {
  if (recorder_.state() != QProcess::NotRunning) stopRecording();
  server_.terminate();
  if (!server_.waitForFinished(3000)) server_.kill();
  server_.waitForFinished(3000);
}

bool SoundServer::startRecording() {
  // Closing the file makes recorded() open it afresh and read from the beginning.
  recording_.close();
  pending_.clear();
  samples_.clear();
  // Straight into a file: a pipe the test reads late would make the recorder drop sound.
  recording_.setFileName(dir_.filePath("recording.raw"));
  recording_.remove();
  recorder_.setStandardOutputFile(recording_.fileName());
  endWithThisProcess(recorder_);
  recorder_.start(
      "parec", {"-d", "null.monitor", "--raw", "--format=s16le", "--rate=" + QString::number(kRate),
                "--channels=1", "--latency-msec=50"});
  if (!recorder_.waitForStarted(5000)) return false;
  // The recorder is connected once the first (silent) samples arrive.
  QElapsedTimer waited;
  waited.start();
  while (recorded().empty() && waited.elapsed() < 5000) QThread::msleep(10);
  return !samples_.empty();
}

std::vector<int16_t> SoundServer::stopRecording() {
  // Leaves sound still in the recorder's 50 ms latency time to reach the file.
  QThread::msleep(50);
  recorder_.terminate();
  recorder_.waitForFinished(3000);
  return recorded();
}

// The returned reference is to the buffer itself: a later call may reallocate it, so spans taken
// from it last only until then.
const std::vector<int16_t>& SoundServer::recorded() {
  if (!recording_.isOpen()) recording_.open(QIODevice::ReadOnly);
  pending_ += recording_.readAll();
  // An odd byte waits for its other half: of 5 bytes, 2 samples are taken and 1 byte stays
  // pending.
  const size_t count = static_cast<size_t>(pending_.size()) / 2;
  if (count == 0) return samples_;
  const size_t had = samples_.size();
  samples_.resize(had + count);
  std::memcpy(samples_.data() + had, pending_.constData(), count * 2);
  pending_.remove(0, static_cast<qsizetype>(count) * 2);
  return samples_;
}

std::vector<Sound> soundsOf(std::span<const int16_t> samples, double gapMs) {
  constexpr int kWindow = SoundServer::kRate / 100;  // 10 ms
  constexpr double kFloor = 150;                     // RMS of near-silence
  std::vector<Sound> out;
  double lastLoud = -1e9;
  for (size_t w = 0; (w + 1) * kWindow <= samples.size(); ++w) {
    double energy = 0;
    for (size_t i = w * kWindow; i < (w + 1) * kWindow; ++i)
      energy += double(samples[i]) * samples[i];
    if (std::sqrt(energy / kWindow) < kFloor) continue;
    const double at = static_cast<double>(w) * 10;
    // The gap runs between the starts of loud windows. With gapMs 120, loud windows at 0, 10 and
    // 100 make one sound from 0 to 110 with 30 heard; one at 300 would begin another.
    if (out.empty() || at - lastLoud > gapMs)
      out.push_back({at, at + 10, 10});
    else
      out.back().end = at + 10, out.back().heard += 10;
    lastLoud = at;
  }
  return out;
}

}  // namespace testing_support
