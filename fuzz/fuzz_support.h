#pragma once
// Shared by the fuzz targets: a failed invariant aborts with its text, and readers that
// only take a file name get the input through one scratch file per process.
#include <unistd.h>
#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(cond)                                                                \
  do {                                                                                  \
    if (!(cond)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                     \
    }                                                                                   \
  } while (0)

namespace fuzz {

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The same file name for every run of the process, so the fuzzer never fills the disk.
inline const std::string& scratchFile() {
  static const std::string name = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavoko-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    static std::string dir = pattern;
    std::atexit([] {
      std::remove((dir + "/input.txt").c_str());
      rmdir(dir.c_str());
    });
    return pattern + "/input.txt";
  }();
  return name;
}

inline const std::string& writeScratch(std::string_view bytes) {
  const std::string& name = scratchFile();
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  if (std::fclose(f) != 0) std::abort();
  return name;
}

// Inputs of the readers that look for a key: the first byte gives a key length of 0 to 7,
// the key follows, and the rest becomes the scratch file. Needs size > 0.
struct KeyedFile {
  std::string key;
  const std::string& name;
};

inline KeyedFile keyAndFile(const uint8_t* data, size_t size) {
  const size_t keyLength = std::min<size_t>(data[0] % 8, size - 1);
  return {std::string(asText(data + 1, keyLength)),
          writeScratch(asText(data + 1 + keyLength, size - 1 - keyLength))};
}

}  // namespace fuzz
