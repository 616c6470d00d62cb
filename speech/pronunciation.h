#pragma once
// What the pages ask for: read this course text aloud. It keeps the promise made to the
// learner about sound: a request returns at once, a new one or Esc ends the one playing,
// and when there is no sound the learner is told once, by one message, what is missing.
#include <QObject>
#include <string>

#include "platform/platform.h"
#include "speech_service.h"

namespace speech {

class Pronunciation : public QObject {
 public:
  Pronunciation(SpeechService& service, platform::Platform& platform);
  ~Pronunciation() override;

  // Reads course text aloud in place of what is playing. Silent text only ends that.
  void say(const std::string& course);
  // The same for a request with its line and pace.
  void say(const SpeechRequest& request);
  void stop();
  // True once the learner was told that there is no sound; requests then do nothing.
  bool soundMissing() const { return missing_ != Missing::Nothing; }
  // What is missing, once the learner was told; Missing::Nothing before.
  Missing missing() const { return missing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void unavailable(Missing missing);

  SpeechService& service_;
  platform::Platform& platform_;
  Missing missing_ = Missing::Nothing;
  bool watchingKeys_ = false;
};

}  // namespace speech
