#pragma once
// What each result view of the dictionary tab shows after its pass: the hits in the view's
// own colour and their count, or its not-found line in the colour it already has.
#include <optional>
#include <string>
#include <vector>

#include "dictionary_search.h"

namespace dictionary {

enum class ResultView { Exact, Occurrences, Portuguese };
enum class ViewColour { Unchanged, Black, Blue, Maroon };

struct ViewResult {
  std::vector<std::string> lines;
  ViewColour colour = ViewColour::Unchanged;
  std::optional<size_t> count;  // the number shown beside the view; none: it has none
};

ViewResult resultFor(ResultView view, const std::vector<SearchEntry>& hits);

}  // namespace dictionary
