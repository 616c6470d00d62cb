// The grammatical endings: a word as written or with -n and -j, and a stem with its ending.
#include <string>

#include "analyser_parts.h"

namespace lookup::detail {

namespace {

// Whether a head can stand with -n or -j after it: a noun, an adjective, a pronoun, a
// correlative, or an adverb in -e that -n turns into a direction (kie, kien). Never
// "je" or "se": "jen" and "sen" are words of their own.
bool takesEnding(const std::string& head) {
  const char last = head.back();
  return last == 'o' || last == 'a' || last == 'u' || last == 'i' ||
         (last == 'e' && head.size() > kMinRoot);
}

}  // namespace

// `bare` is the word without its -n and -j.
Stem splitEnding(const std::string& word, const std::string& bare) {
  Stem s;
  for (std::string_view verb : {"as", "is", "os", "us"}) {
    if (!endsWith(word, verb)) continue;
    return {word.substr(0, word.size() - 2), kVerbOrder, {affixHead("-", verb, "")}};
  }
  if (word != bare) {
    if (endsWith(word, "jn"))
      s.endings = {"-j", "-n"};
    else
      s.endings = {affixHead("-", word.substr(word.size() - 1), "")};
  }
  if (bare.empty()) return s;
  const char last = bare.back();
  const std::string_view order = last == 'o'                  ? kNounOrder
                                 : last == 'a'                ? kAdjectiveOrder
                                 : last == 'e'                ? kAdverbOrder
                                 : last == 'i' || last == 'u' ? kVerbOrder
                                                              : std::string_view{};
  if (order.empty()) return {bare, kNounOrder, s.endings};  // no ending at all
  s.endings.insert(s.endings.begin(), affixHead("-", bare.substr(bare.size() - 1), ""));
  s.root = bare.substr(0, bare.size() - 1);
  s.order = order;
  return s;
}

// As written, and without the accusative -n and the plural -j ("kiujn", "vin"): the
// first of these that is a head. A word that is a head and also a form of another head
// ("helpon") has both readings, an inflected common word before an interjection; "nun"
// is never "nu" with -n.
std::optional<std::vector<Reading>> asWrittenOrInflected(const std::string& word,
                                                         const Dictionary& d, std::string& bare) {
  const bool whole = d.isHead(word);
  bare = word;
  std::vector<std::string> endings;
  std::string inflected;
  for (char mark : {'n', 'j'}) {
    if (bare.empty() || bare.back() != mark) continue;
    bare.pop_back();
    endings.insert(endings.begin(), std::string("-") + mark);
    // A single letter left is an ending or a letter's name, never the word's head.
    if (bare.size() >= kMinRoot && d.isHead(bare)) {
      inflected = bare;
      break;
    }
  }
  if (!whole && inflected.empty()) return std::nullopt;
  if (!whole) return std::vector<Reading>{{{inflected}, {}}};
  const Reading asWritten{{word}, {}};
  if (inflected.empty() || d.interjection(inflected) || !takesEnding(inflected))
    return std::vector<Reading>{asWritten};
  endings.insert(endings.begin(), inflected);
  const Reading form{{inflected}, joined(endings)};
  if (d.interjection(word)) return std::vector<Reading>{form, asWritten};
  return std::vector<Reading>{asWritten, form};
}

}  // namespace lookup::detail
