/*
 * Moves the interfaces that meet at one grid node to a target point by editing the edge offsets,
 * lengths and origin of the 2D or 3D grid. The world target is turned into local coordinates once,
 * then each direction's axis code picks the offsets to edit. The drag calls add the stale marks
 * and the redraw request, even for a null node, which moves nothing.
 */
#include "geom/grid/GridInterfaceMoves.h"

#include <cstdlib>
#include <vector>

#include "data/GridNodes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<double>& edgesOf(gridrec& g, int axis) { return axis == 1 ? g.edgesX : axis == 2 ? g.edgesY : g.edgesZ; }
double& lengthOf(gridrec& g, int axis) { return axis == 1 ? g.lengthX : axis == 2 ? g.lengthY : g.lengthZ; }

// Moves the interface at the node's index of one direction to the local coordinate.
void moveInterface(gridrec& g, int code, int index, double local, double worldZ) {
  const int a = std::abs(code);
  std::vector<double>& edges = edgesOf(g, a);
  const int n = static_cast<int>(edges.size()) - 1;
  if (n < 1) return;
  // Turns a node index into a position in the offsets: with 4 slices, index 1 is position 0 for a
  // positive code and 4 for a negative one.
  const int p = code > 0 ? index - 1 : n + 1 - index;
  if (p > 0 && p < n) {
    edges[p] = local;
  } else if (p == n) {
    edges[n] = local;
    lengthOf(g, a) = local;
  } else if (p == 0) {
    // Offset 0 is left alone, so the others shift instead and the origin takes up the move.
    // Offsets 0, 10, 30 with a target of 4 become 0, 6, 26, and the length 26.
    for (int t = 1; t <= n; ++t) edges[t] -= local;
    if (a == 3) {
      g.originZ = worldZ;
    } else {
      // The 2D grid's frame has no z offset, so the move is the rotated axis vector either way.
      const Point3d moved = geGridToWorld(g, a == 1 ? local : 0.0, a == 2 ? local : 0.0, 0.0);
      g.originX = moved.x, g.originY = moved.y;
    }
    lengthOf(g, a) = edges[n];
  }
}

void moveInterfaces(gridrec& g, const gridnoderec* node, double x, double y, double z, bool is3D) {
  if (!node) return;
  geSetGridRotationMatrix(g);
  geSetGridInverseRotationMatrix(g);
  // Taken once before any move: shifting the origin along one axis leaves the coordinates on the
  // other axes valid.
  const Point3d local = geWorldToGrid(g, x, y, z);
  const double along[4] = {0.0, local.x, local.y, local.z};
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  const GridIndices at = geGetNodeIndices(g, *node);
  const int indices[3] = {at.i, at.j, at.k};
  for (int d = 0; d < (is3D ? 3 : 2); ++d) moveInterface(g, codes[d], indices[d], along[std::abs(codes[d])], z);
}

}  // namespace

void geMove2DGridInterfaces(const gridnoderec* node, double x, double y, double z) {
  moveInterfaces(ge2DGrid(), node, x, y, z, false);
}

void geMove3DGridInterfaces(const gridnoderec* node, double x, double y, double z) {
  moveInterfaces(ge3DGrid(), node, x, y, z, true);
}

void geDrag2DGridNode(const gridnoderec* node, double x, double y, double z) {
  geMove2DGridInterfaces(node, x, y, z);
  ge2DGrid().boundaryListsCurrent = 0;
  drRequestRedraw(0);
}

void geDrag3DGridNode(const gridnoderec* node, double x, double y, double z) {
  geMove3DGridInterfaces(node, x, y, z);
  gridrec& g = ge3DGrid();
  g.boundaryListsCurrent = 0;
  g.layerContoursBuilt = 0;
  drRequestRedraw(0);
}
