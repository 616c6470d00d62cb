#pragma once
// The Portuguese spelling dictionary as the window reads it: through the spelling module.
#include <QString>
#include <memory>

#include "word_language.h"

namespace lookup {

// Reads pt_BR through the module in `moduleDir` (empty: the program's own folder). Takes
// about a seventh of a second: call it on a thread that nobody waits for. Null, and the
// layout alone decides, when the module or the dictionary is missing.
std::shared_ptr<const SpellingChecker> loadPortugueseSpellingModule(const QString& moduleDir);

}  // namespace lookup
