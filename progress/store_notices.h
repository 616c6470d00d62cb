#pragma once
// What the learner is told about the progress file, each in one Portuguese sentence, as
// course text.
#include <string>

namespace progress {

// The file could not be read as this program's progress and now lies at `movedTo`.
std::string damagedNotice(const std::string& movedTo);
// The file was written by a newer version of the program and now lies at `movedTo`.
std::string newerNotice(const std::string& movedTo);
// Nothing can be written where the progress lives.
std::string unsavedNotice();
// The database library is missing: there is no progress for the run.
std::string noLibraryNotice();

}  // namespace progress
