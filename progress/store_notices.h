#pragma once
// What the learner is told about the progress file, in Portuguese, as course text.
#include <cstdint>
#include <string>

namespace progress {

// Why nothing can be saved where the progress lives.
enum class Cause {
  NoHome,          // neither XDG_DATA_HOME nor HOME names a folder
  NotAFolder,      // the folder's path runs through a file
  IsAFolder,       // the store's name is taken by a folder
  IsAPipe,         // ... by a FIFO or a socket
  IsADevice,       // ... by a device (or a link to one)
  Unreadable,      // the file may not be read
  ReadOnlyFile,    // the file may not be written
  ReadOnlyFolder,  // the folder may not be written (or lies on a read-only disk)
  DiskFull,
  Locked,  // another program held the file's lock while it was opened
  Other,   // anything else SQLite or the system reported
};

// The file could not be read as this program's progress and now lies at `movedTo`; `kept`
// rows of it were read into the new store.
std::string damagedNotice(const std::string& movedTo, int64_t kept = 0);
// The file was written by a newer version of the program and now lies at `movedTo`.
std::string newerNotice(const std::string& movedTo);
// Nothing can be written at `path` for `cause`: the run goes on in memory.
std::string unsavedNotice(Cause cause, const std::string& path);
// Another program holds the store's lock: the changes wait and are written once it lets go.
std::string lockedNotice(const std::string& path);

// "Komencu denove": the old progress lies at `movedTo` (empty: it was only in memory).
std::string startedOverNotice(const std::string& movedTo);
// ... and when the file at `file` could not be moved aside.
std::string notStartedOverNotice(const std::string& file);
// "Konservu kopion…" and "Reprenu el kopio…".
std::string copySavedNotice(const std::string& to);
std::string copyNotSavedNotice(const std::string& to);
enum class Refused { NotOurs, Newer, Damaged, Unreadable, Busy };
std::string copyRefusedNotice(const std::string& from, Refused why);
// The copy at `from` replaced the progress; the progress before it lies at `aside`.
std::string copyRestoredNotice(const std::string& from, const std::string& aside);

}  // namespace progress
