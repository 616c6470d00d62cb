/*
 * Gives the store's file a free name from the caller, as a second link first, so that the identity
 * check looks at the very file being moved; the old name goes only after it passes. Its companions
 * follow once the main file has its new name.
 */
#include "file_moves.h"

#include <cerrno>
#include <system_error>

namespace progress {

namespace fs = std::filesystem;

namespace {

// When this many names are all taken, `to` stays empty and the file keeps its place.
constexpr int kNames = 100;

fs::path withSuffix(fs::path p, const char* suffix) {
  p += suffix;
  return p;
}

}  // namespace

MovedAside moveStoreAside(const fs::path& file, std::optional<FileIdentity> expected,
                          const std::function<fs::path(int attempt)>& nameFor) {
  MovedAside moved;
  for (int attempt = 0; attempt < kNames; ++attempt) {
    const fs::path target = nameFor(attempt);
    std::error_code ec;
    if (const int linkError = platform::linkWithoutOverwrite(file, target); linkError != 0) {
      if (linkError == EEXIST) continue;
      if (linkError == ENOENT) return moved;
      // No hard links here: check, then move in one step.
      if (expected && identityOf(file) != expected) {
        moved.replaced = true;
        return moved;
      }
      const int rc = platform::moveWithoutOverwrite(file, target);
      if (rc == EEXIST) continue;
      if (rc != 0) return moved;
    } else {
      // Checked under the new name, which stays with the linked file even if another window
      // replaces `file` meanwhile.
      if (expected && identityOf(target) != expected) {
        fs::remove(target, ec);  // another window's new store: leave it be
        moved.replaced = true;
        return moved;
      }
      fs::remove(file, ec);
    }
    moved.to = target;
    break;
  }
  if (moved.to.empty()) return moved;
  // SQLite looks for the log at the database's full name plus "-wal", so the moved file needs it
  // there to keep changes not yet copied in.
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path companion = withSuffix(file, suffix);
    std::error_code ec;
    if (!fs::exists(companion, ec)) continue;
    if (platform::moveWithoutOverwrite(companion, withSuffix(moved.to, suffix)) != 0)
      fs::remove(companion, ec);
  }
  return moved;
}

}  // namespace progress
