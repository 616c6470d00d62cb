/*
 * Holds the correlative tables and the arithmetic that finds an entry in them. Texts are written
 * as UTF-8 literals and converted to course text on the first call of each accessor, then kept in
 * static arrays, so the returned references stay valid while the program runs. Words and meanings
 * share one index, made from a prefix and a suffix.
 */
#include "correlatives.h"

#include "text/course_text.h"

namespace lessons {

namespace {

// N is fixed by the caller, but a list with fewer literals would still compile, leaving null
// pointers at its end. Keep the lists complete.
template <size_t N>
std::array<std::string, N> course(const std::array<const char*, N>& utf8) {
  std::array<std::string, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = text::fromUtf8(utf8[i]);
  return out;
}

}  // namespace

const std::array<std::string, kCorrelativeCount>& CorrelativeWords() {
  static const auto words = course<kCorrelativeCount>({
      "KIO",   "KIA",   "KIU",   "KIES",   "KIE",   "KIEL",   "KIAL",   "KIAM",   "KIOM",
      "TIO",   "TIA",   "TIU",   "TIES",   "TIE",   "TIEL",   "TIAL",   "TIAM",   "TIOM",
      "ĈIO",   "ĈIA",   "ĈIU",   "ĈIES",   "ĈIE",   "ĈIEL",   "ĈIAL",   "ĈIAM",   "ĈIOM",
      "IO",    "IA",    "IU",    "IES",    "IE",    "IEL",    "IAL",    "IAM",    "IOM",
      "NENIO", "NENIA", "NENIU", "NENIES", "NENIE", "NENIEL", "NENIAL", "NENIAM", "NENIOM",
  });
  return words;
}

// The order must match the words: index 3 * 9 + 7 = 34 is "IAM" there and "em algum tempo" here.
const std::array<std::string, kCorrelativeCount>& CorrelativeMeanings() {
  static const auto meanings = course<kCorrelativeCount>({
      "o que?",
      "qual?",
      "quem?",
      "de quem?",
      "onde?",
      "como?",
      "por que?",
      "quando?",
      "quanto?",
      "aquele",
      "desse tipo",
      "daquele",
      "dessa pessoa",
      "lá",
      "de esta manera",
      "assim",
      "então <tempo>",
      "com essa quantidade",
      "tudo",
      "de todo tipo",
      "todo",
      "de todos",
      "em todas partes",
      "de todos modos",
      "por todas razões",
      "sempre",
      "em toda quantidade",
      "algo",
      "de algum tipo",
      "alguém",
      "de alguém",
      "em algum lugar",
      "de alguma forma",
      "por alguma razão",
      "em algum tempo",
      "em alguma quantidade",
      "nada",
      "de nenhum tipo",
      "ninguém",
      "de ninguém",
      "em lugar nenhum",
      "de forma alguma",
      "por nenhuma razão",
      "nunca",
      "em nenhuma quantidade",
  });
  return meanings;
}

const std::string& prefixText(int prefix) {
  static const auto prefixes = course<kPrefixCount>({"Ki", "Ti", "Ĉi", "I", "Neni"});
  // A negative index becomes a huge size_t, so at() throws std::out_of_range for it as for one
  // past the end.
  return prefixes.at(static_cast<size_t>(prefix));
}

const std::string& suffixText(int suffix) {
  static const auto suffixes =
      course<kSuffixCount>({"o", "a", "u", "es", "e", "el", "al", "am", "om"});
  return suffixes.at(static_cast<size_t>(suffix));
}

bool validCorrelative(int prefix, int suffix) {
  return prefix >= 0 && prefix < kPrefixCount && suffix >= 0 && suffix < kSuffixCount;
}

// Nothing is checked here, so call validCorrelative first: prefix 0 with suffix 9 would give 9,
// the index of "TIO".
int correlativeIndex(int prefix, int suffix) {
  return prefix * kSuffixCount + suffix;
}

}  // namespace lessons
