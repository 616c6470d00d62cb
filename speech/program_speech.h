#pragma once
// The program's speech as the window gets it. The sound module is loaded on a thread of its
// own once the window is idle after start-up, or at the first request if that comes sooner,
// so that neither starting the window nor a request waits for the libraries it brings; a request
// made meanwhile is kept, the latest in place of any earlier, and heard once the module is there. A
// module that cannot be loaded makes every request unavailable, as a missing voice does.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/module_loader.h"
#include "speech_service.h"

namespace speech {

class ProgramSpeech : public QObject, public SpeechService {
 public:
  // `moduleDir`: the folder that holds the module; empty for the program's own folder.
  explicit ProgramSpeech(QString moduleDir = {});
  ~ProgramSpeech() override;
  ProgramSpeech(const ProgramSpeech&) = delete;
  ProgramSpeech& operator=(const ProgramSpeech&) = delete;

  void speak(const std::string& course) override;
  void speakRequest(const SpeechRequest& request) override;
  void stop() override;
  void setOnUnavailable(std::function<void(Missing)> handler) override {
    onUnavailable_ = std::move(handler);
  }
  // Starts loading the module, if that has not begun yet. While a thread loads it, the
  // window's thread can be held up for a few milliseconds (the system's loader lock), so
  // the window asks for this once it is idle after start-up, ahead of any request.
  void prepare() override;
  // Handed to the module's service once it is there.
  void setPortugueseSpelling(SpellingSource source) override { spelling_ = std::move(source); }
  // True once the module's service is there.
  bool ready() const { return service_ != nullptr; }

 private:
  void loaded(bool ok);
  void tellUnavailable();

  QString moduleDir_;
  platform::ModuleLoader loader_;
  bool failed_ = false;
  std::unique_ptr<SpeechService> service_;
  std::optional<SpeechRequest> waiting_;
  std::function<void(Missing)> onUnavailable_;
  SpellingSource spelling_;
};

}  // namespace speech
