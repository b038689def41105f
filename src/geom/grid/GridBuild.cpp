/*
 * Turns creation parameters into the global 2D or 3D grid in a fixed order: geometry, edge arrays,
 * index counts, node and cell storage, then the values of each node and cell. Both builds write
 * straight into the shared grid record, so a build that returns false may already have changed its
 * geometry. The unit-grid and from-edges entries put no edges of their own through the parameters:
 * they rely on edge arrays already in the record and run a build with keepEdges set. Ids are
 * 1-based throughout, while the arrays they index are 0-based.
 */
#include "geom/grid/GridBuild.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/geometry/TriList.h"
#include "data/GridNodes.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridContourBuffers.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"

namespace {

// Node or cell counts up to this are built without a progress display.
constexpr int kProgressThreshold = 10000;
constexpr unsigned char kCellVisible = 0x02;

// Pointers into one axis's fields of the creation parameters, so that the edge computation can
// write a length or count back to the caller's record. It must not outlive that record.
struct AxisRule {
  double* length;
  double* bias;
  double* base;
  double* limit;
  int* count;
  unsigned char useBase;
};

// Axis 1 is x and 2 is y; every other number is taken as z.
AxisRule ruleOf(gridcreaterec& p, int axis) {
  if (axis == 1) return {&p.lengthX, &p.biasX, &p.baseX, &p.limitX, &p.numCellsX, p.useBaseX};
  if (axis == 2) return {&p.lengthY, &p.biasY, &p.baseY, &p.limitY, &p.numCellsY, p.useBaseY};
  return {&p.lengthZ, &p.biasZ, &p.baseZ, &p.limitZ, &p.numCellsZ, p.useBaseZ};
}

std::vector<double>& edgesOf(gridrec& g, int axis) { return axis == 1 ? g.edgesX : axis == 2 ? g.edgesY : g.edgesZ; }

// A fixed count below 1 leaves the axis without edges, so the build refuses it.
void computeEdges(gridrec& g, gridcreaterec& p, int axis) {
  AxisRule r = ruleOf(p, axis);
  std::vector<double>& edges = edgesOf(g, axis);
  // With a base and a limit the cell count is a result, not an input. It is the number of edges
  // less one, so 6 edges store 5 in the parameters, and the build copies that into the grid
  // afterwards. The counts must therefore not be read before this has run.
  if (r.useBase) {
    *r.count = fdiBaseLimitEdges(r.length, r.base, r.bias, r.limit, edges) - 1;
  } else if (*r.count >= 1) {
    fdiBiasedEdges(*r.length, *r.bias, *r.count, edges);
  } else {
    edges.clear();
  }
}

// Copies placement and numbering into the grid and drops the arrows drawn for the old geometry.
// The matrix calls come after the rotation is stored, because the grid is all they are given to
// work from.
void takeGeometry(gridrec& g, const gridcreaterec& p) {
  soFreeTriList(g.vectorArrowTrilist);
  g.originX = p.originX, g.originY = p.originY, g.originZ = p.originZ;
  g.iAxis = p.iAxis, g.jAxis = p.jAxis, g.kAxis = p.kAxis;
  g.numbering = p.numbering;
  g.rotation = p.rotation;
  g.displayDirty = ~0u;
  geSetGridRotationMatrix(g);
  geSetGridInverseRotationMatrix(g);
}

// Called only at the end of a build, past every early return.
void markBuilt(gridrec& g) {
  g.boundaryListsCurrent = 0;
  g.geometryChanged = 1;
  g.dataBound = 1;
}

// A grid of more nodes than the program builds with (which would take gigabytes) counts as out of memory.
bool allocate(gridrec& g, long long nodes, long long cells, const char* routine, bool is2D) {
  try {
    // Throwing here sends an oversized grid down the same path as a real allocation failure: one
    // message, one reset, false to the caller. Only the cells are allocated here; the nodes follow
    // in the build itself.
    if (nodes > kMaxGridNodes) throw std::bad_alloc();
    g.cells.assign(static_cast<std::size_t>(cells));
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    fdiResetGrid(is2D);
    return false;
  }
}

// Applies the optional per-cell arrays, each indexed by id - 1. The second visibility array is
// applied after the first and so wins; with neither, the visible bit stays as it was. The caller
// must set the default material first, since this replaces it only when materials are given.
void applyCellOptions(gridrec& g, gridcellrec* cell, int id, const int* materials, const unsigned char* visibility,
                      const unsigned char* visibility2) {
  if (visibility) cell->gridFlags = visibility[id - 1] ? cell->gridFlags | kCellVisible : cell->gridFlags & ~kCellVisible;
  if (visibility2) cell->gridFlags = visibility2[id - 1] ? cell->gridFlags | kCellVisible : cell->gridFlags & ~kCellVisible;
  if (materials) {
    // Each cell's material is offered to the zone list, so the zones cover whatever ids the array
    // holds.
    cell->material = materials[id - 1];
    mlNewMaterialzone(g.materialZones, g.numMaterialZones, cell->material);
  }
}

// Progress after each plane: the reporter moves only when the next whole percent is passed.
struct PlaneProgress {
  EProgress& progress;
  int nextPercent = 1;
  void after(double fraction) {
    // At a fraction of 0.034 the percent is 3.4, so 0.03 is reported and the next report waits
    // until 4 is passed. A plane ending at 3.9 reports nothing, which keeps thin planes from
    // flooding the display.
    const double percent = fraction * 100.0;
    if (percent <= nextPercent) return;
    progress.Update(std::floor(percent) / 100.0);
    nextPercent = static_cast<int>(percent) + 1;
  }
};

}  // namespace

bool fdiBuild2DGrid(gridcreaterec& p, int materialId, const int* materials, const unsigned char* visibility,
                    const unsigned char* visibility2, bool keepEdges) {
  EWaitCursor busy;
  busy.Begin();
  gridrec& g = ge2DGrid();
  takeGeometry(g, p);
  g.lengthX = p.lengthX, g.lengthY = p.lengthY;
  // The signs of the axis codes give direction only; which edges and counts are needed depends on
  // the absolute value.
  const int a = std::abs(p.iAxis), b = std::abs(p.jAxis);
  // The z length is replaced only when z is one of the two axes in the grid's plane.
  if (a == 3 || b == 3) g.lengthZ = p.lengthZ;
  if (!keepEdges)
    for (int axis = 1; axis <= 3; ++axis)
      if (axis == a || axis == b) computeEdges(g, p, axis);
  // Counts the plane's axes that have edges. A grid in x and z needs edgesX and edgesZ, giving 2.
  // If both codes named the same axis the count could not pass 1, so that is refused too.
  const int used = (a == 1 || b == 1 ? !g.edgesX.empty() : 0) + (a == 2 || b == 2 ? !g.edgesY.empty() : 0) +
                   (a == 3 || b == 3 ? !g.edgesZ.empty() : 0);
  if (used < 2) return false;
  // Read only now because computing the edges may have changed the counts. The axis across the
  // plane gets 0.
  g.countX = a == 1 || b == 1 ? p.numCellsX : 0;
  g.countY = a == 2 || b == 2 ? p.numCellsY : 0;
  g.countZ = a == 3 || b == 3 ? p.numCellsZ : 0;
  g.CreateTreeItem();
  noInitGridNodeList(g.NodeOwner());
  int ni = 0, nj = 0, cellCount = 0, nodeCount = 0;
  geGet2DGridDimensions(&ni, &nj);
  geGet2DGridCounts(&cellCount, &nodeCount);
  // A grid of millions of cells takes a second or more: the window paints and answers meanwhile.
  EProgress progress;
  if (nodeCount > kProgressThreshold) progress.Begin("Building grid node structure", 0.01);
  if (!allocate(g, nodeCount, cellCount, "fdiBuild2DGrid", true)) return false;
  if (!noNewGridNodes(g.NodeOwner(), g.nodes, static_cast<std::size_t>(nodeCount))) return false;
  // The nodes stand at the grid's elevation (no z column) and take it as their value.
  std::fill(g.nodes.scalars.begin(), g.nodes.scalars.end(), static_cast<float>(g.elevation));
  progress.End();
  if (cellCount > kProgressThreshold) progress.Begin("Building grid cell structure", 0.01);
  mlNewMaterialzone(g.materialZones, g.numMaterialZones, -1);
  // Without a materials array every cell shares one id, so its zone is registered once here
  // instead of once per cell.
  if (!materials) mlNewMaterialzone(g.materialZones, g.numMaterialZones, materialId);
  PlaneProgress cellProgress{progress};
  for (int i = 1; i <= ni; ++i) {
    for (int j = 1; j <= nj; ++j) {
      const int id = geGet2DCellId(i, j, g.iAxis, g.jAxis);
      gridcellrec* cell = g.cells[id - 1];
      // The shared id goes in first; applyCellOptions then overrides it where a materials array
      // was given.
      cell->material = materialId;
      cell->gridFlags |= GRID_CELL_2D;
      applyCellOptions(g, cell, id, materials, visibility, visibility2);
    }
    if (cellCount > kProgressThreshold) cellProgress.after(static_cast<double>(i) / ni);
  }
  progress.End();
  // On a mesh-centred grid visibility must reach the nodes as well. A node is shown when at least
  // one cell around it is, so flags 0, 0, 1, 0 show it. The second array is handled later and
  // overrides: if it holds 0 for all four cells, the node ends hidden.
  if (g.gridType == kMeshCentred && (visibility || visibility2)) {
    for (gridnoderec* node : g.nodes) {
      int around[4];
      const int n = geGet2DNodeCellIds(node->id(), around, 0);
      for (const unsigned char* v : {visibility, visibility2}) {
        if (!v) continue;
        bool shown = false;
        for (int c = 0; c < n; ++c) shown = shown || v[around[c] - 1] != 0;
        node->flags = shown ? node->flags | GRID_NODE_SHOWN : node->flags & ~GRID_NODE_SHOWN;
      }
    }
  }
  markBuilt(g);
  // Needs the finished cell count; it does nothing unless the grid is cell-centred.
  gdInit2DGridContourBuffers(cellCount);
  return true;
}

bool fdiBuild3DGrid(gridcreaterec& p, int materialId, const int* materials, const unsigned char* visibility,
                    const unsigned char* visibility2, bool keepEdges) {
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  gridrec& g = ge3DGrid();
  takeGeometry(g, p);
  g.lengthX = p.lengthX, g.lengthY = p.lengthY, g.lengthZ = p.lengthZ;
  if (!keepEdges)
    for (int axis = 1; axis <= 3; ++axis) computeEdges(g, p, axis);
  // All three axes must have edges here, whether just computed or kept from the record.
  if (g.edgesX.empty() || g.edgesY.empty() || g.edgesZ.empty()) return false;
  g.countX = p.numCellsX, g.countY = p.numCellsY, g.countZ = p.numCellsZ;
  g.CreateTreeItem();
  noInitGridNodeList(g.NodeOwner());
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // The cast on the first factor makes the whole product 64-bit. Three axes of 2000 cells give
  // 8,000,000,000, which would overflow an int before the size check could refuse it.
  const long long cellTotal = static_cast<long long>(ni) * nj * nk;
  const long long nodeTotal = static_cast<long long>(ni + 1) * (nj + 1) * (nk + 1);
  if (nodeTotal > kProgressThreshold) progress.Begin("Building grid node structure", 0.01);
  if (!allocate(g, nodeTotal, cellTotal, "fdiBuild3DGrid", false)) return false;
  // Unlike the 2D build, which returns false at this point, a failure here leaves by exception, so
  // callers must handle both outcomes.
  if (!noNewGridNodes(g.NodeOwner(), g.nodes, static_cast<std::size_t>(nodeTotal), true)) throw GridMemoryError();
  // Node positions come straight from the edge arrays while the nodes are placed.
  const int gridType = g.gridType;
  // A temporary type for the placing loop only; the grid's own type was saved above and is put
  // back after the loop.
  g.gridType = kCellCentred;
  PlaneProgress nodeProgress{progress};
  long long made = 0;
  for (int k = 1; k <= nk + 1; ++k) {
    for (int i = 1; i <= ni + 1; ++i)
      for (int j = 1; j <= nj + 1; ++j) {
        const int id = geGet3DNodeIdInOrder(i, j, k, g.iAxis, g.jAxis);
        Point3d location;
        geGet3DNodeXYZ(&location, i, j, k);
        // A node's first value is its elevation. The z column is copied from the stored float
        // rather than from the double, so value and elevation start out exactly equal.
        g.nodes.scalars[id - 1] = static_cast<float>(location.z);
        g.nodes.z[id - 1] = g.nodes.scalars[id - 1];
        ++made;
      }
    if (nodeTotal > kProgressThreshold) nodeProgress.after(static_cast<double>(made) / nodeTotal);
  }
  // Must come before the cells are built and before anything else asks the grid for its type.
  g.gridType = gridType;
  progress.End();
  if (cellTotal > kProgressThreshold) progress.Begin("Building grid cell structure", 0.01);
  if (!materials) mlNewMaterialzone(g.materialZones, g.numMaterialZones, materialId);
  PlaneProgress cellProgress{progress};
  // The same counter now counts cells.
  made = 0;
  for (int k = 1; k <= nk; ++k) {
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        const int id = geGet3DCellId(i, j, k, g.iAxis, g.jAxis, g.kAxis);
        gridcellrec* cell = g.cells[id - 1];
        cell->material = materialId;
        // Clears the bit that the 2D build sets, leaving the other flags alone.
        cell->gridFlags &= static_cast<unsigned char>(~GRID_CELL_2D);
        applyCellOptions(g, cell, id, materials, visibility, visibility2);
        ++made;
      }
    if (cellTotal > kProgressThreshold) cellProgress.after(static_cast<double>(made) / cellTotal);
  }
  progress.End();
  markBuilt(g);
  gdMarkShellStale();
  gdMarkModelDisplaysDirty();
  return true;
}

// The parameters' cell counts must agree with the edge arrays already stored, because keepEdges
// skips the step that would derive one from the other.
bool fdiBuildGridFromEdges(gridcreaterec& p, int materialId, const int* materials, const unsigned char* visibility,
                           const unsigned char* visibility2, bool is2D) {
  return is2D ? fdiBuild2DGrid(p, materialId, materials, visibility, visibility2, true)
              : fdiBuild3DGrid(p, materialId, materials, visibility, visibility2, true);
}

// The counts come in index order but the parameters want them by x, y and z. With axis codes i =
// -2, j = 1, k = -3 and a request for 4 x 3 x 2, x gets 3 cells, y gets 4 and z gets 2, and edgesX
// becomes 0, 1, 2, 3. Origin and rotation are those of default-constructed parameters, so the
// grid's earlier placement is not kept.
bool fdiBuildUnit3DGrid(int ni, int nj, int nk) {
  gridrec& g = ge3DGrid();
  gridcreaterec p;
  const int counts[3] = {ni, nj, nk};
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  int* along[3] = {&p.numCellsX, &p.numCellsY, &p.numCellsZ};
  double* lengths[3] = {&p.lengthX, &p.lengthY, &p.lengthZ};
  for (int axis = 1; axis <= 3; ++axis) {
    int n = 0;
    for (int d = 0; d < 3; ++d)
      if (std::abs(codes[d]) == axis) n = counts[d];
    *along[axis - 1] = n;
    *lengths[axis - 1] = n;
    std::vector<double>& edges = edgesOf(g, axis);
    edges.resize(n + 1);
    for (int e = 0; e <= n; ++e) edges[e] = e;
  }
  p.iAxis = g.iAxis, p.jAxis = g.jAxis, p.kAxis = g.kAxis;
  p.numbering = g.numbering;
  // Falls back to material id 1 when there is no default material.
  const materialrec* material = mlGetDefaultMaterial();
  return fdiBuild3DGrid(p, material ? material->id : 1, nullptr, nullptr, nullptr, true);
}
