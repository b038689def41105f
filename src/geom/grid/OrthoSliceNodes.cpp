/*
 * Collects the grid nodes lying on one plane of constant index, asking the ortho view for its
 * current slice and direction when the caller passes the sentinel values.
 */
#include "geom/grid/OrthoSliceNodes.h"

#include "geom/grid/GridQueries.h"
#include "geom/grid/OrthoView.h"

void gdiGetOrthoSliceNodes(std::vector<gridnoderec*>& nodes, int slice, int direction) {
  nodes.clear();
  if (slice == kCurrentOrthoSlice) slice = orGetCurrentSlice();
  if (direction == kCurrentOrthoDirection) direction = orGetViewDirection();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  if (direction < kOrthoLayer || direction > kOrthoColumn || ni < 1) return;
  const int across = direction == kOrthoLayer ? nk : direction == kOrthoRow ? ni : nj;
  // The grid dimensions count cells, and n cells lie between n + 1 node planes, so a grid of four
  // layers accepts slices 1 to 5.
  if (slice < 1 || slice > across + 1) return;
  const int outer = direction == kOrthoRow ? nj : ni;
  const int inner = direction == kOrthoLayer ? nj : nk;
  for (int a = 1; a <= outer + 1; ++a)
    for (int b = 1; b <= inner + 1; ++b)
      nodes.push_back(direction == kOrthoLayer ? geGet3DNode(a, b, slice)
                      : direction == kOrthoRow ? geGet3DNode(slice, a, b)
                                               : geGet3DNode(a, slice, b));
}
