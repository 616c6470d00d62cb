#include "word_forms.h"

namespace lookup {

namespace {

constexpr unsigned char kCapitalH = 0xA6, kSmallH = 0xB6;  // Ĥ ĥ
constexpr unsigned char kCapitalJ = 0xAC, kSmallJ = 0xBC;  // Ĵ ĵ
constexpr unsigned char kTimes = 0xD7;

unsigned char lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c == kCapitalH) return kSmallH;
  if (c == kCapitalJ) return kSmallJ;
  // Ĉ Ĝ Ŝ Ŭ sit 0x20 below their small letters, as the Latin capitals around them do.
  if (c >= 0xC0 && c <= 0xDE && c != kTimes) return static_cast<unsigned char>(c + 0x20);
  return c;
}

}  // namespace

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(lower(static_cast<unsigned char>(c)));
  return out;
}

std::string foldWord(std::string_view word) {
  size_t b = 0, e = word.size();
  while (b < e && !isLetter(static_cast<unsigned char>(word[b]))) ++b;
  while (e > b && !isLetter(static_cast<unsigned char>(word[e - 1]))) --e;
  return lowerCase(word.substr(b, e - b));
}

}  // namespace lookup
