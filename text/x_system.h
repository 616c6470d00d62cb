#pragma once
// The x-system: "cx", "gx", "hx", "jx", "sx", "ux" (either case, x or X) written for
// ĉ ĝ ĥ ĵ ŝ ŭ, since Esperanto has no letter x. The letter keeps the case of the first
// character of the pair; "xx" after one of the six letters stands for one literal x.
#include <string>
#include <string_view>

namespace text {

// Course text with every x-system pair replaced by its letter; every other x stays.
std::string fromXSystem(std::string_view course);

// A change to the text just before the caret: erase that many characters, then insert.
struct CaretEdit {
  int erase = 0;
  std::string insert;
  bool operator==(const CaretEdit&) const = default;
};

// x-system typing in one field, keystroke by keystroke. It remembers the pair behind the
// last conversion while the caret stays right after its letter, so that a second x gives
// the pair back; the field calls forget() whenever the caret moves or the text changes in
// any other way (Backspace, as everywhere, then erases the letter).
class XSystemTyping {
 public:
  // `before`: the character before the caret, 0 at the start of the text or where the
  // typed key replaces a selection.
  CaretEdit type(char before, char typed);
  void forget() { pair_.clear(); }

 private:
  bool justConverted(char before) const;
  std::string pair_;
};

}  // namespace text
