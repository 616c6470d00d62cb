/*
 * Finds the module's load function by name and takes ownership of the checker it returns.
 */
#include "spelling_loader.h"

#include "platform/module_loader.h"
#include "spelling_module.h"

namespace lookup {

std::shared_ptr<const SpellingChecker> loadPortugueseSpellingModule(const QString& moduleDir) {
  const auto load = reinterpret_cast<LoadSpelling>(platform::loadModuleSymbol(
      moduleDir, kSpellingModuleName, kLoadSpellingSymbol, "Portuguese spelling"));
  return std::shared_ptr<const SpellingChecker>(load ? load("pt_BR") : nullptr);
}

std::shared_ptr<const SpellingChecker> sharedPortugueseSpelling(const QString& moduleDir) {
  // A null result is kept too: later calls neither try again nor look at their own `moduleDir`.
  static const auto portuguese = loadPortugueseSpellingModule(moduleDir);
  return portuguese;
}

}  // namespace lookup
