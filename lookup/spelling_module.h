#pragma once
// The window reads the Portuguese spelling dictionary through a module of its own, loaded on
// the look-up's loading thread: starting the window then neither loads the spelling library
// nor pays for binding its symbols.
namespace lookup {

class SpellingChecker;

// The module's file, without the platform's prefix and suffix.
inline constexpr const char* kSpellingModuleName = "tavoko-spelling";
// What the module exports: reads the system's spelling dictionary `name` (such as "pt_BR");
// null when it is not installed. The caller owns what it gets.
inline constexpr const char* kLoadSpellingSymbol = "tavokoLoadSpelling";
using LoadSpelling = const SpellingChecker* (*)(const char* name);

}  // namespace lookup
