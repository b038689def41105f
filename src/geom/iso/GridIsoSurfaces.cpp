/*
 * Builds the 3D grid's iso-surfaces from node values, followed by the caps.
 * isCreateGridIsoSurfaces loads values and positions into the shared isoBuild state, lists the
 * cells to contour, and then extracts each surface that is due. Extraction walks the cell layers
 * upwards, storing the crossed edges' points first and then joining them into triangles cell by
 * cell. Edge points are kept for two node layers only, which lets neighbouring cells share them
 * without a table for the whole grid. Node and cell ids start at 1, while the arrays they index
 * start at 0.
 */
#include "geom/iso/GridIsoSurfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/GridNodes.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoBuildState.h"
#include "geom/iso/IsoCaps.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/ElementRecords.h"

namespace {

// A missing neighbour is recognised by an id that is not positive, and an inactive node counts as
// missing too.
bool nodeUsable(int id) { return id > 0 && (ge3DGrid().nodes[id - 1]->flags & GRID_NODE_ACTIVE); }

double coordinate(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The slope at the node of the parabola through its minus and plus neighbours along one world axis;
// a missing side is the other mirrored through the node, which gives the one-sided slope.
double slopeAlong(int nodeId, int minus, int plus, int axis) {
  const isobuildstate& s = isoBuild;
  // Only differences of coordinates enter the formulas, so the slope keeps its sign even where the
  // ids run against the axis.
  const double c = coordinate(s.positions[nodeId - 1], axis), f = s.values[nodeId - 1];
  const bool hasMinus = nodeUsable(minus), hasPlus = nodeUsable(plus);
  if (!hasMinus && !hasPlus) return 0.0;
  double cm, fm, cp, fp;
  if (hasMinus) {
    cm = coordinate(s.positions[minus - 1], axis);
    fm = s.values[minus - 1];
  }
  if (hasPlus) {
    cp = coordinate(s.positions[plus - 1], axis);
    fp = s.values[plus - 1];
  }
  if (!hasPlus) return (f - fm) / (c - cm);
  if (!hasMinus) return (fp - f) / (cp - c);
  // Derivative of the parabola at the node, valid for uneven spacing. With values 0, 1 and 9 at 0,
  // 1 and 3 the terms are 0, 0.5 and 1.5, giving 2, the slope of x squared at 1.
  return fm * (c - cp) / ((cm - c) * (cm - cp)) + f * (2 * c - cm - cp) / ((c - cm) * (c - cp)) +
         fp * (c - cm) / ((cp - cm) * (cp - c));
}

bool gridHasBoundaryLists() {
  const gridrec& g = ge3DGrid();
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get())
    if (z->trilist) return true;
  return false;
}

}  // namespace

// Copies the grid's scalars and node positions into isoBuild and sets the value range and bounding
// box. It must run before any gradient or crossing is computed. False means that no zone has a
// boundary list or that memory ran out.
bool isiLoadGridNodeData() {
  gridrec& g = ge3DGrid();
  isobuildstate& s = isoBuild;
  if (!gridHasBoundaryLists()) return false;
  try {
    const size_t n = g.nodes.size();
    s.values.resize(n);
    s.positions.resize(n);
    for (size_t id = 1; id <= n; ++id) {
      const gridnoderec* node = g.nodes[id - 1];
      // The values are copies, which lets the extraction shift them without touching the grid's
      // own scalars.
      s.values[id - 1] = node->scalar();
      const GridIndices at = geGetNodeIndices(g, *node);
      geGet3DNodeXYZ(&s.positions[id - 1], at.i, at.j, at.k);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isCreateGridIsoSurfaces");
    s.values = {};
    s.positions = {};
    return false;
  }
  const auto [low, high] = std::minmax_element(s.values.begin(), s.values.end());
  // Dereferencing needs at least one node; isCreateGridIsoSurfaces has already returned for a grid
  // with a zero dimension.
  s.dataMin = *low;
  s.dataMax = *high;
  // The zone lists keep separate point arrays: their joint extents make the box.
  Point3d lo{kTriListEmptyMin, kTriListEmptyMin, kTriListEmptyMin},
      hi{kTriListEmptyMax, kTriListEmptyMax, kTriListEmptyMax};
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get()) {
    // A list that yields no extents is left out, or its empty limits would enter the box.
    if (!z->trilist || soComputeTriListExtents(z->trilist) == 0) continue;
    lo = {std::min(lo.x, z->trilist->min.x), std::min(lo.y, z->trilist->min.y), std::min(lo.z, z->trilist->min.z)};
    hi = {std::max(hi.x, z->trilist->max.x), std::max(hi.y, z->trilist->max.y), std::max(hi.z, z->trilist->max.z)};
  }
  s.boxMin = lo;
  s.boxSize = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
  return true;
}

// Prepares what the extraction needs: sizes, the two-layer edge slab, the offsets from a cell's
// first node to its corners and edges, and the list of cells to contour. A material of -1 takes
// all materials. On failure the edge tables are freed before returning.
bool isiHashGridCellEdges(int material) {
  isobuildstate& s = isoBuild;
  isogridedges& grid = s.grid;
  int n1 = 0, n2 = 0, n3 = 0;
  const int cells = geGet3DGridDimensions(&n1, &n2, &n3);
  grid.cellsPerLayer = n1 * n2;
  grid.tableSize = 4 * std::max({n1 * n2, n2 * n3, n1 * n3});
  // Each node owns three keys, one for each edge leaving it along i, j and k. A layer of 10 by 5
  // cells has 11 by 6 nodes and so 198 keys; the slab for two node layers holds 396.
  grid.layerKeys = 3 * (n1 + 1) * (n2 + 1);
  if (!isiInitCellEdgeHashTable(cells) || !isiInitCellEdgeAvailStack(2LL * grid.layerKeys)) {
    isiFreeEdgeTables();
    return false;
  }
  // Node ids are affine in (i, j, k): the corners of cell (1, 1, 1) give every cell's offsets.
  const int origin = geGet3DNodeId(1, 1, 1);
  int corners[8];
  geGet3DCellNodes(geGet3DCellId(1, 1, 1, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder), corners);
  for (int c = 0; c < 8; ++c) grid.cornerOffset[c] = corners[c] - origin;
  // Taking off the origin's own keys leaves an offset that holds for every cell once its first
  // node's keys are added, as slabKey does.
  for (int e = 0; e < 12; ++e)
    grid.edgeKey[e] =
        isiAddCellEdge(corners[kIsoHexahedron.edgeCorners[e][0]], corners[kIsoHexahedron.edgeCorners[e][1]]) -
        3 * (origin - 1);
  const gridrec& g = ge3DGrid();
  const bool visibleOnly = isIsoOptions.visibleRegionOnly != 0;
  try {
    // Ascending ids keep the cells of one layer together in the list, which the layer loop of
    // isiIsoSurfaceFromGrid relies on.
    for (int id = 1; id <= cells; ++id) {
      const gridcellrec* cell = g.cells[id - 1];
      if (!elIsGridCellActive(cell)) continue;
      if (visibleOnly && !(cell->gridFlags & GRID_CELL_VISIBLE)) continue;
      if (material != -1 && cell->material != material) continue;
      grid.cells.push_back(id);
      const GridCellIndices at = cell->indices();
      // Runs parallel to grid.cells: the same position gives a cell's id and its first node.
      grid.firstCorner.push_back(geGet3DNodeId(at.i, at.j, at.k));
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiHashGridCellEdges");
    isiFreeEdgeTables();
    return false;
  }
  return true;
}

// Empties the cell lists and reserves room for all n cells, so that filling them needs no further
// allocation.
bool isiInitCellEdgeHashTable(int n) {
  isogridedges& grid = isoBuild.grid;
  grid.cells.clear();
  grid.firstCorner.clear();
  grid.crossed.clear();
  try {
    grid.cells.reserve(static_cast<size_t>(n));
    grid.firstCorner.reserve(static_cast<size_t>(n));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiInitCellEdgeHashTable");
    return false;
  }
  return true;
}

// Sizes the slab and marks its entries with -1, meaning that no point has been made on that edge.
bool isiInitCellEdgeAvailStack(long long keys) {
  isoBuild.grid.slabLayer = 0;
  isogridedges& grid = isoBuild.grid;
  try {
    grid.point.assign(static_cast<size_t>(keys), -1);
    grid.normal.assign(static_cast<size_t>(keys), -1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiInitCellEdgeAvailStack");
    return false;
  }
  return true;
}

// Gives an edge the same key from whichever cell it is reached and in either direction: the lower
// node id picks the triple, the axis the place in it. If ids step by 1, 11 and 66 along i, j and
// k, nodes 13 and 24 differ by 11, so the axis is 1 and the key 3 * 12 + 1 = 37.
int isiAddCellEdge(int a, int b) {
  const int origin = geGet3DNodeId(1, 1, 1);
  const int step = std::abs(a - b);
  const int axis = step == geGet3DNodeId(2, 1, 1) - origin ? 0 : step == geGet3DNodeId(1, 2, 1) - origin ? 1 : 2;
  return 3 * (std::min(a, b) - 1) + axis;
}

Point3d isiEstimateGradientAtCellNode(int nodeId) {
  if (!nodeUsable(nodeId)) return {};
  int around[6];
  geGet3DNodeNeighbors(nodeId, around);
  // The neighbours come in pairs with the plus side first, so the odd entry is passed as the minus
  // side.
  const Point3d g{slopeAlong(nodeId, around[1], around[0], 0), slopeAlong(nodeId, around[3], around[2], 1),
                  slopeAlong(nodeId, around[5], around[4], 2)};
  const double length = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
  // A nearly flat field is returned unscaled, which avoids dividing by a length close to zero.
  return length > 1e-20 ? Point3d{g.x / length, g.y / length, g.z / length} : g;
}

// Fills the table that isiCellEdgeCross prefers to estimating on demand. The extra entry stays
// zero.
bool isiEstimateGradientsAtIsosurfaceCellNodes() {
  const int nodes = static_cast<int>(ge3DGrid().nodes.size());
  try {
    isoBuild.gradients.assign(static_cast<size_t>(nodes) + 1, Point3d{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiEstimateGradientsAtIsosurfaceCellNodes");
    return false;
  }
  for (int id = 1; id <= nodes; ++id) isoBuild.gradients[id - 1] = isiEstimateGradientAtCellNode(id);
  return true;
}

// Moves the two-layer window to a cell layer. Layer 3 uses node layers 3 and 4; going on to layer
// 4 copies the upper half down, so edges on the shared face keep their points. A jump, say from 3
// to 6 over layers without listed cells, shares nothing and marks all points as missing.
void isiMoveEdgeSlab(int layer) {
  isogridedges& grid = isoBuild.grid;
  const auto upper = grid.point.begin() + grid.layerKeys;
  if (layer == grid.slabLayer + 1) {
    // The upper node layer of the last cell layer is the lower one of this.
    std::copy(upper, grid.point.end(), grid.point.begin());
    std::copy(grid.normal.begin() + grid.layerKeys, grid.normal.end(), grid.normal.begin());
    // The upper normals may stay stale, because a normal is read only where its point is set.
    std::fill(upper, grid.point.end(), -1);
  } else if (layer != grid.slabLayer) {
    std::fill(grid.point.begin(), grid.point.end(), -1);
  }
  grid.slabLayer = layer;
}

// Makes the surface point on one edge. The key is already a slab index, and isiStoreCrossing is
// handed the slab's entries for it, where isiContourCell later looks. A false result ends the
// extraction.
bool isiCellEdgeCross(int key, int a, int b, int owner, trilistrec* surface, double iso) {
  const isobuildstate& s = isoBuild;
  isogridedges& grid = isoBuild.grid;
  // Only the ends of crossed edges need a gradient: estimated there unless a build made them all.
  const bool made = !s.gradients.empty();
  const Point3d ga = made ? s.gradients[a - 1] : isiEstimateGradientAtCellNode(a);
  const Point3d gb = made ? s.gradients[b - 1] : isiEstimateGradientAtCellNode(b);
  return isiStoreCrossing(a, b, ga, gb, owner, surface, iso, false, grid.point[key], grid.normal[key]);
}

namespace {

// The slab index of local edge e of the cell whose corner 0 is `first`.
int slabKey(const isogridedges& grid, int first, int e) {
  // Subtracting the layers below turns a grid-wide key into a slab index. With 198 keys a layer,
  // slab layer 4 and first node 199, 3 * 198 and 198 * 3 cancel and edgeKey alone remains.
  return 3 * (first - 1) + grid.edgeKey[e] - grid.layerKeys * (grid.slabLayer - 1);
}

}  // namespace

// Handles the listed cells from position from up to but not including to, which must all lie in
// the slab's current layer. Returns 0 on success and 1 on failure, the reverse of the bool
// functions around it.
int isiComputeCellEdgeCrossings(trilistrec* surface, double iso, size_t from, size_t to) {
  isobuildstate& s = isoBuild;
  isogridedges& grid = s.grid;
  grid.crossed.clear();
  try {
    for (size_t at = from; at < to; ++at) {
      const int first = grid.firstCorner[at];
      // One bit per corner, so 0xFF means that all eight corners lie on the same side.
      int below = 0, above = 0;
      for (int c = 0; c < 8; ++c) {
        const double v = s.values[first - 1 + grid.cornerOffset[c]];
        below |= (v < iso) << c;
        above |= (v > iso) << c;
      }
      // A cell wholly on one side writes nothing; its edges are crossed by no other cell either.
      if (below == 0xFF || above == 0xFF) continue;
      // Stores the position in grid.cells, not the cell id; isiContourCell expects that position.
      grid.crossed.push_back(static_cast<int>(at));
      for (int e = 0; e < 12; ++e) {
        const int c0 = kIsoHexahedron.edgeCorners[e][0], c1 = kIsoHexahedron.edgeCorners[e][1];
        // Skips an edge whose ends are both below or both above. With ends 3 and 7 and a value of
        // 5, each mask has only one of the two bits, so the edge goes on. An end equal to the
        // value has neither bit and also goes on.
        if ((below >> c0 & below >> c1 & 1) || (above >> c0 & above >> c1 & 1)) continue;
        const int key = slabKey(grid, first, e);
        // An edge already met through another cell keeps its point, so neighbouring triangles
        // share it.
        if (grid.point[key] >= 0) continue;
        if (!isiCellEdgeCross(key, first + grid.cornerOffset[c0], first + grid.cornerOffset[c1], grid.cells[at],
                              surface, iso))
          return 1;
      }
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiComputeCellEdgeCrossings");
    return 1;
  }
  // The record keeps its counts beside the vectors, so they are brought up to date after each
  // layer.
  surface->numPoints = static_cast<int>(surface->points.size());
  surface->numNormals = static_cast<int>(surface->normals.size());
  return 0;
}

// Gathers the points of the cell's twelve edges, -1 where there is none, and has them joined into
// triangles. It must run while the slab still stands at the cell's layer.
bool isiContourCell(int at, trilistrec* surface) {
  const isogridedges& grid = isoBuild.grid;
  int points[12], normals[12];
  const int first = grid.firstCorner[at];
  for (int e = 0; e < 12; ++e) {
    const int key = slabKey(grid, first, e);
    points[e] = grid.point[key];
    normals[e] = points[e] >= 0 ? grid.normal[key] : -1;
  }
  if (isiContourCrossings(points, normals, kIsoHexahedron, surface)) return true;
  utOutOfMemory("isiContourCell");
  return false;
}

// Extracts one surface and returns null on failure, with the partly built list freed.
// isiLoadGridNodeData and isiHashGridCellEdges must have succeeded first.
trilistrec* isiIsoSurfaceFromGrid(double iso) {
  if (!gridHasBoundaryLists()) return nullptr;
  isobuildstate& s = isoBuild;
  isogridedges& grid = s.grid;
  trilistrec* surface = isiInitIsoSurfaceTrilist();
  if (!surface) return nullptr;
  const auto fail = [&surface]() -> trilistrec* {
    soFreeTriList(surface);
    return nullptr;
  };
  if (!isiInitCrossingTables(grid.tableSize, "isiComputeCellEdgeCrossings")) return fail();
  const double tolerance = isiTieTolerance();
  // This alters the build's copy in place, so later surfaces of the same build start from the
  // shifted values.
  for (double& v : s.values) isiNudgeNodeValue(v, iso, tolerance);
  // One cell layer at a time: its crossings, then its cells' triangles.
  grid.slabLayer = 0;
  for (size_t from = 0, to = 0; from < grid.cells.size(); from = to) {
    // With 50 cells a layer, cell 50 gives layer 1 and cell 51 layer 2.
    const int layer = (grid.cells[from] - 1) / grid.cellsPerLayer + 1;
    while (to < grid.cells.size() && (grid.cells[to] - 1) / grid.cellsPerLayer + 1 == layer) ++to;
    isiMoveEdgeSlab(layer);
    // Every crossing of the layer is made before its triangles, and the triangles before the slab
    // moves on.
    if (isiComputeCellEdgeCrossings(surface, iso, from, to) != 0) return fail();
    for (int at : grid.crossed)
      if (!isiContourCell(at, surface)) return fail();
  }
  return isiFinishIsoSurface(surface, "isiIsoSurfaceFromGrid");
}

namespace {

bool extractingFromGrid = false;

// Holds the flag for a block and clears it on every way out. It cannot be copied, since a copy's
// end would clear the flag early. Scopes must not be nested either, because the inner one resets
// the flag to false.
struct ExtractionScope {
  ExtractionScope() { extractingFromGrid = true; }
  ~ExtractionScope() { extractingFromGrid = false; }
  ExtractionScope(const ExtractionScope&) = delete;
  ExtractionScope& operator=(const ExtractionScope&) = delete;
};

}  // namespace

void isiGridZoneListsRebuilt() {
  // Zone lists rebuilt while the caps are being made must not mark the surfaces as due again.
  if (!extractingFromGrid) isiFlagIsoSurfacesForRebuild();
}

void isCreateGridIsoSurfaces() {
  isomodulestate& state = isIsoState;
  int n1 = 0, n2 = 0, n3 = 0;
  geGet3DGridDimensions(&n1, &n2, &n3);
  if (n1 == 0 || n2 == 0 || n3 == 0 || !state.allocated || !gridHasBoundaryLists()) return;
  // Returning before the loop leaves the rebuild flags set, so the surfaces are still due at the
  // next call.
  if (!isiAnyIsoSurfaceDue() || orGetOrthoMode() || !gd3DGridDisp.isosurfaces.IsOn()) return;
  if (!isiLoadGridNodeData()) return;
  // The gradients are estimated at the crossed edges' ends only, as the crossings need them.
  if (!isiHashGridCellEdges(-1)) {
    // isiHashGridCellEdges has already freed the edge tables, which leaves only the node data.
    isiFreeNodeData();
    return;
  }
  for (auto& r : state.surfaces) {
    if (!r->rebuild) continue;
    // Cleared before the extraction, so a surface that fails is not tried again until it is
    // flagged anew.
    r->rebuild = 0;
    soFreeTriList(r->surface);
    if (isIsoValueSet(r->value)) r->surface = isiIsoSurfaceFromGrid(r->value);
  }
  // The surfaces are done with the cell edge tables; the node data stays until the caps are made.
  isiFreeEdgeTables();
  if (isiAnyIsoCapDue()) {
    const ExtractionScope extracting;
    isiRebuildCaps(isiHashCellFaceEdges, isiGridIsoCap);
  }
  isiFreeNodeData();
  gd3DGridDisp.isosurfaces.SetDirty(1);
  state.source = kIsoFromGrid;
}
