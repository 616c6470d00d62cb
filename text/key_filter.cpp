#include "key_filter.h"

namespace text {

namespace {
char combine(char base) {
  switch (base) {
    case 'C':
      return static_cast<char>(0xC6);
    case 'c':
      return static_cast<char>(0xE6);
    case 'G':
      return static_cast<char>(0xD8);
    case 'g':
      return static_cast<char>(0xF8);
    case 'H':
      return static_cast<char>(0xA6);
    case 'h':
      return static_cast<char>(0xB6);
    case 'J':
      return static_cast<char>(0xAC);
    case 'j':
      return static_cast<char>(0xBC);
    case 'S':
      return static_cast<char>(0xDE);
    case 's':
      return static_cast<char>(0xFE);
    case 'U':
      return static_cast<char>(0xDD);
    case 'u':
      return static_cast<char>(0xFD);
    default:
      return base;
  }
}
}  // namespace

FilteredKey FilterTypedKey(char typed, bool deadKeyPending) {
  char c = typed;
  if (deadKeyPending) {
    c = combine(c);
    deadKeyPending = false;
  }
  if (c == '^' || c == '~') return {false, 0, true};
  if (c == static_cast<char>(0xFB)) c = static_cast<char>(0xFD);  // û -> ŭ
  if (c == static_cast<char>(0xDB)) c = static_cast<char>(0xDD);  // Û -> Ŭ
  return {true, c, deadKeyPending};
}

}  // namespace text
