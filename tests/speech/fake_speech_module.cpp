// A sound module that records what the program asks of it, in place of the real one.
#include <QtGlobal>

#include "speech/speech_module.h"
#include "support/fake_speech.h"

namespace {
testing_support::FakeSpeech* lastMade = nullptr;
}  // namespace

extern "C" Q_DECL_EXPORT speech::SpeechService* tavokoMakeSpeech() {
  lastMade = new testing_support::FakeSpeech;
  return lastMade;
}

// The service made last, for the test to read what it was asked.
extern "C" Q_DECL_EXPORT testing_support::FakeSpeech* fakeSpeechMadeLast() {
  return lastMade;
}
