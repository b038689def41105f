/*
 * Converts between grid indices, offsets in the edge arrays and world coordinates, in both
 * directions. Going out, an index picks an edge, the offset is rotated and moved by the origin,
 * and cell centres and bounds come from two opposite corner nodes. Coming back, the point is moved
 * into the grid's frame, the edges are searched for its position on each axis, and the positions
 * are turned into a cell, a node or indices. The display mode decides where a 3D z comes from: the
 * edge offsets, the nodes' own z, or the MODFLOW tops and bottoms. Several lookups consult the
 * temporary location arrays first and compute only when these have no entry.
 */
#include "geom/grid/GridLocation.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridTempLocations.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/SectionElevations.h"

namespace {

const std::vector<double>& edgesOf(const gridrec& grid, int axis) {
  return axis == 1 ? grid.edgesX : axis == 2 ? grid.edgesY : grid.edgesZ;
}

// The 0-based cell position along the axis holding the local value: the first whose upper edge is
// not below it; -1 outside the edges.
int cellPosition(const std::vector<double>& edges, double value) {
  // Both outer edges count as inside. With edges 0, 10, 30 the value 10 gives position 0, 10.5 and
  // 30 give 1, and 31 gives -1.
  if (edges.size() < 2 || value < edges.front() || value > edges.back()) return -1;
  const int n = static_cast<int>(edges.size()) - 1;
  for (int p = 0; p < n; ++p)
    if (edges[p + 1] >= value) return p;
  return n - 1;
}

}  // namespace

// The axis codes of i, j and k hold a world axis as their absolute value and the direction of
// counting as their sign. The first direction that runs along the axis supplies the index; if none
// does, or the edges are empty, the offset is 0.
double geNodeLocalOffset(const gridrec& grid, int axis, int i, int j, int k) {
  int index = 0, code = 0;
  if (std::abs(grid.iAxis) == axis)
    index = i, code = grid.iAxis;
  else if (std::abs(grid.jAxis) == axis)
    index = j, code = grid.jAxis;
  else if (std::abs(grid.kAxis) == axis)
    index = k, code = grid.kAxis;
  const std::vector<double>& edges = edgesOf(grid, axis);
  if (code == 0 || edges.empty()) return 0.0;
  const int n = geAxisCellCount(grid, axis);
  // Indices count from 1 and edges from 0, and a negative code counts from the far end. With 3
  // cells, index 1 reads edge 0 for a positive code and edge 3 for a negative one; index 4 reads
  // edge 3 or edge 0. The index must lie in 1 to n + 1, since it is not checked here.
  const int position = code > 0 ? index - 1 : n + 1 - index;
  return edges[position];
}

double geGet3DNodeLocalX(int i, int j, int k) { return geNodeLocalOffset(ge3DGrid(), 1, i, j, k); }
double geGet3DNodeLocalY(int i, int j, int k) { return geNodeLocalOffset(ge3DGrid(), 2, i, j, k); }
double geGet3DNodeLocalZ(int i, int j, int k) { return geNodeLocalOffset(ge3DGrid(), 3, i, j, k); }

void geGet3DNodeLocalXYZ(int i, int j, int k, Point3d* point) {
  *point = {geGet3DNodeLocalX(i, j, k), geGet3DNodeLocalY(i, j, k), geGet3DNodeLocalZ(i, j, k)};
}

namespace {

double local2D(int axis, int i, int j) {
  const gridrec& g = ge2DGrid();
  if (std::abs(g.iAxis) != axis && std::abs(g.jAxis) != axis)
    return axis == 1 ? g.originX : axis == 2 ? g.originY : g.originZ;
  // The k of 0 is not read: the test above has made sure that i or j runs along this axis.
  return geNodeLocalOffset(g, axis, i, j, 0);
}

}  // namespace

double geGet2DNodeLocalX(int i, int j) { return local2D(1, i, j); }
double geGet2DNodeLocalY(int i, int j) { return local2D(2, i, j); }
double geGet2DNodeLocalZ(int i, int j) { return local2D(3, i, j); }

Point3d geGridToWorld(const gridrec& grid, double x, double y, double z) {
  const double(*m)[4] = grid.rotMatrix;
  Point3d world{x, y, z};
  // The rotation is about the vertical, so z passes through unchanged, and it comes before the
  // origin is added because the grid turns about its origin.
  if (grid.rotation != 0.0) world = {m[0][0] * x + m[0][1] * y, m[1][0] * x + m[1][1] * y, z};
  world.x += grid.originX;
  world.y += grid.originY;
  // For a 2D grid z must already be a world value, which is why geGet2DNodeXYZ adds originZ itself
  // for an upright grid.
  if (grid.moduleKind != kGridModule2D) world.z += grid.originZ;
  return world;
}

// Undoes the steps of geGridToWorld in reverse order: the origin comes off first, then the
// rotation is turned back.
Point3d geWorldToGrid(const gridrec& grid, double x, double y, double z) {
  x -= grid.originX;
  y -= grid.originY;
  z -= grid.originZ;
  if (grid.rotation == 0.0) return {x, y, z};
  const double(*m)[4] = grid.invRotMatrix;
  return {m[0][0] * x + m[0][1] * y, m[1][0] * x + m[1][1] * y, z};
}

bool geGetCellTopBottom(const gridcellrec* cell, double* top, double* bottom) {
  const mfcellrec* block = fdiModflowCellRecord(cell);
  // Without a block the outputs stay as they were, so callers must test the result before using
  // them.
  if (!block) return false;
  *top = block->top;
  *bottom = block->bottom;
  return true;
}

void geGet3DNodeXYZ(Point3d* point, int i, int j, int k) {
  const gridrec& g = ge3DGrid();
  const double x = geGet3DNodeLocalX(i, j, k), y = geGet3DNodeLocalY(i, j, k);
  if (g.gridType == kCellCentred && !gdIsTrueLayerDisplay()) {
    *point = geGridToWorld(g, x, y, geGet3DNodeLocalZ(i, j, k));
    return;
  }
  *point = geGridToWorld(g, x, y, 0.0);
  // In ortho mode under true layers, a view other than the layer view takes section elevations
  // instead of the node's z. Either value replaces the z converted above, so the 0.0 passed there
  // has no effect.
  const bool section = gdIsTrueLayerDisplay() && orGetOrthoMode() == 1 && orGetViewDirection() != kOrthoLayer;
  point->z = section ? tlGetSectionNodeElevation(i, j, k) : geGet3DNode(i, j, k)->z();
}

void geGet3DNodeLocation(Point3d* point, int nodeId) {
  int i = 0, j = 0, k = 0;
  geGet3DNodeIJK(nodeId, &i, &j, &k);
  geGet3DNodeXYZ(point, i, j, k);
}

void geGet3DNodeLocationCached(Point3d* point, int nodeId) {
  if (const Point3d* cached = geiTemp3DNodeLocation(nodeId))
    *point = *cached;
  else
    geGet3DNodeLocation(point, nodeId);
}

void geGet2DNodeXYZ(Point3d* point, int i, int j) {
  const gridrec& g = ge2DGrid();
  if (const Point3d* cached = geiTemp2DNodeLocation(geGet2DNodeId(i, j, 0, g.jAxis))) {
    *point = *cached;
    return;
  }
  // The absolute codes add up to 3 only for x with y (1 + 2); x with z gives 4 and y with z gives
  // 5, both upright.
  const bool inPlan = std::abs(g.iAxis) + std::abs(g.jAxis) == 3;
  const double x = std::abs(g.iAxis) == 1 || std::abs(g.jAxis) == 1 ? geNodeLocalOffset(g, 1, i, j, 0) : 0.0;
  const double y = std::abs(g.iAxis) == 2 || std::abs(g.jAxis) == 2 ? geNodeLocalOffset(g, 2, i, j, 0) : 0.0;
  // An upright grid has a direction along z: its nodes stand at that direction's offsets above the
  // origin, or the grid would collapse onto one line.
  const double z = inPlan ? geGet2DNode(i, j)->z() : g.originZ + geNodeLocalOffset(g, 3, i, j, 0);
  *point = geGridToWorld(g, x, y, z);
}

void geGet2DNodeLocalXYZ(int i, int j, Point3d* point) {
  *point = {geGet2DNodeLocalX(i, j), geGet2DNodeLocalY(i, j), geGet2DNodeLocalZ(i, j)};
}

Point3d geGetNodeLocation(int nodeId, bool is2D) {
  Point3d p;
  if (is2D)
    geGet2DNodeLocation(&p, nodeId);
  else
    geGet3DNodeLocation(&p, nodeId);
  return p;
}

void geGet2DNodeLocation(Point3d* point, int nodeId) {
  if (const Point3d* cached = geiTemp2DNodeLocation(nodeId)) {
    *point = *cached;
    return;
  }
  // Node ids count from 1, so id 1 is nodes[0]. The id is not checked and must exist.
  const GridIndices at = geGetNodeIndices(ge2DGrid(), *ge2DGrid().nodes[nodeId - 1]);
  geGet2DNodeXYZ(point, at.i, at.j);
}

void geGet3DCellBounds(int i, int j, int k, double* minX, double* maxX, double* minY, double* maxY, double* minZ,
                       double* maxZ) {
  Point3d a, b;
  geGet3DNodeXYZ(&a, i, j, k);
  // The node at i + 1, j + 1, k + 1 is the opposite corner. Since a direction may count against
  // its axis, either corner can hold the smaller coordinate, hence the minimum and maximum per
  // axis.
  geGet3DNodeXYZ(&b, i + 1, j + 1, k + 1);
  *minX = std::fmin(a.x, b.x), *maxX = std::fmax(a.x, b.x);
  *minY = std::fmin(a.y, b.y), *maxY = std::fmax(a.y, b.y);
  *minZ = std::fmin(a.z, b.z), *maxZ = std::fmax(a.z, b.z);
  double top = 0.0, bottom = 0.0;
  // The node elevations stay in place when the cell has no MODFLOW block.
  if (gdIsTrueLayerDisplay() && geGetCellTopBottom(geGet3DCell(i, j, k), &top, &bottom)) *minZ = bottom, *maxZ = top;
}

void geGet3DCellCentroid(Point3d* point, int cellId) {
  if (const Point3d* cached = geiTemp3DCellCentroid(cellId)) {
    *point = *cached;
    return;
  }
  // The centre of geGet3DCellBounds' box, the mean of the cell's two opposite corner nodes, with the
  // grid and the display mode looked up once: symbol lists ask this of every cell they mark.
  const gridrec& g = ge3DGrid();
  const GridIndices at = geGetCellIndices(g, cellId);
  const int i = at.i, j = at.j, k = at.k;
  const bool trueLayers = gdIsTrueLayerDisplay();
  // The edge offsets give z only on a cell-centred grid without true layers; in the other cases
  // the corners get 0.0 and z is filled in below.
  const bool localZ = g.gridType == kCellCentred && !trueLayers;
  const auto corner = [&g, localZ](int ci, int cj, int ck) {
    return geGridToWorld(g, geNodeLocalOffset(g, 1, ci, cj, ck), geNodeLocalOffset(g, 2, ci, cj, ck),
                         localZ ? geNodeLocalOffset(g, 3, ci, cj, ck) : 0.0);
  };
  // Rotation and translation keep midpoints, so the mean of two opposite corners is the centre on
  // a rotated grid too.
  const Point3d a = corner(i, j, k), b = corner(i + 1, j + 1, k + 1);
  *point = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
  double top = 0.0, bottom = 0.0;
  // A true-layer cell without a block goes on to the node elevations, as localZ is false under
  // true layers. These branches must match the choices in geGet3DNodeXYZ, or centres and nodes
  // would disagree.
  if (trueLayers && geGetCellTopBottom(g.cells[cellId - 1], &top, &bottom)) {
    point->z = (bottom + top) / 2.0;
  } else if (!localZ) {
    const bool section = trueLayers && orGetOrthoMode() == 1 && orGetViewDirection() != kOrthoLayer;
    const double za = section ? tlGetSectionNodeElevation(i, j, k) : geGet3DNode(i, j, k)->z();
    const double zb = section ? tlGetSectionNodeElevation(i + 1, j + 1, k + 1) : geGet3DNode(i + 1, j + 1, k + 1)->z();
    point->z = (za + zb) / 2.0;
  }
}

void geGet2DCellCentroid(Point3d* point, int cellId) {
  if (const Point3d* cached = geiTemp2DCellCentre(cellId)) {
    *point = *cached;
    return;
  }
  int corners[4];
  geGet2DCellNodeIds(cellId, corners);
  Point3d a, c;
  geGet2DNodeLocation(&a, corners[0]);
  geGet2DNodeLocation(&c, corners[2]);
  geGet2DCellCentroidFromCorners(point, cellId, corners, a, c);
}

void geGet2DCellCentroidFromCorners(Point3d* point, int cellId, const int corners[4], const Point3d& a,
                                    const Point3d& c) {
  // Looked up here as well because callers can come directly, without passing through
  // geGet2DCellCentroid.
  if (const Point3d* cached = geiTemp2DCellCentre(cellId)) {
    *point = *cached;
    return;
  }
  const gridrec& g = ge2DGrid();
  double z = 0.0;
  for (int k = 0; k < 4; ++k) z += g.nodes[corners[k] - 1]->z();
  *point = {(a.x + c.x) / 2.0, (a.y + c.y) / 2.0, z / 4.0};
  // In plan z is the mean of the four nodes' own z. An upright grid takes its elevation from the
  // edge offsets instead, so there the two corner locations decide.
  if (std::abs(g.iAxis) + std::abs(g.jAxis) != 3) point->z = (a.z + c.z) / 2.0;
}

void geGet3DGridCentre(Point3d* point) {
  const gridrec& g = ge3DGrid();
  // Half of the last edge is the middle only because the edges start at 0: edges 0, 10, 30 give
  // 15.
  auto half = [](const std::vector<double>& e) { return e.empty() ? 0.0 : e.back() / 2.0; };
  *point = {g.originX + half(g.edgesX), g.originY + half(g.edgesY), g.originZ + half(g.edgesZ)};
}

namespace {

// Under true layers: the number of cells of the column, from the bottom layer up, below the first
// whose range from bottom to top holds z; -1 when none does. True layers require the MODFLOW order.
int trueLayerPosition(int px, int py, double z) {
  const gridrec& g = ge3DGrid();
  const int nk = g.countZ;
  for (int k = nk, count = 0; k >= 1; --k, ++count) {
    double top = 0.0, bottom = 0.0;
    // Rows count down the y axis and layers count down z. With 5 cells along y, position 0 is i =
    // 5; px 0 is j = 1; and the bottom layer, k = nk, has count 0.
    if (geGetCellTopBottom(geGet3DCell(g.countY - py, px + 1, k), &top, &bottom) && bottom <= z && z <= top)
      return count;
  }
  return -1;
}

}  // namespace

void geLocate3DPoint(double x, double y, double z, int* px, int* py, int* pz) {
  const gridrec& g = ge3DGrid();
  const Point3d local = geWorldToGrid(g, x, y, z);
  *px = cellPosition(g.edgesX, local.x);
  *py = cellPosition(g.edgesY, local.y);
  // The true-layer search gets the world z, because tops and bottoms are compared without taking
  // off the origin. It needs a valid column, so a point outside the footprint gets -1 at once.
  if (!gdIsTrueLayerDisplay())
    *pz = cellPosition(g.edgesZ, local.z);
  else
    *pz = *px < 0 || *py < 0 ? -1 : trueLayerPosition(*px, *py, z);
}

gridcellrec* geFind3DCellAtXYZ(double x, double y, double z) {
  int p[3];
  geLocate3DPoint(x, y, z, &p[0], &p[1], &p[2]);
  if (p[0] < 0 || p[1] < 0 || p[2] < 0) return nullptr;
  return geGet3DCellAtPositions(p[0], p[0] + 1, p[1], p[1] + 1, p[2], p[2] + 1);
}

bool geFind3DColumnAtXY(double x, double y, double z, int* i, int* j, int* k) {
  int p[3];
  geLocate3DPoint(x, y, z, &p[0], &p[1], &p[2]);
  // Only x and y decide; a z above or below the grid still finds the column.
  if (p[0] < 0 || p[1] < 0) return false;
  geCellPositionsTo3DIJK(p[0], p[1], 0, i, j, k);
  return true;
}

void geFind3DCellIJKAtXYZ(double x, double y, double z, int* i, int* j, int* k) {
  int p[3];
  geLocate3DPoint(x, y, z, &p[0], &p[1], &p[2]);
  *i = *j = *k = 0;
  geCellPositionsTo3DIJK(p[0], p[1], p[2], i, j, k);
}

namespace {

// A world point in the 2D grid's frame: x and y turned back by its rotation, z from its origin.
std::array<double, 3> pointIn2DGridFrame(const gridrec& g, double x, double y, double z) {
  const Point3d local = geWorldToGrid(g, x, y, z);
  return {local.x, local.y, z - g.originZ};
}

}  // namespace

gridcellrec* geFind2DCellAtXYZ(double x, double y, double z) {
  const gridrec& g = ge2DGrid();
  const std::array<double, 3> values = pointIn2DGridFrame(g, x, y, z);
  int p[3] = {0, 0, 0};
  // Only the two axes the grid uses are tested. The third position stays 0, so a point's distance
  // from the grid's plane does not matter.
  for (int code : {g.iAxis, g.jAxis}) {
    const int axis = std::abs(code);
    p[axis - 1] = cellPosition(edgesOf(g, axis), values[axis - 1]);
    if (p[axis - 1] < 0) return nullptr;
  }
  return geGet2DCellAtPositions(p[0], p[0] + 1, p[1], p[1] + 1, p[2], p[2] + 1);
}

gridnoderec* geFind2DNodeAtXYZ(double x, double y, double z) {
  const gridrec& g = ge2DGrid();
  const std::array<double, 3> values = pointIn2DGridFrame(g, x, y, z);
  int positions[3] = {0, 0, 0};
  for (int code : {g.iAxis, g.jAxis}) {
    const int axis = std::abs(code);
    const std::vector<double>& edges = edgesOf(g, axis);
    const double value = values[axis - 1];
    int found = -1;
    // Finds the interval holding the value, then moves to its upper edge if that is strictly
    // nearer. Between edges 0 and 10, the value 6 gives node position 1 (4 < 6), while 5 gives 0.
    for (size_t p = 0; p + 1 < edges.size() && found < 0; ++p)
      if (edges[p] <= value && value <= edges[p + 1])
        found = static_cast<int>(p) + (edges[p + 1] - value < value - edges[p] ? 1 : 0);
    if (found < 0) return nullptr;
    positions[axis - 1] = found;
  }
  return geGet2DNodeAtPositions(positions[0], positions[1], positions[2]);
}

int geFind2DCellNearestCorners(int cellId, double x, double y, int ids[4]) {
  int corners[4];
  geGet2DCellNodeIds(cellId, corners);
  double distance[4];
  double nearest = 0.0;
  for (int c = 0; c < 4; ++c) {
    Point3d p;
    geGet2DNodeLocation(&p, corners[c]);
    distance[c] = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
    if (c == 0 || distance[c] < nearest) nearest = distance[c];
  }
  // The distances are squared and the tolerance scales with the smallest, so only rounding
  // differences count as ties. From the middle of a 10 by 10 cell all four corners are at 50 and
  // all four ids are returned; exactly on a corner the tolerance is 0. At least one id comes back
  // for finite coordinates, and ids needs room for four.
  const double tolerance = nearest * 0x1p-52;
  int count = 0;
  for (int c = 0; c < 4; ++c)
    if (distance[c] - nearest <= tolerance) ids[count++] = corners[c];
  return count;
}

bool geGet3DCellCornerLocations(uint32_t cellId, Point3d corners[8]) {
  // Id 0 and ids past the last cell are refused before the cast to int, and the corners are then
  // left untouched.
  if (cellId < 1 || cellId > static_cast<uint32_t>(geNum3DGridCells())) return false;
  int ids[8];
  geGet3DCellNodes(static_cast<int>(cellId), ids);
  for (int c = 0; c < 8; ++c) geGet3DNodeLocation(&corners[c], ids[c]);
  return true;
}
