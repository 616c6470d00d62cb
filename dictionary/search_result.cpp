#include "search_result.h"

namespace dictionary {

ViewResult resultFor(ResultView view, const std::vector<SearchEntry>& hits) {
  ViewResult r;
  if (hits.empty()) {
    r.lines = {view == ResultView::Exact         ? "Ekzakta literkombino ne estis trovata"
               : view == ResultView::Occurrences ? "La literkombino ne estis trovata!"
                                                 : "Vortoj kun la literkombino ne estis trovataj!"};
    // The count beside a not-found line is this search's, never the one before it.
    if (view != ResultView::Exact) r.count = 0;
    return r;
  }
  for (const auto& entry : hits) r.lines.insert(r.lines.end(), entry.begin(), entry.end());
  switch (view) {
    case ResultView::Exact:
      r.colour = ViewColour::Blue;  // the exact view shows no count
      break;
    case ResultView::Occurrences:
      r.colour = ViewColour::Maroon;
      r.count = hits.size();
      break;
    case ResultView::Portuguese:
      r.colour = ViewColour::Black;
      r.count = hits.size();
      break;
  }
  return r;
}

}  // namespace dictionary
