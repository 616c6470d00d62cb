/*
 * Thin wrappers over POSIX calls that share no state; failure comes back as a value, such as an
 * empty path, nullopt or an errno, so the caller has to look at it. The move builds on the link:
 * the file gets its second name first, and a rename is tried only where linking fails for a reason
 * other than a taken or missing name.
 */
#include "system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {

std::filesystem::path progressDirectory(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "tavoko";
  if (home && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / "tavoko";
  return {};
}

std::filesystem::path userProgressDirectory() {
  return progressDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

int64_t secondsSince1970() {
  using namespace std::chrono;
  return static_cast<int64_t>(
      duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

int64_t utcOffsetAt(int64_t secondsSince1970) {
  const std::time_t t = static_cast<std::time_t>(secondsSince1970);
  // The offset is the one in force at the given moment, summer time included: two hours east of
  // UTC gives 7200.
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

std::optional<FileIdentity> identityOf(const std::filesystem::path& path) {
  struct stat st {};
  // stat follows symbolic links, so a link and its target have the same identity.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

int linkWithoutOverwrite(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int moveWithoutOverwrite(const std::filesystem::path& from, const std::filesystem::path& to) {
  // A second name first: the old one goes only once the new one holds the file.
  const int linkError = linkWithoutOverwrite(from, to);
  if (linkError == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  // These two answers are final, as a rename would meet the same taken or missing name.
  if (linkError == EEXIST || linkError == ENOENT) return linkError;
#ifdef RENAME_NOREPLACE
  // File systems without hard links.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  return errno;
#else
  return linkError;
#endif
}

}  // namespace platform
