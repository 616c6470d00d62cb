#pragma once
// Records what would be read aloud instead of making a sound.
#include <optional>
#include <string>
#include <vector>

#include "speech/speech_service.h"
#include "text/course_text.h"

namespace testing_support {

class FakeSpeech : public speech::SpeechService {
 public:
  // Each call in order: "speak <text as UTF-8>" or "stop".
  std::vector<std::string> calls;
  // What plays now, as UTF-8; a new request or a stop ends it.
  std::optional<std::string> playing;
  // When set, every request reports this instead of playing.
  std::optional<speech::Missing> failWith;
  // How often it was asked to get ready ahead of a request.
  int prepared = 0;

  void speak(const std::string& course) override {
    calls.push_back("speak " + text::toUtf8(course));
    if (failWith) {
      if (onUnavailable_) onUnavailable_(*failWith);
      return;
    }
    playing = text::toUtf8(course);
  }
  // Every request with its line and pace, in order; each is also a "speak" call.
  std::vector<speech::SpeechRequest> requests;
  void speakRequest(const speech::SpeechRequest& request) override {
    requests.push_back(request);
    speak(request.course);
  }
  void stop() override {
    calls.push_back("stop");
    playing.reset();
  }
  void setOnUnavailable(std::function<void(speech::Missing)> handler) override {
    onUnavailable_ = std::move(handler);
  }
  void prepare() override { ++prepared; }
  // The Portuguese dictionary it was given, and whether that came before prepare().
  speech::SpellingSource spelling;
  bool spellingBeforePrepare = false;
  void setPortugueseSpelling(speech::SpellingSource source) override {
    spelling = std::move(source);
    spellingBeforePrepare = prepared == 0;
  }

  // The texts asked for, as UTF-8, in order.
  std::vector<std::string> spoken() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind("speak ", 0) == 0) out.push_back(c.substr(6));
    return out;
  }

 private:
  std::function<void(speech::Missing)> onUnavailable_;
};

}  // namespace testing_support
