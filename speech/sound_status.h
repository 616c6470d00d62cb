#pragma once
// Why the program cannot speak, and what it tells the learner about it.
#include <string>

namespace speech {

enum class Missing {
  Nothing,      // sound works
  VoiceData,    // the speech library finds no voice data, or no Esperanto voice
  Library,      // the speech library failed
  AudioOutput,  // no device or sound server to play through
  SoundModule,  // the program's sound module, or a library it needs, could not be loaded
};

// The message for the learner, in Portuguese, as course text: what is missing and the
// Debian packages that bring it.
std::string noSoundMessage(Missing missing);

}  // namespace speech
