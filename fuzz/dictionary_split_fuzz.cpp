// The dictionary line split over a run of lines sharing one marker state: the markers
// follow the last "%" and "#" seen, and every field is the piece of the line at its
// fixed offset, never anything outside the line.
#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/dictionary_line.h"
#include "fuzz_support.h"
#include "text/substring.h"

namespace {

using dictionary::TranslationStart;

// 1-based piece of `s`: a start before 1 counts as 1, nothing past the end exists.
std::string piece(const std::string& s, long long start, long long length) {
  if (start < 1) start = 1;
  if (length <= 0 || start > static_cast<long long>(s.size())) return {};
  return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
}

bool isTrimmed(const std::string& s) {
  return s.empty() || (static_cast<unsigned char>(s.front()) > 0x20 &&
                       static_cast<unsigned char>(s.back()) > 0x20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::asText(data, size);
  dictionary::MarkerPositions markers;
  long long p = 0, q = 0;
  for (size_t from = 0; from <= input.size();) {
    const size_t nl = std::min(input.find('\n', from), input.size());
    const std::string line(input.substr(from, nl - from));
    from = nl + 1;

    if (const size_t at = line.rfind('%'); at != std::string::npos)
      p = static_cast<long long>(at) + 1;
    if (const size_t at = line.rfind('#'); at != std::string::npos)
      q = static_cast<long long>(at) + 1;
    const auto len = static_cast<long long>(line.size());

    dictionary::DictionaryFields raw[2], trimmed[2];
    for (int b = 0; b < 2; ++b) {
      const auto start = b ? TranslationStart::SkipBlank : TranslationStart::KeepBlank;
      raw[b] = dictionary::SplitDictionaryLine(line, start, false, markers);
      FUZZ_CHECK(markers.percentAt == p && markers.hashAt == q);
      trimmed[b] = dictionary::SplitDictionaryLine(line, start, true, markers);
      FUZZ_CHECK(markers.percentAt == p && markers.hashAt == q);

      FUZZ_CHECK(raw[b].head == piece(line, 1, p - 2));
      FUZZ_CHECK(raw[b].middle == piece(line, p + 2, q - p - 3));
      const long long t = q + 1 + b;
      FUZZ_CHECK(raw[b].translation == piece(line, t, len - t + 1));
      FUZZ_CHECK(trimmed[b].head == text::trim(raw[b].head) && isTrimmed(trimmed[b].head));
      FUZZ_CHECK(trimmed[b].middle == text::trim(raw[b].middle) && isTrimmed(trimmed[b].middle));
      FUZZ_CHECK(trimmed[b].translation == text::trim(raw[b].translation) &&
                 isTrimmed(trimmed[b].translation));
      FUZZ_CHECK(raw[b].translation.size() <= line.size());
    }
    // Both starts cut the same head and middle; B starts one byte later.
    FUZZ_CHECK(raw[0].head == raw[1].head && raw[0].middle == raw[1].middle);
    FUZZ_CHECK(raw[0].translation.empty() ? raw[1].translation.empty()
                                          : raw[0].translation.substr(1) == raw[1].translation);
  }
  return 0;
}
