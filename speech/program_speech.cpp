#include "program_speech.h"

#include <QCoreApplication>
#include <QtDebug>

#include "speech_module.h"

namespace speech {

ProgramSpeech::ProgramSpeech(QString moduleDir) : moduleDir_(std::move(moduleDir)) {}

ProgramSpeech::~ProgramSpeech() {
  // What the loader posted after this is dropped with the object.
  if (loader_.joinable()) loader_.join();
}

void ProgramSpeech::prepare() {
  if (loader_.joinable() || service_ || failed_) return;
  const QString dir = moduleDir_.isEmpty() ? QCoreApplication::applicationDirPath() : moduleDir_;
  library_.setFileName(dir + '/' + QString::fromLatin1(kSpeechModuleName));
  loader_ = std::thread([this] {
    const bool ok = library_.load();
    QMetaObject::invokeMethod(
        this, [this, ok] { loaded(ok); }, Qt::QueuedConnection);
  });
}

void ProgramSpeech::loaded(bool ok) {
  loader_.join();
  const auto make =
      ok ? reinterpret_cast<MakeSpeech>(library_.resolve(kMakeSpeechSymbol)) : nullptr;
  if (make) service_.reset(make());
  if (!service_) {
    qWarning("tavoko: no sound: %s", qPrintable(library_.errorString()));
    failed_ = true;
    if (waiting_) {
      waiting_.reset();
      tellUnavailable();
    }
    return;
  }
  service_->setOnUnavailable([this](Missing missing) {
    if (onUnavailable_) onUnavailable_(missing);
  });
  // Its threads open the speech library and read the dictionaries the voices choose by,
  // while nobody waits yet.
  service_->prepare();
  if (waiting_) {
    service_->speakRequest(*waiting_);
    waiting_.reset();
  }
}

void ProgramSpeech::speak(const std::string& course) {
  speakRequest(SpeechRequest{course});
}

void ProgramSpeech::speakRequest(const SpeechRequest& request) {
  if (service_) {
    service_->speakRequest(request);
  } else if (failed_) {
    tellUnavailable();
  } else {
    waiting_ = request;
    prepare();
  }
}

void ProgramSpeech::stop() {
  if (service_)
    service_->stop();
  else
    waiting_.reset();
}

void ProgramSpeech::tellUnavailable() {
  // Told from the event loop, as the module's own service tells it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (onUnavailable_) onUnavailable_(Missing::SoundModule);
      },
      Qt::QueuedConnection);
}

}  // namespace speech
