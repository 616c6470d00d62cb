#include "file_moves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace progress {

namespace fs = std::filesystem;

namespace {

constexpr int kNames = 100;

fs::path withSuffix(fs::path p, const char* suffix) {
  p += suffix;
  return p;
}

}  // namespace

std::optional<FileIdentity> identityOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

int moveWithoutOverwrite(const fs::path& from, const fs::path& to) {
  // A second name first: the old one goes only once the new one holds the file.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  const int linkError = errno;
  if (linkError == EEXIST || linkError == ENOENT) return linkError;
#ifdef RENAME_NOREPLACE
  // File systems without hard links.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  return errno;
#else
  return linkError;
#endif
}

MovedAside moveStoreAside(const fs::path& file, std::optional<FileIdentity> expected,
                          const std::function<fs::path(int attempt)>& nameFor) {
  MovedAside moved;
  for (int attempt = 0; attempt < kNames; ++attempt) {
    const fs::path target = nameFor(attempt);
    if (::link(file.c_str(), target.c_str()) != 0) {
      if (errno == EEXIST) continue;
      if (errno == ENOENT) return moved;
      // No hard links here: check, then move in one step.
      if (expected && identityOf(file) != expected) {
        moved.replaced = true;
        return moved;
      }
      const int rc = moveWithoutOverwrite(file, target);
      if (rc == EEXIST) continue;
      if (rc != 0) return moved;
    } else {
      if (expected && identityOf(target) != expected) {
        ::unlink(target.c_str());  // another window's new store: leave it be
        moved.replaced = true;
        return moved;
      }
      ::unlink(file.c_str());
    }
    moved.to = target;
    break;
  }
  if (moved.to.empty()) return moved;
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path companion = withSuffix(file, suffix);
    std::error_code ec;
    if (!fs::exists(companion, ec)) continue;
    if (moveWithoutOverwrite(companion, withSuffix(moved.to, suffix)) != 0)
      fs::remove(companion, ec);
  }
  return moved;
}

}  // namespace progress
