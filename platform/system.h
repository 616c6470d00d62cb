#pragma once
// What the operating system provides beyond the standard library, without the toolkit: the
// user's data directory, the local time, and file moves that never overwrite.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// $XDG_DATA_HOME/tavoko, else $HOME/.local/share/tavoko. A relative value counts as unset,
// so the store can never land in the working directory; with neither, the result is empty.
std::filesystem::path progressDirectory(const char* xdgDataHome, const char* home);
// The same from this process's environment.
std::filesystem::path userProgressDirectory();

// Seconds since 1970 by the system clock.
int64_t secondsSince1970();
// Seconds to add to `secondsSince1970` for the local clock (east of UTC); 0 when unknown.
int64_t utcOffsetAt(int64_t secondsSince1970);

// Which file a path names: the same identity is the same file, whatever its name now.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

// Gives the file `from` the second name `to` unless `to` exists; 0 or the errno (EEXIST
// when `to` exists, ENOENT when `from` does not, another where hard links are not had).
int linkWithoutOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);
// Moves `from` to `to` unless `to` exists (then EEXIST); 0 or the errno.
int moveWithoutOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
