#include "file_sums.h"

#include "data_file.h"

namespace text {

int32_t wrapAdd(int32_t a, uint32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + b);
}

int32_t byteSumOfLines(const std::string& lineContent) {
  uint32_t sum = 0;
  for (char c : lineContent) sum += static_cast<unsigned char>(c);
  return static_cast<int32_t>(sum);
}

namespace {

// Adds up `measure` of every line the reader delivers.
template <typename Measure>
int32_t sumOverLines(const std::string& name, Measure measure) {
  DataFile f(name);
  std::string line;
  int32_t sum = 0;
  while (f.readLine(line)) sum = wrapAdd(sum, static_cast<uint32_t>(measure(line)));
  return sum;
}

}  // namespace

int32_t FileByteSum(const std::string& name) {
  return sumOverLines(name, byteSumOfLines);
}

int32_t FileCharCount(const std::string& name) {
  return sumOverLines(name, [](const std::string& line) { return line.size(); });
}

}  // namespace text
