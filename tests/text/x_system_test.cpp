#include <gtest/gtest.h>

#include "text/course_text.h"
#include "text/key_filter.h"
#include "text/x_system.h"

namespace {

using text::fromUtf8;
using text::toUtf8;

// Types course text key by key at the end of a buffer, as the pad does; "\b" is
// Backspace, which the field does itself and which, as every other edit, forgets.
std::string typeKeys(text::XSystemTyping& typing, const std::string& keys) {
  std::string buffer;
  for (char k : keys) {
    if (k == '\b') {
      if (!buffer.empty()) buffer.pop_back();
      typing.forget();
      continue;
    }
    const text::CaretEdit e = typing.type(buffer.empty() ? '\0' : buffer.back(), k);
    buffer.erase(buffer.size() - static_cast<size_t>(e.erase));
    buffer += e.insert;
  }
  return buffer;
}

TEST(XSystem, ConversionTable) {
  const struct {
    const char* in;
    const char* want;
  } cases[] = {
      {"cx gx hx jx sx ux", "ĉ ĝ ĥ ĵ ŝ ŭ"},
      {"CX GX HX JX SX UX", "Ĉ Ĝ Ĥ Ĵ Ŝ Ŭ"},
      {"Cx cX Gx gX Hx hX Jx jX Sx sX Ux uX", "Ĉ ĉ Ĝ ĝ Ĥ ĥ Ĵ ĵ Ŝ ŝ Ŭ ŭ"},
      {"Cxu vi sxatas la auxton?", "Ĉu vi ŝatas la aŭton?"},
      {"cxx", "cx"},  // "xx": one literal x
      {"CXX cXx Uxx", "CX cX Ux"},
      {"cxxx", "cxx"},
      {"cxxcx", "cxĉ"},
      {"ccx", "cĉ"},
      {"cxcx", "ĉĉ"},
      {"ax ex ix ox bx zx taksio xx", "ax ex ix ox bx zx taksio xx"},
      {"xcx", "xĉ"},  // x at the start and at the end
      {"x", "x"},
      {"c", "c"},
      {"sx", "ŝ"},
      {"ĈĉĜĝĤĥĴĵŜŝŬŭ", "ĈĉĜĝĤĥĴĵŜŝŬŭ"},  // already converted
      {"ĉx ŭX", "ĉx ŭX"},                // x after a letter that has its sign already
      {"ação çx", "ação çx"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toUtf8(text::fromXSystem(fromUtf8(c.in))), c.want) << c.in;
    // Typing the same text key by key gives what converting it afterwards gives.
    text::XSystemTyping typing;
    EXPECT_EQ(toUtf8(typeKeys(typing, fromUtf8(c.in))), c.want) << "typed " << c.in;
  }
}

TEST(XSystem, BackspaceErasesTheConvertedLetter) {
  const struct {
    const char* keys;
    const char* want;
  } cases[] = {
      {"sx\b", ""},    {"cX\b", ""},    {"cxx\b", "c"}, {"cxa\b\b", ""}, {"ax\b", "a"},
      {"\b", ""},      {"sxcx\b", "ŝ"}, {"cx\bx", "x"},  // after the erase, an x pairs with nothing
      {"scx\bx", "ŝ"},  // or with the letter the erase left before the caret
  };
  for (const auto& c : cases) {
    text::XSystemTyping typing;
    EXPECT_EQ(toUtf8(typeKeys(typing, fromUtf8(c.keys))), c.want) << c.keys;
  }
}

TEST(XSystem, AMovedCaretForgetsTheConversion) {
  text::XSystemTyping typing;
  const char c = fromUtf8("ĉ")[0];
  EXPECT_EQ(typing.type('c', 'x'), (text::CaretEdit{1, fromUtf8("ĉ")}));
  typing.forget();
  EXPECT_EQ(typing.type(c, 'x'), (text::CaretEdit{0, "x"}));  // "ĉx", not "cx"
  EXPECT_EQ(typing.type('s', 'x'), (text::CaretEdit{1, fromUtf8("ŝ")}));
  typing.forget();
  EXPECT_EQ(typing.type(fromUtf8("ŝ")[0], 'x'), (text::CaretEdit{0, "x"}));  // "ŝx"
}

TEST(XSystem, TheDeadKeyStillGivesTheLetters) {
  // The dead key's letters are no x-system pairs: an x after them stays.
  bool pending = false;
  std::string typedText;
  text::XSystemTyping typing;
  for (char k : std::string("^cx~Sx")) {
    const auto key = text::FilterTypedKey(k, pending);
    pending = key.deadKeyPending;
    if (!key.insert) continue;
    const auto e = typing.type(typedText.empty() ? '\0' : typedText.back(), key.character);
    typedText.erase(typedText.size() - static_cast<size_t>(e.erase));
    typedText += e.insert;
  }
  EXPECT_EQ(toUtf8(typedText), "ĉxŜx");
}

}  // namespace
