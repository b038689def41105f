/*
 * Holds the working arrays for contouring a cell-centred 2D grid and estimates node values from
 * the cells around them. The build sizes the arrays to the cell count with zero gradients, and a
 * corner value is then a distance-weighted mix of up to four cells, each carried to the corner
 * along its gradient. All of this shares one global buffer, so initialising it discards the
 * previous grid's gradients.
 */
#include "geom/grid/GridContourBuffers.h"

#include <cstdlib>

#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

grid2dcontourbuffers gd2DGridContourBuffers;

// The sum of the axis codes identifies the plane: 1 + 2 = 3 is x-y, 1 + 3 = 4 is x-z, and what
// remains is y-z.
void gdi2DPlaneOffsets(const gridrec& g, const Point3d& node, const Point3d& centroid, double& du, double& dv) {
  const int axes = std::abs(g.iAxis) + std::abs(g.jAxis);
  if (axes == 3) du = node.x - centroid.x, dv = node.y - centroid.y;
  else if (axes == 4) du = node.x - centroid.x, dv = node.z - centroid.z;
  else du = node.y - centroid.y, dv = node.z - centroid.z;
}

void gdInit2DGridContourBuffers(int cellCount) {
  gridrec& g = ge2DGrid();
  // Other grid types return before the free, so any buffers already held stay in place.
  if (g.gridType != kCellCentred) return;
  gdFree2DGridContourBuffers();
  g.layerContoursBuilt = 0;
  grid2dcontourbuffers& b = gd2DGridContourBuffers;
  b.matrix.assign(2, {0.0, 0.0});
  b.rhs.assign(2, 0.0);
  b.solution.assign(2, 0.0);
  // Zero gradients make a cell's value count as constant across it until real ones are stored.
  b.gradientU = ZeroedArray<float>(static_cast<size_t>(cellCount));
  b.gradientV = ZeroedArray<float>(static_cast<size_t>(cellCount));
}

void gdFree2DGridContourBuffers() { gd2DGridContourBuffers = {}; }

float gdi2DCornerValue(double x, double y, double z, int nodeId, const float* cellValues) {
  gridrec& g = ge2DGrid();
  if (nodeId < 1 || static_cast<size_t>(nodeId) > g.nodes.size()) return 0.0f;
  const GridIndices index = geGetNodeIndices(g, *g.nodes[nodeId - 1]);
  const int i = index.i, j = index.j;
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  // The up to four cells that meet at the node. Nodes run to ni + 1 and nj + 1, one past the
  // cells, so each test drops the neighbours beyond a border; node (1, 1) keeps only cell (1, 1).
  const struct { bool exists; int i, j; } around[4] = {{i != 1 && j != 1, i - 1, j - 1},
                                                       {i != 1 && j != nj + 1, i - 1, j},
                                                       {i != ni + 1 && j != 1, i, j - 1},
                                                       {i != ni + 1 && j != nj + 1, i, j}};
  const grid2dcontourbuffers& b = gd2DGridContourBuffers;
  const Point3d at{x, y, z};
  float weights[4] = {}, values[4] = {}, total = 0.0f;
  for (int c = 0; c < 4; ++c) {
    if (!around[c].exists) continue;
    const int id = geGet2DCellId(around[c].i, around[c].j, -1, -1);
    // Inactive cells add neither weight nor value, so the active ones share the whole result.
    if (id < 1 || static_cast<size_t>(id) > g.cells.size() || !g.IsCellActive(id)) continue;
    Point3d centroid;
    geGet2DCellCentroid(&centroid, id);
    double du = 0.0, dv = 0.0;
    gdi2DPlaneOffsets(g, at, centroid, du, dv);
    // In the plane, so that elevations taken from the values do not weigh in the next mapping.
    weights[c] = 1.0f / static_cast<float>(du * du + dv * dv);
    // Cells without a stored gradient contribute their plain value.
    const bool gradients = static_cast<size_t>(id) <= b.gradientU.size();
    values[c] = static_cast<float>(cellValues[id - 1] + (gradients ? b.gradientU[id - 1] * du + b.gradientV[id - 1] * dv : 0.0));
    total += weights[c];
  }
  // No active cell around the node: 0 is returned, which also avoids dividing by zero below.
  if (total <= 0.0f) return 0.0f;
  float result = 0.0f;
  // Cells at squared distances 1 and 4 weigh 1 and 0.25, which become 0.8 and 0.2 of the total;
  // values of 10 and 20 then give 12.
  for (int c = 0; c < 4; ++c) result += weights[c] / total * values[c];
  return result;
}
