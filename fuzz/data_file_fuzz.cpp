// The line reader, its pieces for the sums and its key search against a plain model of
// its rules: CR ends a line, an LF right after that CR belongs to the break, the first
// 0x1A ends the file.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "text/data_file.h"

namespace {

std::vector<std::string> modelLines(std::string_view s) {
  s = s.substr(0, s.find('\x1A'));
  std::vector<std::string> lines;
  size_t i = 0;
  while (i < s.size()) {
    const size_t cr = s.find('\r', i);
    const size_t end = cr == std::string_view::npos ? s.size() : cr;
    lines.emplace_back(s.substr(i, end - i));
    i = end + 1;
    if (i < s.size() && s[i] == '\n') ++i;
  }
  return lines;
}

// The reader fills a 64 KiB buffer; a long first line moves the input across its edge.
// Only a quarter of the inputs pay for it.
constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string content;
  if ((data[0] & 0xC0) == 0xC0) content.assign(kBufferSize - (data[0] & 0x3F), 'x');
  content.append(fuzz::asText(data + 1, size - 1));
  const std::string& name = fuzz::writeScratch(content);

  const std::vector<std::string> expected = modelLines(content);
  FUZZ_CHECK(text::readAllLines(name) == expected);

  // A reopened reader starts again from the first line and stays at the end once there.
  text::DataFile file(name);
  std::string line;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) file.open(name);
    size_t n = 0;
    while (file.readLine(line)) {
      FUZZ_CHECK(n < expected.size() && line == expected[n]);
      ++n;
    }
    FUZZ_CHECK(n == expected.size());
    FUZZ_CHECK(line.empty());
    FUZZ_CHECK(file.atEnd());
    FUZZ_CHECK(!file.readLine(line));
  }
  file.close();
  FUZZ_CHECK(!file.isOpen() && file.atEnd() && !file.readLine(line));

  // The pieces for the sums are the lines' text, breaks left out.
  std::string all, pieces;
  for (const auto& l : expected) all += l;
  file.open(name);
  file.forEachLinePiece([&](const char* p, size_t n) { pieces.append(p, n); });
  FUZZ_CHECK(pieces == all && file.atEnd());

  // A key search that passes lines over in place, each hit followed by one ordinary read,
  // as the exercise and lesson readers use it. The input's first byte picks the key letter.
  const char letter = static_cast<char>(data[0] & 0x7F);
  auto startsWithLetter = [letter](const char* p, size_t n) { return n > 0 && p[0] == letter; };
  std::vector<std::string> seen, want;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (expected[i].empty() || expected[i][0] != letter) continue;
    want.push_back(expected[i]);
    if (i + 1 < expected.size()) want.push_back(expected[++i]);
  }
  file.open(name);
  bool anyLine = false;
  while (file.readLineMatching(line, startsWithLetter, anyLine)) {
    seen.push_back(line);
    if (file.readLine(line)) seen.push_back(line);
  }
  FUZZ_CHECK(seen == want);
  FUZZ_CHECK(anyLine == !expected.empty());
  return 0;
}
