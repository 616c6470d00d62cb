/*
 * Stands in for the sound module's service while a loader brings the module in. A request is
 * passed on once service_ is set, reported unavailable once failed_ is set, and otherwise parked
 * in waiting_ while prepare() starts the load. loaded() settles which it is.
 */
#include "program_speech.h"

#include <QtDebug>

#include "speech_module.h"

namespace speech {

ProgramSpeech::ProgramSpeech(QString moduleDir) : moduleDir_(std::move(moduleDir)) {}

ProgramSpeech::~ProgramSpeech() {
  loader_.wait();
}

void ProgramSpeech::prepare() {
  // A failed load is final: failed_ is never cleared, so later requests don't retry it.
  if (loader_.loading() || service_ || failed_) return;
  loader_.start(moduleDir_, kSpeechModuleName, this, [this](bool ok) { loaded(ok); });
}

void ProgramSpeech::loaded(bool ok) {
  const auto make = ok ? loader_.resolve<MakeSpeech>(kMakeSpeechSymbol) : nullptr;
  if (make) service_.reset(make());
  if (!service_) {
    qWarning("tavoko: no sound: %s", qPrintable(loader_.errorString()));
    failed_ = true;
    // Without a parked request the failure stays silent until the first one comes.
    if (waiting_) {
      waiting_.reset();
      tellUnavailable();
    }
    return;
  }
  service_->setOnUnavailable([this](Missing missing) {
    if (onUnavailable_) onUnavailable_(missing);
  });
  // Must precede prepare(), where QtSpeech hands its worker the source.
  if (spelling_) service_->setPortugueseSpelling(spelling_);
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
        // Looked up only now, so a handler cleared meanwhile isn't called.
        if (onUnavailable_) onUnavailable_(Missing::SoundModule);
      },
      Qt::QueuedConnection);
}

}  // namespace speech
