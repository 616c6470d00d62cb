/*
 * Converts between UTF-8 and a single-byte course encoding, which is Windows-1252 with twelve
 * places given to the signed Esperanto letters, and tests and changes letters in that encoding.
 * Decoding looks each byte up in a table built at compile time, while encoding searches the
 * Esperanto letters before the other ranges. The case and letter functions work on the bytes
 * themselves, so their ranges must agree with the bytes in kEsperanto.
 */
#include "course_text.h"

#include <array>

namespace text {
namespace {

// Windows-1252 0x80..0x9F; undefined positions keep their C1 value.
constexpr std::array<char32_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Ties a course byte to its Unicode code point and its plain ASCII letter, so one table serves
// conversion both ways and the adding and removing of signs.
struct Letter {
  unsigned char byte;
  char32_t cp;
  char base;  // the letter without its sign
};
constexpr std::array<Letter, 12> kEsperanto = {{{0xC6, 0x0108, 'C'},
                                                {0xE6, 0x0109, 'c'},
                                                {0xD8, 0x011C, 'G'},
                                                {0xF8, 0x011D, 'g'},
                                                {0xA6, 0x0124, 'H'},
                                                {0xB6, 0x0125, 'h'},
                                                {0xAC, 0x0134, 'J'},
                                                {0xBC, 0x0135, 'j'},
                                                {0xDE, 0x015C, 'S'},
                                                {0xFE, 0x015D, 's'},
                                                {0xDD, 0x016C, 'U'},
                                                {0xFD, 0x016D, 'u'}}};

// The order matters: each byte first stands for itself, then 0x80..0x9F is replaced, and the
// Esperanto letters go last to override Latin-1. Byte 0xE6 thus ends as U+0109 (ĉ), not U+00E6
// (æ).
constexpr std::array<char32_t, 256> makeTable() {
  std::array<char32_t, 256> t{};
  for (unsigned i = 0; i < 256; ++i) t[i] = i;
  for (unsigned i = 0; i < 32; ++i) t[0x80 + i] = kHigh1252[i];
  for (const auto& l : kEsperanto) t[l.byte] = l.cp;
  return t;
}
constexpr std::array<char32_t, 256> kTable = makeTable();

// Picks the shortest form for the code point. U+0109 takes two bytes: 0xC0 | 4 = 0xC4, then 0x80 |
// 9 = 0x89.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1 for malformed input,
// and advances i past what it consumed (at least one byte).
long decodeUtf8Impl(std::string_view s, size_t& i) {
  // Needs i < s.size(). Advancing before any check guarantees progress, so a loop over malformed
  // input still ends.
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra;
  long cp;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07;
  } else {
    return -1;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return -1;
    const auto b = static_cast<unsigned char>(s[i]);
    // The byte that breaks the sequence is not consumed and gets decoded on its own next: 0xC3
    // followed by "a" gives "?a" in fromUtf8.
    if ((b & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  // The smallest value allowed for each count of continuation bytes, which rejects overlong forms:
  // 0xC0 0x80 decodes to 0, below 0x80.
  static constexpr long kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

}  // namespace

char32_t toCodePoint(unsigned char byte) {
  return kTable[byte];
}

long nextCodePoint(std::string_view s, size_t& i) {
  return decodeUtf8Impl(s, i);
}

// Returns the course byte, or -1 if the encoding has no place for the code point.
int fromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (const auto& l : kEsperanto)
    if (l.cp == cp) return l.byte;
  if (cp >= 0xA0 && cp <= 0xFF) {
    // Latin-1 range, except where an Esperanto letter took the byte.
    for (const auto& l : kEsperanto)
      if (l.byte == cp) return -1;
    return static_cast<int>(cp);
  }
  for (unsigned i = 0; i < 32; ++i)
    if (kHigh1252[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

std::string toUtf8(std::string_view course) {
  std::string out;
  out.reserve(course.size() + course.size() / 4);
  for (char c : course) appendUtf8(out, kTable[static_cast<unsigned char>(c)]);
  return out;
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    // Each malformed sequence or character without a course byte yields one replacement character,
    // and the loop carries on after it.
    const long cp = decodeUtf8Impl(utf8, i);
    const int b = cp < 0 ? -1 : fromCodePoint(static_cast<char32_t>(cp));
    out += b < 0 ? kReplacement : static_cast<char>(b);
  }
  return out;
}

char withSign(char base) {
  for (const auto& l : kEsperanto)
    if (l.base == base) return static_cast<char>(l.byte);
  return base;
}

// The table byte is cast to char before comparing, because where char is signed a letter such as
// 0xE6 is negative and would never equal the unsigned value.
char withoutSign(char letter) {
  for (const auto& l : kEsperanto)
    if (static_cast<char>(l.byte) == letter) return l.base;
  return letter;
}

bool isCourseLetter(unsigned char byte) {
  if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')) return true;
  // Ĥ ĥ Ĵ ĵ sit below 0xC0; the other Esperanto letters among the Latin-1 ones above it.
  if (byte == 0xA6 || byte == 0xB6 || byte == 0xAC || byte == 0xBC) return true;
  // 0xD7 and 0xF7 are the signs × and ÷, which sit among the letters.
  return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
}

// Small letters from 0xE0 up lie 0x20 above their capitals, so ĉ goes from 0xE6 to 0xC6. ĥ (0xB6)
// and ĵ (0xBC) match no branch and stay small.
std::string upperCase(std::string_view course) {
  std::string out(course);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
      c = static_cast<char>(b - 0x20);
    } else if (b == 0x9A || b == 0x9C || b == 0x9E) {  // š œ ž
      c = static_cast<char>(b - 0x10);
    } else if (b == 0xFF) {  // ÿ
      // Subtracting 0x20 would give 0xDF, which is ß; Ÿ is at 0x9F.
      c = static_cast<char>(0x9F);
    }
  }
  return out;
}

namespace {

constexpr unsigned char kCapitalH = 0xA6, kSmallH = 0xB6;  // Ĥ ĥ
constexpr unsigned char kCapitalJ = 0xAC, kSmallJ = 0xBC;  // Ĵ ĵ
constexpr unsigned char kTimes = 0xD7;

// Unlike upperCase, this does change Ĥ and Ĵ, so the two functions are not inverses. × is left out
// because adding 0x20 would make it ÷.
unsigned char lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c == kCapitalH) return kSmallH;
  if (c == kCapitalJ) return kSmallJ;
  // Ĉ Ĝ Ŝ Ŭ sit 0x20 below their small letters, as the Latin capitals around them do.
  if (c >= 0xC0 && c <= 0xDE && c != kTimes) return static_cast<unsigned char>(c + 0x20);
  return c;
}

}  // namespace

std::string lowerCase(std::string_view course) {
  std::string out(course);
  for (char& c : out) c = static_cast<char>(lower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace text
