/*
 * Turns SQLite result codes and file system errors into a Cause that the notices can put into
 * words. SQLite's code alone may not tell a blocked file from a blocked folder, so causeOf goes on
 * to try the file itself through opens. notAFile judges what stands at the path without opening
 * it, and folderCause reads the error met while making the folder.
 */
#include "store_causes.h"

#include <cstdio>

namespace progress {

namespace fs = std::filesystem;

bool opens(const fs::path& file, const char* mode) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return true;
  FILE* f = std::fopen(file.c_str(), mode);
  if (f) std::fclose(f);
  return f != nullptr;
}

Cause causeOf(int rc, const fs::path& file) {
  // Extended codes keep the primary one in their low byte: SQLITE_IOERR_READ, 266, gives 10,
  // SQLITE_IOERR.
  if ((rc & 0xff) == SQLITE_FULL) return Cause::DiskFull;
  if (isBusy(rc)) return Cause::Locked;
  if (!opens(file, "rb")) return Cause::Unreadable;
  // "rb+" asks for write access without emptying the file, as "wb" would. A missing file passes
  // both tests, which leaves the folder to blame below.
  if (!opens(file, "rb+")) return Cause::ReadOnlyFile;
  const int primary = rc & 0xff;
  if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
      primary == SQLITE_IOERR)
    return Cause::ReadOnlyFolder;
  return Cause::Other;
}

std::optional<Cause> notAFile(const fs::path& file) {
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  switch (st.type()) {
    case fs::file_type::directory:
      return Cause::IsAFolder;
    case fs::file_type::fifo:
    case fs::file_type::socket:
      return Cause::IsAPipe;
    case fs::file_type::block:
    case fs::file_type::character:
      return Cause::IsADevice;
    default:
      return std::nullopt;
  }
}

Cause folderCause(const std::error_code& ec) {
  if (ec == std::errc::not_a_directory || ec == std::errc::file_exists) return Cause::NotAFolder;
  if (ec == std::errc::no_space_on_device) return Cause::DiskFull;
  if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system ||
      ec == std::errc::operation_not_permitted)
    return Cause::ReadOnlyFolder;
  return Cause::Other;
}

}  // namespace progress
