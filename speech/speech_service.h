#pragma once
// What the window asks of the platform to read text aloud. The program's own plays
// through the sound system; tests put a recorder in its place.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "sound_status.h"

namespace lookup {
class SpellingChecker;
}

namespace speech {

// Gives the Portuguese spelling dictionary, reading it on the caller's thread if need be;
// null when it is not installed.
using SpellingSource = std::function<std::shared_ptr<const lookup::SpellingChecker>()>;

// What the learner asked to hear, and how.
struct SpeechRequest {
  SpeechRequest() = default;
  explicit SpeechRequest(std::string text, bool slowly = false)
      : course(std::move(text)), slow(slowly) {}

  std::string course;  // course text; lines break at CR or LF
  // When `course` is a part of one line (a word under the caret, a selection inside a
  // line): that line, with `course` at `at`, so that its words take their language from
  // the line's layout. Empty otherwise.
  std::string line;
  size_t at = 0;
  bool slow = false;  // at a beginner's pace: the same words, the same voices
  // Esperanto where neither the words nor the layout tell (a quiz word, the typing pad);
  // otherwise Portuguese, as the course's explanations are.
  bool esperanto = false;
};

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Starts reading course text aloud in place of whatever was playing; returns at once.
  virtual void speak(const std::string& course) = 0;
  // The same for a request with its line and pace; a service that knows neither reads
  // the text as speak() does.
  virtual void speakRequest(const SpeechRequest& request) { speak(request.course); }
  // Ends the sound playing, if any.
  virtual void stop() = 0;
  // Told on the window's thread, for each request, when it cannot be heard and why.
  virtual void setOnUnavailable(std::function<void(Missing)> handler) = 0;
  // Gets ready for a first request at a moment when nobody is waiting for the window.
  virtual void prepare() {}
  // Where the voices get the Portuguese spelling dictionary, so that the program holds one
  // for the look-up and the voices alike; before prepare() or the first request. Without
  // it a service that tells languages apart reads a dictionary of its own.
  virtual void setPortugueseSpelling(SpellingSource source) { (void)source; }
};

}  // namespace speech
