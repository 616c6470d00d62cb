/*
 * Exports the C-named factory the program resolves, its signature checked against the caller's
 * cast.
 */
#include <QtGlobal>
#include <type_traits>

#include "qt_speech.h"
#include "speech_module.h"

extern "C" Q_DECL_EXPORT speech::SpeechService* tavokoMakeSpeech() {
  return new speech::QtSpeech;
}

static_assert(std::is_same_v<decltype(&tavokoMakeSpeech), speech::MakeSpeech>);
