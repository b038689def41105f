#include "geom/grid/GridLocation.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

const std::vector<double>& edgesOf(const gridrec& grid, int axis) {
  return axis == 1 ? grid.edgesX : axis == 2 ? grid.edgesY : grid.edgesZ;
}

// The 0-based cell position along the axis holding the local value: the first whose upper edge is
// not below it; -1 outside the edges.
int cellPosition(const std::vector<double>& edges, double value) {
  if (edges.size() < 2 || value < edges.front() || value > edges.back()) return -1;
  const int n = static_cast<int>(edges.size()) - 1;
  for (int p = 0; p < n; ++p)
    if (edges[p + 1] >= value) return p;
  return n - 1;
}

// The index along a direction whose code is given, from a 0-based cell position.
int indexFromPosition(int code, int position, int count) { return code > 0 ? position + 1 : count - position; }

}  // namespace

double geNodeLocalOffset(const gridrec& grid, int axis, int i, int j, int k) {
  int index = 0, code = 0;
  if (std::abs(grid.iAxis) == axis) index = i, code = grid.iAxis;
  else if (std::abs(grid.jAxis) == axis) index = j, code = grid.jAxis;
  else if (std::abs(grid.kAxis) == axis) index = k, code = grid.kAxis;
  const std::vector<double>& edges = edgesOf(grid, axis);
  if (code == 0 || edges.empty()) return 0.0;
  const int n = geAxisCellCount(grid, axis);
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
  return geNodeLocalOffset(g, axis, i, j, 0);
}

}  // namespace

double geGet2DNodeLocalX(int i, int j) { return local2D(1, i, j); }
double geGet2DNodeLocalY(int i, int j) { return local2D(2, i, j); }
double geGet2DNodeLocalZ(int i, int j) { return local2D(3, i, j); }

Point3d geGridToWorld(const gridrec& grid, double x, double y, double z) {
  const double (*m)[4] = grid.rotMatrix;
  Point3d world{x, y, z};
  if (grid.rotation != 0.0) world = {m[0][0] * x + m[0][1] * y, m[1][0] * x + m[1][1] * y, z};
  world.x += grid.originX;
  world.y += grid.originY;
  if (grid.moduleKind != kGridModule2D) world.z += grid.originZ;
  return world;
}

Point3d geWorldToGrid(const gridrec& grid, double x, double y, double z) {
  x -= grid.originX;
  y -= grid.originY;
  z -= grid.originZ;
  if (grid.rotation == 0.0) return {x, y, z};
  const double (*m)[4] = grid.invRotMatrix;
  return {m[0][0] * x + m[0][1] * y, m[1][0] * x + m[1][1] * y, z};
}

void geGet3DNodeXYZ(Point3d* point, int i, int j, int k) {
  const gridrec& g = ge3DGrid();
  const double x = geGet3DNodeLocalX(i, j, k), y = geGet3DNodeLocalY(i, j, k);
  if (g.gridType == kCellCentred) {
    *point = geGridToWorld(g, x, y, geGet3DNodeLocalZ(i, j, k));
    return;
  }
  *point = geGridToWorld(g, x, y, 0.0);
  point->z = geGet3DNode(i, j, k)->z;
}

void geGet3DNodeLocation(Point3d* point, int nodeId) {
  int i = 0, j = 0, k = 0;
  geGet3DNodeIJK(nodeId, &i, &j, &k);
  geGet3DNodeXYZ(point, i, j, k);
}

void geGet2DNodeXYZ(Point3d* point, int i, int j) {
  const gridrec& g = ge2DGrid();
  const bool inPlan = std::abs(g.iAxis) + std::abs(g.jAxis) == 3;
  const double x = std::abs(g.iAxis) == 1 || std::abs(g.jAxis) == 1 ? geNodeLocalOffset(g, 1, i, j, 0) : 0.0;
  const double y = std::abs(g.iAxis) == 2 || std::abs(g.jAxis) == 2 ? geNodeLocalOffset(g, 2, i, j, 0) : 0.0;
  const double z = inPlan ? geGet2DNode(i, j)->z : 0.0;
  *point = geGridToWorld(g, x, y, z);
}

void geGet2DNodeLocation(Point3d* point, int nodeId) {
  const gridnoderec* node = ge2DGrid().nodes[nodeId - 1];
  geGet2DNodeXYZ(point, node->i, node->j);
}

void geGet3DCellBounds(int i, int j, int k, double* minX, double* maxX, double* minY, double* maxY, double* minZ,
                       double* maxZ) {
  Point3d a, b;
  geGet3DNodeXYZ(&a, i, j, k);
  geGet3DNodeXYZ(&b, i + 1, j + 1, k + 1);
  *minX = std::fmin(a.x, b.x), *maxX = std::fmax(a.x, b.x);
  *minY = std::fmin(a.y, b.y), *maxY = std::fmax(a.y, b.y);
  *minZ = std::fmin(a.z, b.z), *maxZ = std::fmax(a.z, b.z);
}

void geGet3DCellCentroid(Point3d* point, int cellId) {
  const gridcellrec* c = ge3DGrid().cells[cellId - 1];
  double x0, x1, y0, y1, z0, z1;
  geGet3DCellBounds(c->i, c->j, c->k, &x0, &x1, &y0, &y1, &z0, &z1);
  *point = {(x0 + x1) / 2.0, (y0 + y1) / 2.0, (z0 + z1) / 2.0};
}

void geGet2DCellCentroid(Point3d* point, int cellId) {
  const gridrec& g = ge2DGrid();
  int corners[4];
  geGet2DCellNodeIds(cellId, corners);
  Point3d a, c;
  geGet2DNodeLocation(&a, corners[0]);
  geGet2DNodeLocation(&c, corners[2]);
  double z = 0.0;
  for (int id : corners) z += g.nodes[id - 1]->z;
  *point = {(a.x + c.x) / 2.0, (a.y + c.y) / 2.0, z / 4.0};
  if (std::abs(g.iAxis) + std::abs(g.jAxis) != 3) point->z = (a.z + c.z) / 2.0;
}

void geGet3DGridCentre(Point3d* point) {
  const gridrec& g = ge3DGrid();
  auto half = [](const std::vector<double>& e) { return e.empty() ? 0.0 : e.back() / 2.0; };
  *point = {g.originX + half(g.edgesX), g.originY + half(g.edgesY), g.originZ + half(g.edgesZ)};
}

void geLocate3DPoint(double x, double y, double z, int* px, int* py, int* pz) {
  const gridrec& g = ge3DGrid();
  const Point3d local = geWorldToGrid(g, x, y, z);
  *px = cellPosition(g.edgesX, local.x);
  *py = cellPosition(g.edgesY, local.y);
  *pz = cellPosition(g.edgesZ, local.z);
}

gridcellrec* geFind3DCellAtXYZ(double x, double y, double z) {
  int p[3];
  geLocate3DPoint(x, y, z, &p[0], &p[1], &p[2]);
  if (p[0] < 0 || p[1] < 0 || p[2] < 0) return nullptr;
  const gridrec& g = ge3DGrid();
  int index[3] = {0, 0, 0};
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  for (int d = 0; d < 3; ++d) {
    const int axis = std::abs(codes[d]);
    index[d] = indexFromPosition(codes[d], p[axis - 1], geAxisCellCount(g, axis));
  }
  return geGet3DCell(index[0], index[1], index[2]);
}

gridcellrec* geFind2DCellAtXYZ(double x, double y, double z) {
  const gridrec& g = ge2DGrid();
  const Point3d local = geWorldToGrid(g, x, y, z);
  const double values[3] = {local.x, local.y, z - g.originZ};
  const int codes[2] = {g.iAxis, g.jAxis};
  int index[2] = {0, 0};
  for (int d = 0; d < 2; ++d) {
    const int axis = std::abs(codes[d]);
    const int p = cellPosition(edgesOf(g, axis), values[axis - 1]);
    if (p < 0) return nullptr;
    index[d] = indexFromPosition(codes[d], p, geAxisCellCount(g, axis));
  }
  return geGet2DCell(index[0], index[1]);
}
