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

// What a reader made of a file, kept while the file's stamp stays as it was when it was
// read. The stamp is taken before the read, so a change during the read shows next time.
template <typename T>
class StampedCopy {
 public:
  // The copy of `file` as the file is now: `read` (which gives a T) runs when the file is
  // another, changed, gone or never read. A read that throws leaves no old copy behind.
  template <typename Read>
  const T& of(const std::filesystem::path& file, const Read& read) {
    const std::optional<FileStamp> now = stampOf(file);
    if (copy_ && now && now == stamp_ && file == file_) return *copy_;
    copy_.reset();
    copy_.emplace(read());
    stamp_ = now;
    file_ = file;
    return *copy_;
  }
  // The copy as last read; null when there is none.
  const T* last() const { return copy_ ? &*copy_ : nullptr; }

 private:
  std::optional<T> copy_;
  std::optional<FileStamp> stamp_;
  std::filesystem::path file_;
};

}  // namespace text
