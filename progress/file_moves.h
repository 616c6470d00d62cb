#pragma once
// Moving the store's file aside without ever overwriting a file, and without moving a
// file another window has put in its place since this one looked at it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/system.h"

namespace progress {

using platform::FileIdentity;
using platform::identityOf;

struct MovedAside {
  std::filesystem::path to;  // empty when nothing was moved
  bool replaced = false;     // the file there now is another than the one looked at
};

// Moves the store `file` (when it is still `expected`) to the first free name of
// nameFor(0), nameFor(1), …, and its -wal and -shm beside it under the same name. A
// companion that cannot go with it is removed, so a new store never takes it for its own.
MovedAside moveStoreAside(const std::filesystem::path& file, std::optional<FileIdentity> expected,
                          const std::function<std::filesystem::path(int attempt)>& nameFor);

}  // namespace progress
