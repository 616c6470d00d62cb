/*
 * Sums and counts line content for whole files or text in memory, working in uint32_t and
 * converting to signed at the end so that overflow wraps.
 */
#include "file_sums.h"

#include "data_file.h"

namespace text {

// Adding as unsigned avoids signed overflow: 2147483647 + 1 gives -2147483648.
int32_t wrapAdd(int32_t a, uint32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + b);
}

namespace {
uint32_t byteSum(const char* p, size_t n) {
  uint32_t sum = 0;
  // Without the cast, 0xE6 would add -26 instead of 230 where char is signed.
  for (size_t i = 0; i < n; ++i) sum += static_cast<unsigned char>(p[i]);
  return sum;
}
}  // namespace

int32_t byteSumOfLines(const std::string& lineContent) {
  return static_cast<int32_t>(byteSum(lineContent.data(), lineContent.size()));
}

int32_t FileByteSum(const std::string& name) {
  DataFile f(name);
  uint32_t sum = 0;
  f.forEachLinePiece([&](const char* p, size_t n) { sum += byteSum(p, n); });
  return static_cast<int32_t>(sum);
}

int32_t FileCharCount(const std::string& name) {
  DataFile f(name);
  uint32_t count = 0;
  f.forEachLinePiece([&](const char*, size_t n) { count += static_cast<uint32_t>(n); });
  return static_cast<int32_t>(count);
}

}  // namespace text
