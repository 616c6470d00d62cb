#include <gtest/gtest.h>

#include "text/course_text.h"
#include "text/key_filter.h"
#include "text/x_system.h"

namespace {

using text::fromUtf8;
using text::toUtf8;

// Types course text key by key at the end of a buffer; "\b" is Backspace.
std::string typeKeys(text::XSystemTyping& typing, const std::string& keys) {
  std::string buffer;
  auto apply = [&buffer](const text::CaretEdit& e) {
    buffer.erase(buffer.size() - static_cast<size_t>(e.erase));
    buffer += e.insert;
  };
  for (char k : keys) {
    const char before = buffer.empty() ? '\0' : buffer.back();
    if (k != '\b') {
      apply(typing.type(before, k));
    } else if (const auto back = typing.backspace(before)) {
      apply(*back);
    } else if (!buffer.empty()) {
      buffer.pop_back();
    }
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

TEST(XSystem, BackspaceRightAfterAConversionGivesThePairBack) {
  const struct {
    const char* keys;
    const char* want;
  } cases[] = {
      {"sx\b", "sx"}, {"cX\b", "cX"}, {"cx\b\b", "c"},   {"cxx\b", "c"},   {"cxa\b\b", ""},
      {"ax\b", "a"},  {"\b", ""},     {"sxcx\b", "ŝcx"}, {"cx\bx", "cxx"},  // the pair back, then
                                                                            // an x after an x stays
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
  EXPECT_EQ(typing.backspace(fromUtf8("ŝ")[0]), std::nullopt);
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
