/*
 * Maps a page key by exact match; an unlisted key gets the hidden default.
 */
#include "panel_rule.h"

namespace lessons {

PanelSetUp panelSetUpFor(const std::string& pageKey) {
  if (pageKey == "*0603") return {true, 0, true, false};
  if (pageKey == "*0605") return {true, 4, false, true};
  if (pageKey == "*0610") return {true, 0, true, true};
  return {};
}

}  // namespace lessons
