/*
 * Exports the Hunspell loader under an unmangled C name, giving up ownership to the caller.
 */
#include <QtGlobal>
#include <type_traits>

#include "hunspell_checker.h"
#include "spelling_module.h"

extern "C" Q_DECL_EXPORT const lookup::SpellingChecker* tavokoLoadSpelling(const char* name) {
  return lookup::loadHunspell(name).release();
}

// The loader casts the symbol unchecked, so a changed signature must fail here.
static_assert(std::is_same_v<decltype(&tavokoLoadSpelling), lookup::LoadSpelling>);
