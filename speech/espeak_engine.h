#pragma once
// The speech library behind one object. The library keeps one global state and is not
// thread-safe: only one engine may exist at a time, and every call on it must come from
// the thread that made it. The library is opened by the first engine of the run, with that
// engine's data folder, and stays open until the program ends.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sound_status.h"
#include "speech_service.h"
#include "speech_text.h"

namespace speech {

class EspeakEngine {
 public:
  // `dataPath`: the folder that holds "espeak-ng-data", or empty for the library's own.
  explicit EspeakEngine(const std::string& dataPath = {});
  ~EspeakEngine();
  EspeakEngine(const EspeakEngine&) = delete;
  EspeakEngine& operator=(const EspeakEngine&) = delete;

  // What keeps the engine from speaking; Missing::Nothing when it is ready.
  Missing missing() const { return missing_; }
  int sampleRate() const { return sampleRate_; }

  // Receives each piece of synthesised mono 16-bit samples; returning false stops.
  using SampleSink = std::function<bool(const int16_t* samples, size_t count)>;

  // Reads a request aloud into `sink`, each passage in its voice, as `language` decides
  // the words' languages, with a pause where the language changes. Silent text gives no
  // samples. Returns false when the library failed.
  bool speak(const SpeechRequest& request, const lookup::WordLanguage& language,
             const SampleSink& sink);
  // Course text with the layout alone deciding the languages.
  bool speak(std::string_view course, const SampleSink& sink) {
    return speak(SpeechRequest{std::string(course)}, layoutLanguage(), sink);
  }

  // The phonemes of course text in IPA, as the library would speak them in `voice`; its
  // clauses joined by a blank. Empty when the engine is not ready.
  std::string phonemes(std::string_view course, Voice voice = Voice::Esperanto);

 private:
  enum class Said { Done, Stopped, Failed };
  // Reads UTF-8 text in one voice; Stopped when the sink asked to stop.
  Said speakUtf8(const std::string& utf8, Voice voice, const SampleSink& sink);
  bool selectVoice(Voice voice);
  void setPace(bool slow);

  Missing missing_ = Missing::Nothing;
  int sampleRate_ = 0;
  bool owner_ = false;
  bool slow_ = false;  // the pace of the request being read
};

}  // namespace speech
