#pragma once
// The program's synthesis and playback live in a module of their own, which the program
// loads once its window is idle after start-up, or at an earlier first request: starting the
// window then loads neither the speech library nor the audio system, nor the many libraries
// those two bring.
namespace speech {

class SpeechService;

// The module's file, without the platform's prefix and suffix.
inline constexpr const char* kSpeechModuleName = "tavoko-speech";
// What the module exports: makes the program's speech service; the caller owns it.
inline constexpr const char* kMakeSpeechSymbol = "tavokoMakeSpeech";
using MakeSpeech = SpeechService* (*)();

}  // namespace speech
