#pragma once
// A file's size and modification time: what tells a reader its copy in memory is still the
// file's, without reading the file.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace text {

struct FileStamp {
  std::uintmax_t size = 0;
  std::chrono::nanoseconds modified{0};
  bool operator==(const FileStamp&) const = default;
};

// None when the file is gone or cannot be looked at.
inline std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
  std::error_code sizeError, timeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  const auto modified = std::filesystem::last_write_time(file, timeError);
  if (sizeError || timeError) return std::nullopt;
  return FileStamp{
      size, std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch())};
}

}  // namespace text
