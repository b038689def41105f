/*
 * Classifies a grid node by the part of the grid's box it lies on: corner, edge, face or side,
 * with 0 for none. Each query turns the node's indices into low and high flags per world axis and
 * then maps the flags to a code. A node on several parts gets the first match, so the order of the
 * tests matters.
 */
#include "geom/grid/GridOutline.h"

#include <cstdlib>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// Whether the node sits at the low or the high end of each world axis. Computed from the codes
// directly rather than through the shared axis tables, which a caller may be holding.
struct Ends {
  bool used[3] = {false, false, false};
  bool low[3] = {false, false, false};
  bool high[3] = {false, false, false};
};

Ends endsOf(const gridrec& g, const gridnoderec* node) {
  Ends e;
  // A 2D grid has no k axis; its 0 fails the range test below, leaving that axis with no end
  // flags.
  const int codes[3] = {g.iAxis, g.jAxis, g.moduleKind == kGridModule2D ? 0 : g.kAxis};
  const GridIndices at = geGetNodeIndices(g, *node);
  const int index[3] = {at.i, at.j, at.k};
  for (int d = 0; d < 3; ++d) {
    const int axis = std::abs(codes[d]);
    if (axis < 1 || axis > 3) continue;
    const int n = geAxisCellCount(g, axis);
    // Counts nodes from the low end of the axis. With n = 10 there are 11 nodes: under a negative
    // code index 11 gives 0, the low end, and index 1 gives 10, the high end.
    const int position = codes[d] > 0 ? index[d] - 1 : n + 1 - index[d];
    e.used[axis - 1] = true;
    e.low[axis - 1] = position == 0;
    e.high[axis - 1] = position == n;
  }
  return e;
}

bool atEnd(const Ends& e, int axis) { return e.low[axis] || e.high[axis]; }

constexpr int X = 0, Y = 1, Z = 2;

}  // namespace

int geGet3DNodeCorner(const gridnoderec* node) {
  const Ends e = endsOf(ge3DGrid(), node);
  if (!atEnd(e, X) || !atEnd(e, Y) || !atEnd(e, Z)) return 0;
  // High x, low y and high z give 1 + 4 + 0 + 1 = 6.
  return 1 + (e.high[X] ? 4 : 0) + (e.high[Y] ? 2 : 0) + (e.high[Z] ? 1 : 0);
}

// A corner node lies on three edges and gets one of them: at high x and low y the answer is 11
// whatever z is. A node on an x face alone gives 0.
int geGet3DNodeEdge(const gridnoderec* node) {
  const Ends e = endsOf(ge3DGrid(), node);
  if (e.high[X]) {
    if (e.low[Y]) return 11;
    if (e.low[Z]) return 3;
    if (e.high[Z]) return 4;
    if (e.high[Y]) return 12;
    return 0;
  }
  if (e.low[X]) {
    if (e.high[Y]) return 10;
    if (e.low[Z]) return 1;
    if (e.high[Z]) return 2;
    if (e.low[Y]) return 9;
    return 0;
  }
  if (!atEnd(e, Y) || !atEnd(e, Z)) return 0;
  // Edges along x: high y with low z gives 7, high y with high z gives 8.
  return (e.low[Y] ? 5 : 7) + (e.high[Z] ? 1 : 0);
}

// The y faces win over x, and x over z, so a node at low x and high y gives 4.
int geGet3DNodeFace(const gridnoderec* node) {
  const Ends e = endsOf(ge3DGrid(), node);
  if (e.low[Y]) return 3;
  if (e.high[Y]) return 4;
  if (e.low[X]) return 1;
  if (e.high[X]) return 2;
  if (e.low[Z]) return 5;
  if (e.high[Z]) return 6;
  return 0;
}

int geGet2DNodeCorner(const gridnoderec* node) {
  const gridrec& g = ge2DGrid();
  const Ends e = endsOf(g, node);
  // The sum of the axis numbers tells the plane, whichever of them is i: 3 is x-y, 4 is x-z, 5 is
  // y-z.
  switch (std::abs(g.iAxis) + std::abs(g.jAxis)) {
    case 3:
      if (!atEnd(e, X) || !atEnd(e, Y)) return 0;
      return 1 + (e.high[X] ? 2 : 0) + (e.high[Y] ? 1 : 0);
    case 4:
      if (!atEnd(e, X) || !atEnd(e, Z)) return 0;
      return 5 + (e.high[X] ? 2 : 0) + (e.high[Z] ? 1 : 0);
    case 5:
      if (!atEnd(e, Y) || !atEnd(e, Z)) return 0;
      // Here the first axis of the plane adds 1 and the second 2, the reverse of the other planes:
      // low y with high z gives 11.
      return 9 + (e.high[Y] ? 1 : 0) + (e.high[Z] ? 2 : 0);
    default:
      return 0;
  }
}

int geGet2DNodeSide(const gridnoderec* node) {
  const gridrec& g = ge2DGrid();
  const Ends e = endsOf(g, node);
  // The second axis of each plane is tested first.
  const int plane = std::abs(g.iAxis) + std::abs(g.jAxis);
  const int order[3][2] = {{Y, X}, {Z, X}, {Y, Z}};
  if (plane < 3 || plane > 5) return 0;
  for (int axis : order[plane - 3]) {
    // Codes run in pairs by world axis: low x is 1, high y is 4, high z is 6. An x-y grid's node
    // at low x and low y gives 3, as y comes first.
    if (e.low[axis]) return 2 * axis + 1;
    if (e.high[axis]) return 2 * axis + 2;
  }
  return 0;
}
