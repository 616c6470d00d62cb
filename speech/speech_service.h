#pragma once
// What the window asks of the platform to read text aloud. The program's own plays
// through the sound system; tests put a recorder in its place.
#include <functional>
#include <string>

#include "sound_status.h"

namespace speech {

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Starts reading course text aloud in place of whatever was playing; returns at once.
  virtual void speak(const std::string& course) = 0;
  // Ends the sound playing, if any.
  virtual void stop() = 0;
  // Told on the window's thread, for each request, when it cannot be heard and why.
  virtual void setOnUnavailable(std::function<void(Missing)> handler) = 0;
  // Gets ready for a first request at a moment when nobody is waiting for the window.
  virtual void prepare() {}
};

}  // namespace speech
