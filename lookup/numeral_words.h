#pragma once
// Esperanto numbers written as one word: the roots unu … naŭ, dek, cent and mil joined
// in the order the numbers are said ("dek" "tri" = 13, "du" "mil" = 2000), and what
// follows them: an ending ("dekdua": the twelfth), a numeral suffix ("duono": a half) or
// another word ("trijara": of three years).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lookup {

struct NumeralStart {
  std::vector<std::string> parts;  // the roots, as heads ("dek", "tri")
  long value = 0;
  size_t length = 0;  // bytes of the word they take
};

// The longest start of a folded word made of numeral roots in a valid order; no parts
// when the word does not begin with one.
NumeralStart readNumeral(std::string_view folded);

// What a numeral word with nothing but an ending or a numeral suffix after its roots
// says: "dek + du + -a = 12.º". The suffix head ("-on-"), if any, in `suffix`.
struct NumeralWord {
  std::string suffix;
  std::string note;
};
std::optional<NumeralWord> readNumeralWord(const NumeralStart& start, std::string_view rest);

// "dek + tri": the roots joined as a note writes them, with the value when there are
// several ("dek + tri (13)").
std::string numeralParts(const NumeralStart& start);

}  // namespace lookup
