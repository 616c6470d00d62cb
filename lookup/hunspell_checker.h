#pragma once
// A spelling dictionary of the system's hunspell, such as Debian's hunspell-pt-br.
#include <memory>
#include <string>

#include "word_language.h"

namespace lookup {

// Where Debian keeps the hunspell dictionaries.
inline constexpr const char* kHunspellFolder = "/usr/share/hunspell";

// Loads `<folder>/<name>.aff` and `.dic` (about a seventh of a second for pt_BR: call it
// on a thread that nobody waits for); null when the dictionary is not installed.
std::unique_ptr<const SpellingChecker> loadHunspell(const std::string& name,
                                                    const std::string& folder = kHunspellFolder);

// The Portuguese the course explains in: pt_BR.
inline std::shared_ptr<const SpellingChecker> loadPortugueseSpelling() {
  return loadHunspell("pt_BR");
}

}  // namespace lookup
