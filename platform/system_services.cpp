/*
 * Packs the directory lookup, the clock and the local offset into the callbacks of a
 * StoreServices, or gives nullopt when the run goes without a store. The callbacks capture nothing
 * and ask the system at each call, so no value is cached here.
 */
#include "system_services.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace platform {

std::filesystem::path progressDirectory(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "tavoko";
  if (home && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / "tavoko";
  return {};
}

namespace {

progress::StoreServices systemServices() {
  progress::StoreServices s;
  s.directory = [] { return progressDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); };
  s.now = [] {
    using namespace std::chrono;
    return static_cast<int64_t>(
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
  };
  // The offset is worked out for `at`, not for the present, so a time from another season gets its
  // own offset.
  s.utcOffset = [](int64_t at) -> int64_t {
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
  };
  return s;
}

bool progressOffInEnvironment() {
  const char* v = std::getenv("TAVOKO_SEN_PROGRESO");
  // Only the exact text "0" counts as off for this switch: "00" or "no" still asks for a run
  // without the store.
  return v && v[0] && std::strcmp(v, "0") != 0;
}

}  // namespace

std::optional<progress::StoreServices> chosenServices(bool turnedOff) {
  if (turnedOff || progressOffInEnvironment()) return std::nullopt;
  return systemServices();
}

}  // namespace platform
