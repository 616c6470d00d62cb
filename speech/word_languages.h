#pragma once
// The words' languages as the voices need them: the dictionary's heads and the Portuguese
// spelling dictionary are read on a thread of their own, and until both are there the
// course's layout decides.
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "lookup/word_language.h"
#include "speech_service.h"

namespace speech {

class WordLanguages {
 public:
  // Starts reading `dictionaryFile` (the course dictionary) and the Portuguese spelling
  // dictionary, from `spelling` when given; a file that is missing or unreadable leaves
  // the layout to decide.
  explicit WordLanguages(std::string dictionaryFile, SpellingSource spelling = {});
  ~WordLanguages();
  WordLanguages(const WordLanguages&) = delete;
  WordLanguages& operator=(const WordLanguages&) = delete;

  // What decides now; never null.
  std::shared_ptr<const lookup::WordLanguage> current() const;
  // Waits until the reading is over (for tools and tests).
  void wait();

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const lookup::WordLanguage> current_;
  std::thread loader_;
};

}  // namespace speech
