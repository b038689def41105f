/*
 * Edits a sorted break list by binary search, while hit-testing compares pixel positions.
 */
#include "io/textimport/BreakEditing.h"

#include <algorithm>
#include <cstdlib>

void tiInsertBreak(std::vector<int>& breaks, int column) {
  const auto at = std::lower_bound(breaks.begin(), breaks.end(), column);
  if (at == breaks.end() || *at != column) breaks.insert(at, column);
}

// With charWidth 8 and tolerance 3, a break at 10 lies at pixel 80 and is hit from 77 to 83; the
// leftmost hit wins.
int tiFindBreak(const std::vector<int>& breaks, int x, int charWidth, int tolerance) {
  for (std::size_t i = 0; i < breaks.size(); ++i)
    if (std::abs(breaks[i] * charWidth - x) <= tolerance) return static_cast<int>(i);
  return -1;
}

int tiMoveBreak(std::vector<int>& breaks, int index, int column) {
  // The index must be valid. Moving index 0 of {5, 10, 20} to 20 leaves {10, 20} and returns 1.
  breaks.erase(breaks.begin() + index);
  tiInsertBreak(breaks, column);
  return static_cast<int>(std::lower_bound(breaks.begin(), breaks.end(), column) - breaks.begin());
}
