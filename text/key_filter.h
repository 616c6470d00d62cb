#pragma once
// The dead-key method: "^" or "~" followed by c g h j s u (or capitals) gives the
// Esperanto letter. One flag serves every field that takes Esperanto typing.

namespace text {

struct FilteredKey {
  bool insert;     // false: the keystroke is swallowed
  char character;  // what to insert when `insert`
  bool deadKeyPending;
};

FilteredKey FilterTypedKey(char typed, bool deadKeyPending);

}  // namespace text
