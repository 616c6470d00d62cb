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

// The program's one copy (it holds some 37 MB): the first call reads it as above, from
// `moduleDir`; every later one, from any thread, shares it, waiting while it is read.
std::shared_ptr<const SpellingChecker> sharedPortugueseSpelling(const QString& moduleDir);

}  // namespace lookup
