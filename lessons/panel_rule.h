#pragma once
// Which pages of the lesson tab show the correlative panel, and how each sets it up.
#include <string>

namespace lessons {

struct PanelSetUp {
  bool shown = false;        // false: the panel is hidden
  int suffixIndex = -1;      // the suffix chosen with it
  bool pronounRows = false;  // "Pronomaj", the -o rows
  bool adverbRows = false;   // "Adverbaj", the -e rows
};

// The panel covers the text of "*0603" (pronouns), "*0605" (adverbs) and "*0610" (both);
// with any of them the first prefix is chosen.
PanelSetUp panelSetUpFor(const std::string& pageKey);

}  // namespace lessons
