// The dead-key filter over a stream of typed bytes with one flag, as a field sees it.
#include <string_view>

#include "fuzz_support.h"
#include "text/course_text.h"
#include "text/key_filter.h"

namespace {

// The letter a dead key followed by `base` gives, as a code point, or 0 for none.
char32_t combined(char base) {
  constexpr std::string_view kBases = "CcGgHhJjSsUu";
  constexpr char32_t kLetters[] = {0x108, 0x109, 0x11C, 0x11D, 0x124, 0x125,
                                   0x134, 0x135, 0x15C, 0x15D, 0x16C, 0x16D};
  const size_t at = kBases.find(base);
  return at == std::string_view::npos ? 0 : kLetters[at];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bool pending = false;
  for (size_t i = 0; i < size; ++i) {
    const char typed = static_cast<char>(data[i]);
    const text::FilteredKey k = text::FilterTypedKey(typed, pending);
    const bool deadKey = typed == '^' || typed == '~';

    // The flag is set exactly when the key was swallowed, and only dead keys are.
    FUZZ_CHECK(k.deadKeyPending == !k.insert);
    FUZZ_CHECK(k.insert != deadKey);
    if (k.insert) {
      const auto c = static_cast<unsigned char>(k.character);
      FUZZ_CHECK(c != '^' && c != '~' && c != 0xFB && c != 0xDB);
      const char32_t letter = pending ? combined(typed) : 0;
      if (letter) {
        FUZZ_CHECK(text::toCodePoint(c) == letter);
      } else if (data[i] == 0xFB || data[i] == 0xDB) {
        // û and Û stand for ŭ and Ŭ, with or without a dead key.
        FUZZ_CHECK(text::toCodePoint(c) == (data[i] == 0xFB ? 0x16D : 0x16C));
      } else {
        FUZZ_CHECK(k.character == typed);
      }
    }
    pending = k.deadKeyPending;
  }
  return 0;
}
