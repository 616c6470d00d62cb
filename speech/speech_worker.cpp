/*
 * Hands each speech request from the calling thread to one worker thread through a single waiting
 * slot, where a newer request replaces an older one. The slot, the quit flag and the ticket
 * counter are guarded by the mutex; the current ticket is atomic, so the worker's sample callback
 * can check it without locking. Once a request's ticket is no longer current, that callback
 * returns false.
 */
#include "speech_worker.h"

#include "espeak_engine.h"
#include "text/data_file_names.h"

#include <chrono>

namespace speech {

SpeechWorker::SpeechWorker(WorkerEvents events, std::string dataPath, SpellingSource spelling)
    : events_(std::move(events)),
      languages_(text::kDictionaryFileName, std::move(spelling)),
      thread_([this, path = std::move(dataPath)] { run(path); }) {}

SpeechWorker::~SpeechWorker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    waiting_.reset();
  }
  // Tickets start at 1, so 0 matches no request: a synthesis in progress gives up at its next
  // check, and the join below need not wait for the whole text.
  current_ = 0;
  wake_.notify_one();
  thread_.join();
}

uint64_t SpeechWorker::speak(SpeechRequest request) {
  uint64_t ticket;
  {
    std::lock_guard lock(mutex_);
    ticket = ++lastTicket_;
    waiting_ = Request{ticket, std::move(request)};
    current_ = ticket;  // the text being synthesised stops at its next piece
  }
  wake_.notify_one();
  return ticket;
}

void SpeechWorker::stop() {
  std::lock_guard lock(mutex_);
  waiting_.reset();
  current_ = 0;
}

void SpeechWorker::run(const std::string& dataPath) {
  EspeakEngine engine(dataPath);
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || waiting_; });
      if (quit_) return;
      request = std::move(*waiting_);
      waiting_.reset();
    }
    handle(engine, request);
  }
}

void SpeechWorker::handle(EspeakEngine& engine, const Request& request) {
  if (engine.missing() != Missing::Nothing) {
    events_.unavailable(request.ticket, engine.missing());
    return;
  }
  const int rate = engine.sampleRate();
  const auto language = languages_.current();
  const bool spoken =
      engine.speak(request.what, *language, [&](const int16_t* samples, size_t count) {
        // Sleeps in short steps because nothing signals this loop; a stop or newer request is
        // noticed within about 5 ms.
        while (current_ == request.ticket && events_.enoughAhead && events_.enoughAhead(rate))
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (current_ != request.ticket) return false;
        events_.samples(request.ticket, rate, samples, count);
        return true;
      });
  if (spoken)
    events_.finished(request.ticket);
  else
    events_.unavailable(request.ticket, Missing::Library);
}

}  // namespace speech
