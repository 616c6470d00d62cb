#include "word_languages.h"

#include "lookup/dictionary_index.h"
#include "lookup/hunspell_checker.h"
#include "text/io_error.h"

namespace speech {

WordLanguages::WordLanguages(std::string dictionaryFile, SpellingSource spelling)
    : current_(std::make_shared<lookup::WordLanguage>(lookup::HeadTest{})) {
  if (!spelling) spelling = [] { return lookup::loadPortugueseSpelling(); };
  loader_ = std::thread([this, file = std::move(dictionaryFile), spelling = std::move(spelling)] {
    std::shared_ptr<const lookup::DictionaryIndex> index;
    // A file that is missing, not a file or unreadable fails to open. The look-up tells the
    // learner about a damaged dictionary; the voices only lose the help of its heads.
    try {
      index = std::make_shared<const lookup::DictionaryIndex>(lookup::DictionaryIndex::read(file));
    } catch (const text::IoError&) {
    }
    lookup::HeadTest isHead;
    if (index) isHead = [index](const std::string& head) { return index->contains(head); };
    auto language = std::make_shared<lookup::WordLanguage>(std::move(isHead));
    language->setPortuguese(spelling());
    std::lock_guard lock(mutex_);
    current_ = std::move(language);
  });
}

WordLanguages::~WordLanguages() {
  wait();
}

void WordLanguages::wait() {
  if (loader_.joinable()) loader_.join();
}

std::shared_ptr<const lookup::WordLanguage> WordLanguages::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

}  // namespace speech
