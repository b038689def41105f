#include "geom/scatter/kriging/KrigingExtents.h"

#include <algorithm>
#include <cmath>

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/tin/VertexList.h"

krKrigingGrid& krGetKrigingGrid() {
  static krKrigingGrid grid;
  return grid;
}

void krResetKrigingGrid() {
  krKrigingGrid& g = krGetKrigingGrid();
  g.nx = g.ny = 10;
  g.nz = 1;
  g.dx = g.dy = 0.0;
  g.dz = 1.0;
}

void krSetSingleLayerGrid() {
  krGetKrigingGrid().nz = 1;
  krGetKrigingGrid().dz = 1.0;
}

EKrigingData& krWorkingKrigingData() {
  static EKrigingData data;
  return data;
}

namespace {

// Cell size and first-cell centre of one axis.
void spaceAxis(double low, double high, int count, double& size, double* origin) {
  const double width = std::fabs(high - low);
  const double pad = width / count;
  size = (width + pad) / count;
  if (origin) *origin = low - pad / 2.0 + size / 2.0;
}

}  // namespace

void iniComputeKrigingGridSpacing(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax) {
  krKrigingGrid& g = krGetKrigingGrid();
  spaceAxis(xMin, xMax, g.nx, g.dx, nullptr);
  spaceAxis(yMin, yMax, g.ny, g.dy, nullptr);
  spaceAxis(zMin, zMax, g.nz, g.dz, nullptr);
  if (g.dz < 0.1) g.dz = 1.0;
}

void krComputeExtents(bool is2D, vertexlistrec& vertices) {
  krKrigingGrid& g = krGetKrigingGrid();
  const krigingrec& k = krGetKrigingOptions();
  g.pointIds.clear();
  g.pointIds.reserve(vertices.count);
  float low[3] = {1e15f, 1e15f, 1e15f}, high[3] = {-1e15f, -1e15f, -1e15f};
  for (vertexrec* v = vertices.head; v; v = v->next) {
    if (!(v->flags & VERTEX_ACTIVE)) continue;
    if (v->scalarValue >= k.minCutoff && v->scalarValue <= k.maxCutoff) g.pointIds.push_back(v->id);
    const float p[3] = {static_cast<float>(v->x), static_cast<float>(v->y), is2D ? 0.0f : static_cast<float>(v->z)};
    for (int a = 0; a < 3; ++a) {
      low[a] = std::min(low[a], p[a]);
      high[a] = std::max(high[a], p[a]);
    }
  }
  for (int a = 0; a < 3; ++a) {
    g.extents[2 * a] = low[a];
    g.extents[2 * a + 1] = high[a];
  }
  g.nz = is2D ? 1 : 10;
  double origin[3] = {0, 0, 0};
  spaceAxis(low[0], high[0], g.nx, g.dx, &origin[0]);
  spaceAxis(low[1], high[1], g.ny, g.dy, &origin[1]);
  spaceAxis(low[2], high[2], g.nz, g.dz, &origin[2]);
  if (g.dz < 0.1) g.dz = 1.0;
  g.x0 = origin[0], g.y0 = origin[1], g.z0 = origin[2];
  EKrigingData& working = krWorkingKrigingData();
  if (working.searchRadius == -1.0) {
    const double dx = high[0] - low[0], dy = high[1] - low[1], dz = high[2] - low[2];
    working.searchRadius = std::sqrt(dx * dx + dy * dy + dz * dz);
  }
}
