/*
 * Merges newly found features into a selection by set algebra and replaces the old selection once
 * the result is complete.
 */
#include "gis/map/GisLayer.h"

#include <algorithm>
#include <iterator>

void aoCombineSelection(std::set<long long>& selection, const std::set<long long>& found, int method) {
  std::set<long long> result;
  // With selection {1,2,3} and found {2,4}, adding gives {1,2,3,4}, removing leaves {1,3} and
  // selecting from leaves {2}.
  switch (method) {
    case kSelectionAdd:
      result = selection;
      result.insert(found.begin(), found.end());
      break;
    case kSelectionRemove:
      std::set_difference(selection.begin(), selection.end(), found.begin(), found.end(),
                          std::inserter(result, result.end()));
      break;
    case kSelectionFrom:
      std::set_intersection(selection.begin(), selection.end(), found.begin(), found.end(),
                            std::inserter(result, result.end()));
      break;
    // A method value outside the named ones acts like a new selection.
    default: result = found; break;
  }
  selection = std::move(result);
}
