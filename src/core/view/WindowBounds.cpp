/*
 * Translates between the dialog's left, right, bottom and top and the three-axis extents of the
 * view. The given mode decides which two world axes these edges stand for. Reading picks them out
 * of the view's box; applying puts the edited ones back into that box and fits the view.
 */
#include "core/view/WindowBounds.h"

#include <utility>

#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"

namespace {

int choice = kBoundsBoth;

// The world axes shown along the screen's x and y in a mode: 0 x, 1 y, 2 z.
bool screenAxes(int mode, int* across, int* up) {
  switch (mode) {
    case kViewPlan: *across = 0, *up = 1; return true;
    case kViewFront: *across = 0, *up = 2; return true;
    case kViewSide: *across = 1, *up = 2; return true;
    default: return false;
  }
}

}  // namespace

int maGetWindowBoundsChoice() { return choice; }
void maSetWindowBoundsChoice(int c) { choice = c; }

bool maReadWindowBounds(int mode, maBoundsRange* bounds) {
  int across, up;
  if (!screenAxes(mode, &across, &up)) return false;
  double low[3], high[3];
  maGetViewExtents(&low[0], &low[1], &low[2], &high[0], &high[1], &high[2]);
  *bounds = {low[across], high[across], low[up], high[up]};
  return true;
}

maBoundsRange maApplyWindowBounds(int mode, int c, maBoundsRange b) {
  int across, up;
  if (!screenAxes(mode, &across, &up)) return b;
  // An edge pair that will be derived is not swapped here, since its old values are about to be
  // replaced.
  if (c != kBoundsVertical && b.left > b.right) std::swap(b.left, b.right);
  if (c != kBoundsHorizontal && b.bottom > b.top) std::swap(b.bottom, b.top);
  // The window's shape holds for the picture as drawn, where a z range stands magnified.
  const double k = up == 2 ? maGetZMagnification() : 1.0;
  // For a window of aspect 0.5 and k = 2, r is 0.25: a width of 100 gets a z range of 25, drawn as
  // 50.
  const double r = maWindowAspect() / (k > 0.0 ? k : 1.0);
  if (r > 0.0) {
    if (c == kBoundsHorizontal) b.top = b.bottom + r * (b.right - b.left);
    if (c == kBoundsVertical) b.right = (b.top - b.bottom) / r + b.left;
  }
  // Read again so that the axis not on the screen keeps its range.
  double low[3], high[3];
  maGetViewExtents(&low[0], &low[1], &low[2], &high[0], &high[1], &high[2]);
  low[across] = b.left, high[across] = b.right;
  low[up] = b.bottom, high[up] = b.top;
  maSetViewBounds(1, 0, low[0], low[1], low[2], high[0], high[1], high[2], 0);
  return b;
}
