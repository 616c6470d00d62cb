/*
 * Decides for one typed byte and the pending flag what a field inserts and which flag it keeps for
 * the next key.
 */
#include "key_filter.h"

#include "course_text.h"

namespace text {

FilteredKey FilterTypedKey(char typed, bool deadKeyPending) {
  char c = typed;
  if (deadKeyPending) {
    c = withSign(c);
    deadKeyPending = false;
  }
  // A sign typed after a pending sign is swallowed too, and sets the flag again.
  if (c == '^' || c == '~') return {false, 0, true};
  if (c == static_cast<char>(0xFB)) c = static_cast<char>(0xFD);  // û -> ŭ
  if (c == static_cast<char>(0xDB)) c = static_cast<char>(0xDD);  // Û -> Ŭ
  return {true, c, deadKeyPending};
}

}  // namespace text
