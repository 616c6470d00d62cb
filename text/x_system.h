#pragma once
// The x-system: "cx", "gx", "hx", "jx", "sx", "ux" (either case, x or X) written for
// ĉ ĝ ĥ ĵ ŝ ŭ, since Esperanto has no letter x. The letter keeps the case of the first
// character of the pair; "xx" after one of the six letters stands for one literal x.
#include <optional>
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
// last conversion while the caret stays right after its letter; the field calls forget()
// whenever the caret moves or the text changes in any other way.
class XSystemTyping {
 public:
  // `before`: the character before the caret, 0 at the start of the text.
  CaretEdit type(char before, char typed);
  // Backspace right after a conversion gives the pair back; nullopt: an ordinary Backspace.
  std::optional<CaretEdit> backspace(char before);
  void forget() { pair_.clear(); }

 private:
  bool justConverted(char before) const;
  std::string pair_;
};

}  // namespace text
