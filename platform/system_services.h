#pragma once
// What the operating system lends the progress store on this system: the user's data
// directory, the clock and the local time.
#include <filesystem>
#include <optional>

#include "progress/store_services.h"

namespace platform {

// $XDG_DATA_HOME/tavoko, else $HOME/.local/share/tavoko. A relative value counts as unset,
// so the store can never land in the working directory; with neither, the result is empty.
std::filesystem::path progressDirectory(const char* xdgDataHome, const char* home);

// The system's services, or none when the command line (`turnedOff`) or the environment
// (TAVOKO_SEN_PROGRESO set to anything but empty or "0") asks for a run without the store.
std::optional<progress::StoreServices> chosenServices(bool turnedOff = false);

}  // namespace platform
