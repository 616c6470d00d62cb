#include "pronunciation.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "speech_text.h"

namespace speech {

Pronunciation::Pronunciation(SpeechService& service, platform::Platform& platform)
    : service_(service), platform_(platform) {
  service_.setOnUnavailable([this](Missing missing) { unavailable(missing); });
}

Pronunciation::~Pronunciation() {
  service_.setOnUnavailable({});
}

void Pronunciation::say(const std::string& course) {
  say(SpeechRequest{course});
}

void Pronunciation::say(const SpeechRequest& request) {
  if (soundMissing()) return;
  service_.stop();
  if (isSilent(request.course)) return;
  // Esc ends the sound wherever the focus is. The filter only looks: the key still goes
  // where it went before, so no control loses its own use of it. Watched from the first
  // request on, so that a window that never speaks pays nothing.
  if (!watchingKeys_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    watchingKeys_ = true;
  }
  service_.speakRequest(request);
}

void Pronunciation::stop() {
  if (!soundMissing()) service_.stop();
}

bool Pronunciation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // One key press reaches several objects on its way up; stopping twice is harmless.
    stop();
  }
  return QObject::eventFilter(watched, event);
}

void Pronunciation::unavailable(Missing missing) {
  if (soundMissing() || missing == Missing::Nothing) return;
  missing_ = missing;
  service_.stop();
  platform_.messageDialog(noSoundMessage(missing));
}

}  // namespace speech
