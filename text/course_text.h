#pragma once
// Course text: one byte per character. The twelve Esperanto letters sit at their
// ISO-8859-3 bytes, every other byte keeps its Windows-1252 meaning. This is the one
// place that knows the mapping; everything else compares bytes.
#include <string>
#include <string_view>

namespace text {

// The byte that stands in course text for a character the encoding cannot hold.
inline constexpr char kReplacement = '?';

// Unicode code point of a course text byte. The five bytes Windows-1252 leaves
// undefined map to the C1 control of the same value, so a round trip keeps them.
char32_t toCodePoint(unsigned char byte);

// Course byte of a code point, or -1 when the encoding has no such character.
int fromCodePoint(char32_t cp);

std::string toUtf8(std::string_view course);

// Decodes the UTF-8 sequence at s[i] and moves i past it (at least one byte); returns
// the code point, or -1 for a malformed sequence.
long nextCodePoint(std::string_view s, size_t& i);

// Malformed UTF-8 and characters the encoding cannot hold become kReplacement.
std::string fromUtf8(std::string_view utf8);

// The Esperanto letter with its sign for c g h j s u and their capitals ("c" -> "ĉ");
// any other byte as it is.
char withSign(char base);
// The reverse: the letter without its sign for the twelve Esperanto letters.
char withoutSign(char letter);

// A letter of the course's words: the ASCII letters, the twelve Esperanto letters, and
// every byte from 0xC0 on but × and ÷.
bool isCourseLetter(unsigned char byte);

// Upper case with the Windows-1252 case mapping applied to course bytes: ĉ ĝ ŝ ŭ get
// their capitals, while ĥ and ĵ (¶ and ¼ in that mapping) stay small.
std::string upperCase(std::string_view course);

// Lower case for comparing words: ASCII, the Esperanto capitals (Ĥ and Ĵ too) and the
// accented Latin capitals; nothing taken away.
std::string lowerCase(std::string_view course);

}  // namespace text
