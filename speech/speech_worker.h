#pragma once
// The one thread that talks to the speech library. Requests are taken in turn; a new
// request or a stop ends the text being synthesised at its next piece of samples.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sound_status.h"
#include "speech_service.h"
#include "word_languages.h"

namespace speech {

// Called on the worker thread.
struct WorkerEvents {
  // A piece of the request `ticket`'s samples, mono 16-bit at `sampleRate`, valid for the
  // call only.
  std::function<void(uint64_t ticket, int sampleRate, const int16_t* samples, size_t count)>
      samples;
  // The request has no more samples to come: all were handed over, it was silent, or it
  // was stopped.
  std::function<void(uint64_t ticket)> finished;
  // The request cannot be spoken, and why.
  std::function<void(uint64_t ticket, Missing missing)> unavailable;
  // Whether enough samples wait to be played: the synthesis then waits until they have
  // been, or the request is over.
  std::function<bool(int sampleRate)> enoughAhead;
};

class SpeechWorker {
 public:
  // The library is opened on the worker thread, when the thread starts; `dataPath` as for
  // EspeakEngine, `spelling` as for WordLanguages.
  explicit SpeechWorker(WorkerEvents events, std::string dataPath = {},
                        SpellingSource spelling = {});
  ~SpeechWorker();
  SpeechWorker(const SpeechWorker&) = delete;
  SpeechWorker& operator=(const SpeechWorker&) = delete;

  // Queues a request in place of any not yet finished; returns its ticket at once.
  uint64_t speak(SpeechRequest request);
  uint64_t speak(std::string course) { return speak(SpeechRequest{std::move(course)}); }
  // Ends the request being synthesised, and drops one waiting.
  void stop();
  // The ticket whose samples are still wanted; 0 after a stop.
  uint64_t current() const { return current_; }

 private:
  struct Request {
    uint64_t ticket;
    SpeechRequest what;
  };
  void run(const std::string& dataPath);
  void handle(class EspeakEngine& engine, const Request& request);

  WorkerEvents events_;
  WordLanguages languages_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> waiting_;
  bool quit_ = false;
  uint64_t lastTicket_ = 0;
  std::atomic<uint64_t> current_{0};
  std::thread thread_;
};

}  // namespace speech
