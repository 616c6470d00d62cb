/*
 * Decides whether a run has a progress store: a set switch or environment variable yields no
 * services, otherwise the platform's functions are bound and the remaining limits keep their
 * defaults.
 */
#include "store_services.h"

#include <cstdlib>
#include <cstring>

#include "platform/system.h"

namespace progress {

namespace {

bool progressOffInEnvironment() {
  const char* v = std::getenv("TAVOKO_SEN_PROGRESO");
  return v && v[0] && std::strcmp(v, "0") != 0;
}

}  // namespace

std::optional<StoreServices> chosenServices(bool turnedOff) {
  if (turnedOff || progressOffInEnvironment()) return std::nullopt;
  StoreServices s;
  s.directory = platform::userProgressDirectory;
  s.now = platform::secondsSince1970;
  s.utcOffset = platform::utcOffsetAt;
  return s;
}

}  // namespace progress
