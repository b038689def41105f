/*
 * Turns the cells of the 3D grid into one triangle list per material zone, holding just the faces
 * that can be seen. A rebuild drops the old zones, clears the per-cell face marks, walks the cells
 * to add exposed faces, and finally gives each list its normals and centre. The face marks let a
 * pair of neighbours be tested once, so they must be cleared before each walk. Corner order, face
 * numbers and normals all follow one scheme: face 2d looks towards growing index d, face 2d + 1
 * towards falling index d. The 2D grid gets zones without lists.
 */
#include "geom/grid/GridZoneLists.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <set>
#include <array>
#include <unordered_map>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridNodeCells.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"

// While this is false gdiIsTopFace refuses every face, so no face goes to kTextureZone.
bool gdTopFaceSwitch = false;

namespace {

constexpr int kProgressCells = 10000;

// The observer lives inside the function so that it is constructed on first use, even when that
// comes from another module's static initialization.
std::function<void()>& zoneListsRebuiltObserver() {
  static std::function<void()> observer;
  return observer;
}
constexpr unsigned char kGridZoneListsCellVisible = 0x02;

// Node offsets (i, j, k) of the four corners of each face, winding around the outward direction
// when the i, j, k frame is right-handed in the world; a left-handed one (the default order)
// reverses them.
constexpr int kFaceCorners[6][4][3] = {
    {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, {{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}},
    {{1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 1}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
    {{0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}};

// One zone being filled: its list and the point each grid node already became.
struct ZoneBuild {
  // Not owned: the list belongs to the material zone and is freed with it.
  trilistrec* list = nullptr;
  // Faces of one zone share the point of a common node, while a node on the border of two zones
  // gets a point in each.
  std::unordered_map<int, int> pointOfNode;
};

// The node's vector, zero past the mapped vectors (no dataset or no values).
Point3d vectorAt(const std::vector<NodeVector>& vectors, int nodeId) {
  if (nodeId < 1 || static_cast<size_t>(nodeId) > vectors.size()) return {0.0, 0.0, 0.0};
  const EVector3f& v = vectors[nodeId - 1].vector;
  return {v.x, v.y, v.z};
}

void widen(trilistrec& list, const Point3d& p) {
  list.min = {std::fmin(list.min.x, p.x), std::fmin(list.min.y, p.y), std::fmin(list.min.z, p.z)};
  list.max = {std::fmax(list.max.x, p.x), std::fmax(list.max.y, p.y), std::fmax(list.max.z, p.z)};
}

void setCentre(materialzone& zone) {
  const trilistrec* l = zone.trilist;
  // A zone without points keeps the centre it had.
  if (!l || l->numPoints == 0) return;
  zone.centreX = (l->min.x + l->max.x) / 2.0;
  zone.centreY = (l->min.y + l->max.y) / 2.0;
  zone.centreZ = (l->min.z + l->max.z) / 2.0;
}

// The point index of a grid node in the zone's list, adding the point on first use.
int pointFor(ZoneBuild& zone, const gridrec& grid, int nodeId, bool scalars, const std::vector<NodeVector>* vectors) {
  // The index offered is the one the next point will get, so it is right only while numPoints
  // matches the length of points.
  const auto [it, added] = zone.pointOfNode.try_emplace(nodeId, zone.list->numPoints);
  if (!added) return it->second;  // an existing point has widened the extents already
  trilistrec& list = *zone.list;
  Point3d p;
  geGet3DNodeLocation(&p, nodeId);
  widen(list, p);
  const gridnoderec* node = grid.nodes[nodeId - 1];
  list.points.push_back(p);
  // The node ids, and the values and vectors when present, are appended together with the point,
  // so one index serves all these arrays.
  list.elementIds.push_back(nodeId);
  if (scalars) list.pointValues.push_back(node->scalar());
  if (vectors) list.pointVectors.push_back(vectorAt(*vectors, nodeId));
  return list.numPoints++;
}

void addFace(ZoneBuild& zone, const gridrec& grid, const gridcellrec* cell, int face, bool scalars,
             const std::vector<NodeVector>* vectors) {
  int ids[4], p[4];
  geGet3DCellFaceNodeIds(cell, face, ids);
  for (int c = 0; c < 4; ++c) p[c] = pointFor(zone, grid, ids[c], scalars, vectors);
  trilistrec& list = *zone.list;
  // The quad is split along the diagonal from p[0] to p[2], and both triangles keep its winding.
  for (const auto& corners : {std::array<int, 3>{p[0], p[1], p[2]}, std::array<int, 3>{p[2], p[3], p[0]}}) {
    trianglerec t;
    // The face number serves as the normal index, which fits the six shared normals in the order
    // of gdiInitFaceNormals.
    for (int c = 0; c < 3; ++c) t.corner[c] = corners[c], t.cornerNormal[c] = face;
    t.faceNormal = face;
    t.type = 1;  // the third-to-first edge is the face's diagonal
    // The key is the index the triangle is about to take, so this comes before the count is
    // raised.
    list.idMap.emplace(list.numTriangles, static_cast<int>(cell->id()));
    list.triangles.push_back(t);
    ++list.numTriangles;
  }
}

// Material plays no part: two visible active cells of different materials have no face between
// them. Where activity differs the face counts as exposed from both sides, so with inactive cells
// drawn it appears in both zones.
bool isExposed(gridrec& grid, const gridcellrec* cell, bool active, const gridcellrec* neighbour) {
  if (!neighbour || !(neighbour->gridFlags & kGridZoneListsCellVisible)) return true;
  return active != grid.IsCellActive(static_cast<int>(neighbour->id()));
}

// Walks every taking-part cell's faces and fills the zones; throws std::bad_alloc when out of memory.
void fillZones(gridrec& grid, std::unordered_map<int, ZoneBuild>& zones) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // The triangles on the outside of the full box: 10 by 10 by 5 cells have 400 outer faces, and 4
  // * (100 + 20 * 5) = 800 triangles.
  int capacity = 4 * (ni * nj + (ni + nj) * nk);
  const bool scalars = grid.scalarData.count() > 0;
  const std::vector<NodeVector> nodeVectors = geGridNodeVectors(false);
  // Null when the grid has no vector data, which keeps pointVectors empty in each list.
  const std::vector<NodeVector>* vectors = grid.vectorData.count() > 0 ? &nodeVectors : nullptr;
  const bool drawInactive = gd3DGridDisp.inactiveCell.IsOn() != 0;
  const int numCells = grid.NumCells();
  EProgress progress;
  if (numCells > kProgressCells) progress.Begin("Building display list for grid", 0.01);
  for (int position = 0; position < numCells; ++position) {
    gridcellrec* cell = grid.cells[position];
    if (!(cell->gridFlags & kGridZoneListsCellVisible)) continue;
    const bool active = grid.IsCellActive(static_cast<int>(cell->id()));
    if (!active && !drawInactive) continue;
    for (int f = 0; f < 6; ++f) {
      // Already settled from the other side: an earlier neighbour found this shared face hidden
      // and marked it.
      if (cell->flag & (1u << f)) continue;
      gridcellrec* neighbour = geGet3DCellNeighbor(cell, f);
      if (!isExposed(grid, cell, active, neighbour)) {
        // The neighbour cannot be null here, since isExposed returns true without one.
        gdiMarkOppositeFaceDone(f, neighbour);
        continue;
      }
      // The texture zone comes before the material, so a draped top face leaves its material's
      // list.
      const int zoneId = gdiIsTopFace(cell, f) ? kTextureZone : active ? cell->material : kInactiveZone;
      bool added = false;
      // The grid's zones must be empty when the walk starts: one already there would come back
      // with added false and leave build.list null.
      materialzone* zone = mlNewMaterialzone(grid.materialZones, grid.numMaterialZones, zoneId, &added);
      ZoneBuild& build = zones[zoneId];
      if (added) {
        zone->trilist = soInitTriList();
        if (!zone->trilist) throw std::bad_alloc();
        build.list = zone->trilist;
        build.list->triangles.reserve(capacity);
        // A closed surface of quads has about as many points as quads, half the triangles: 800
        // gives 400, and the next prime is 401.
        build.pointOfNode.reserve(gdiNextPrime(capacity / 2));
        if (zoneId == kTextureZone) mlGetMaterialById(kTextureZone);
      }
      // The next new zone reserves as much as the list used last has grown to.
      capacity = static_cast<int>(build.list->triangles.capacity());
      addFace(build, grid, cell, f, scalars, vectors);
    }
    if (numCells > kProgressCells) progress.Update(static_cast<double>(position + 1) / numCells);
  }
}

}  // namespace

// For codes (2, 1, -3) the order is an odd permutation and the product is negative; the two
// reversals cancel and the frame is right-handed. (2, 1, 3) has just the first and is left-handed.
bool geIsRightHandedOrder(const gridrec& grid) {
  const int a = std::abs(grid.iAxis), b = std::abs(grid.jAxis);
  const bool evenPermutation = (a % 3) + 1 == b;  // (1,2,3), (2,3,1), (3,1,2)
  const bool positiveProduct = grid.iAxis * grid.jAxis * grid.kAxis > 0;
  return evenPermutation == positiveProduct;
}

void geGet3DCellFaceNodeIds(const gridcellrec* cell, int face, int ids[4]) {
  const gridrec& g = ge3DGrid();
  const bool reversed = !geIsRightHandedOrder(g);
  const GridCellIndices at = cell->indices();
  for (int c = 0; c < 4; ++c) {
    // Reading the corners backwards turns the winding round and keeps the same four nodes.
    const int* d = kFaceCorners[face][reversed ? 3 - c : c];
    ids[c] = geGet3DNodeId(at.i + d[0], at.j + d[1], at.k + d[2]);
  }
}

bool gdiIsTopFace(const gridcellrec* cell, int face) {
  if (!gdTopFaceSwitch || !elIsGridCellActive(cell)) return false;
  const gridrec& g = ge3DGrid();
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  const GridCellIndices at = cell->indices();
  const int index[3] = {at.i, at.j, at.k};
  // Looks for the index that runs along z. With code -3 it grows downwards, so the top layer has
  // index 1 and its top is the odd face; with +3 the top layer is the last one and its top is the
  // even face.
  for (int d = 0; d < 3; ++d) {
    if (std::abs(codes[d]) != 3) continue;
    if (codes[d] == -3) return index[d] == 1 && face == 2 * d + 1;
    return index[d] == geAxisCellCount(g, 3) && face == 2 * d;
  }
  return false;
}

void gdiInitFaceNormals(Point3d normals[6]) {
  const gridrec& g = ge3DGrid();
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  for (int f = 0; f < 6; ++f) {
    const int code = codes[f / 2];
    // Even faces look along the growing index and a negative code flips that: for k with code -3,
    // face 5 gets +1 and points up.
    const double sign = ((f % 2 == 0) == (code > 0)) ? 1.0 : -1.0;
    double v[3] = {0.0, 0.0, 0.0};
    // Needs a code of 1 to 3 in size; zero would index before the array.
    v[std::abs(code) - 1] = sign;
    const double (*m)[4] = g.rotMatrix;
    normals[f] = {m[0][0] * v[0] + m[0][1] * v[1], m[1][0] * v[0] + m[1][1] * v[1], v[2]};
    if (g.rotation == 0.0) normals[f] = {v[0], v[1], v[2]};
  }
}

int gdiNextPrime(int n) {
  // Trial division up to half of n, starting over whenever n moves on: 8 fails at 2, 9 at 3, 10 at
  // 2, and 11 passes.
  if (n <= 2) return n;
  for (int divisor = 2; n / 2 + 1 > divisor;) {
    if (n % divisor == 0) {
      ++n;
      divisor = 2;
    } else {
      ++divisor;
    }
  }
  return n;
}

void gdiMarkFaceDone(gridcellrec* cell, int face) { cell->flag |= static_cast<unsigned char>(1u << face); }

// Opposite faces are numbered in pairs, 0 with 1, 2 with 3 and 4 with 5, so face 4 marks the
// neighbour's face 5. The neighbour must not be null.
void gdiMarkOppositeFaceDone(int face, gridcellrec* neighbour) {
  gdiMarkFaceDone(neighbour, face % 2 == 0 ? face + 1 : face - 1);
}

void gdiClearFaceDoneFlags(int numCells) {
  gridrec& g = ge3DGrid();
  for (int c = 0; c < numCells && c < static_cast<int>(g.cells.size()); ++c) g.cells[c]->flag = 0;
}

void gdiFreeGridZoneList(gridrec& grid) { mlFreeMaterialzoneList(grid.materialZones, grid.numMaterialZones); }

void gdSetZoneListsRebuiltObserver(std::function<void()> observer) {
  zoneListsRebuiltObserver() = std::move(observer);
}

bool gdBuildAllGridBoundaryTrilists() {
  EWaitCursor busy;
  busy.Begin();
  gridrec& g = ge3DGrid();
  if (!g.exists()) return false;
  // Set ahead of the build and left set when memory runs out, so a failed build also counts as
  // current.
  g.boundaryListsCurrent = 1;
  // Tested first because calling an empty std::function throws. The observer runs while the old
  // zones are still in place.
  if (zoneListsRebuiltObserver()) zoneListsRebuiltObserver()();
  gdMarkShellStale();
  gdiFreeGridZoneList(g);
  // Marks left from the previous build would make the walk skip faces that have since become
  // exposed.
  gdiClearFaceDoneFlags(g.NumCells());
  std::unordered_map<int, ZoneBuild> zones;
  try {
    fillZones(g, zones);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("gdBuildAllGridBoundaryTrilists");
    gdiFreeGridZoneList(g);
    return false;
  }
  // Outside the ortho views faces may slope (node elevations, true layers) and take normals of
  // their own; they are made whether or not lighting is on, as the lists outlive a lighting change.
  const bool ownNormals = gdIsTrueLayerDisplay() || !orGetOrthoMode();
  Point3d normals[6];
  gdiInitFaceNormals(normals);
  for (materialzone* zone = g.materialZones.get(); zone; zone = zone->next.get()) {
    trilistrec& list = *zone->trilist;
    // Each list was reserved for a whole grid surface, usually far more than one zone fills.
    list.triangles.shrink_to_fit();
    if (ownNormals) {
      list.normals = soComputeTriListNormals(list.triangles, list.points, list.numTriangles, list.numPoints,
                                             list.numNormals, true);
    } else {
      list.normals.assign(normals, normals + 6);
      list.numNormals = 6;
    }
    setCentre(*zone);
  }
  soFreeTriList(g.vectorArrowTrilist);
  return true;
}

void gdBuildAll2DGridZones() {
  gridrec& g = ge2DGrid();
  std::set<int> materials;
  bool anyInactive = false;
  // Neighbouring cells mostly share a material: the set is asked only where it changes.
  const int* last = nullptr;
  for (const gridcellrec* c : g.cells) {
    if (!last || c->material != *last) materials.insert(c->material);
    last = &c->material;
    anyInactive = anyInactive || !g.IsCellActive(static_cast<int>(c->id()));
  }
  // The set hands out the ids in ascending order, whatever the order of the cells.
  for (int id : materials) mlNewMaterialzone(g.materialZones, g.numMaterialZones, id);
  if (anyInactive) mlNewMaterialzone(g.materialZones, g.numMaterialZones, kInactiveZone);
  g.boundaryListsCurrent = 1;
}
