/*
 * Works out, for one timer tick, whether a drag near the tree's edges scrolls it.
 */
#include "uikit/TreeDragRules.h"

#include <algorithm>

// Distances 0 to 19 give 6 ticks, 45 gives 4, and 100 or more gives 1.
int treeDragScrollEvery(int distance) { return std::max(1, 6 - std::max(0, distance) / 20); }

TreeDragScroll treeDragScrollStep(const TreeDragScrollInput& in) {
  TreeDragScroll step;
  const int band = kTreeDragScrollBand;
  if (in.x >= in.left - band && in.x <= in.right + band) {
    if (in.y < in.top + band && in.canScrollUp) {
      if (in.tick % treeDragScrollEvery(in.top + band - in.y) == 0) step.lines = -1;
    } else if (in.y > in.bottom - band && in.canScrollDown) {
      if (in.tick % treeDragScrollEvery(in.y - (in.bottom - band)) == 0) step.lines = 1;
    }
  }
  // Columns scroll only with the mouse inside the rectangle; lines also scroll beyond its edges.
  const bool inside = in.x >= in.left && in.x < in.right && in.y >= in.top && in.y < in.bottom;
  if (inside && in.x < in.left + band && in.canScrollLeft) step.columns = -1;
  else if (inside && in.x >= in.right - band && in.canScrollRight) step.columns = 1;
  return step;
}
