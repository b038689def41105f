/*
 * Cuts the boundary faces of the 3D grid or mesh down to the parts whose node values lie between
 * two bounds, as triangle surfaces. Grid and mesh faces are hashed into the same kind of directed
 * edge records in isoBuild; for each band the records then get the points where it begins and
 * ends, and each face strings its edges' points into a polygon. One hashing serves several caps,
 * since computing the crossings for a band overwrites the last ones. Node values, locations and
 * the merging box must be loaded first, and the face tables are freed last.
 */
#include "geom/iso/IsoCaps.h"

#include <algorithm>
#include <cfloat>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/NodeList.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoBuildState.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/iso/MeshIsoSurfaces.h"
#include "core/geometry/TriangleNormals.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// The lists of cells that bound the model: the inactive and texture zones are drawings of their own.
bool boundsModel(const materialzone* zone) {
  return zone->trilist && zone->id != kInactiveZone && zone->id != kTextureZone;
}

// The face entries start with all edges at -1, which is how buildCap recognises an entry that the
// hashing never filled.
bool initFaceTables(int numFaces, bool (*hashTable)(int), bool (*pool)(int), const char* tableRoutine) {
  try {
    isoBuild.faces.assign(static_cast<size_t>(numFaces), isofacerec{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory(tableRoutine);
    return false;
  }
  return hashTable(numFaces) && pool(numFaces);
}

bool initFaceBuckets(int n, int keyFactor, const char* routine) {
  // The factor is read again at each added edge, so it must not change while the table is in use:
  // the same edge would then land in another bucket.
  isoBuild.keyFactor = keyFactor;
  try {
    // At least one bucket is asked for, because the edge key is taken modulo the bucket count.
    isoBuild.faceBuckets.assign(static_cast<size_t>(gdiNextPrime(n < 1 ? 1 : n)), -1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}

// Four face-edge records for each of n + 1 faces.
bool initFacePool(int n, const char* routine) {
  isoBuild.facePoolUsed = 0;
  try {
    // isiFindOrAddEdge takes the next record without checking the pool's size, so the pool must
    // hold the worst case: quads that share no edge.
    isoBuild.facePool.assign(4 * (static_cast<size_t>(n) + 1), isofaceedgerec{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}

// Edges are matched in walking order: a -> b and b -> a are different records.
int addFaceEdge(int a, int b, int owner) {
  isobuildstate& s = isoBuild;
  // The key is built from a & b, which is the same in both directions, so a -> b and b -> a share
  // a bucket and only this test tells them apart.
  return isiFindOrAddEdge(s.faceBuckets, s.facePool, s.facePoolUsed, s.keyFactor, a, b, owner,
                          [a, b](const isofaceedgerec& e) { return e.a == a && e.b == b; });
}

// -1 below the band, +1 above it, 0 inside (bounds included).
int side(double value, double lower, double upper) { return value < lower ? -1 : value > upper ? 1 : 0; }

// The point at fraction t from a (0) to b (1). Points that coincide are merged through the point
// table, so the two records of an edge walked both ways still share their points.
int storeBandPoint(const isofaceedgerec& e, trilistrec* surface, double t) {
  isobuildstate& s = isoBuild;
  const Point3d& pa = s.positions[e.a - 1];
  const Point3d& pb = s.positions[e.b - 1];
  const Point3d p{(1 - t) * pa.x + t * pb.x, (1 - t) * pa.y + t * pb.y, (1 - t) * pa.z + t * pb.z};
  int found = 0;
  const int index = utHashStoreNode(*s.pointTable, surface->points, p, s.boxSize, s.boxMin, found);
  // Value and owner are appended for a new point only, which keeps both lists parallel to the
  // points; a merged point keeps those of the edge that made it first.
  if (index >= 0 && !found) {
    surface->pointValues.push_back((1 - t) * s.values[e.a - 1] + t * s.values[e.b - 1]);
    surface->elementIds.push_back(e.owner);
  }
  return index;
}

// Finds the stretch of a -> b inside the band. With the band 2 to 5 and values 1 at a and 7 at b,
// the sides are -1 and 1, so t1 = (2 - 1) / 6 = 1/6 and t2 = (5 - 1) / 6 = 2/3. An end inside the
// band keeps its own node: t1 stays 0 or t2 stays 1.
bool bandCross(isofaceedgerec& e, trilistrec* surface, double lower, double upper, const char* routine) {
  const double a = isoBuild.values[e.a - 1], b = isoBuild.values[e.b - 1];
  const int from = side(a, lower, upper), to = side(b, lower, upper);
  // The records outlive one cap, so what the previous band left here has to be replaced even when
  // this band misses the edge.
  e.point1 = e.point2 = -1;
  e.crossed = from * to != 1;  // both below or both above: not crossed
  if (!e.crossed) return true;
  // Evaluated only for an end outside the band whose other end is on a different side, so a and b
  // differ and the divisor is not zero.
  const auto at = [&](double bound) { return (bound - a) / (b - a); };
  double t1 = 0.0, t2 = 1.0;
  if (from == -1) t1 = at(lower);
  if (from == 1) t1 = at(upper);
  if (to == -1) t2 = at(lower);
  if (to == 1) t2 = at(upper);
  try {
    e.point1 = storeBandPoint(e, surface, t1);
    e.point2 = storeBandPoint(e, surface, t2);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return e.point1 >= 0 && e.point2 >= 0;
}

int computeFaceCrossings(trilistrec* surface, double lower, double upper, const char* routine,
                         bool (*cross)(isofaceedgerec&, double, double)) {
  isobuildstate& s = isoBuild;
  // Each cap needs a fresh table: the indices it returns refer to the points of one surface.
  s.pointTable = utHashTableInit(static_cast<int>(s.faceBuckets.size()) / 2);
  if (!s.pointTable) {
    utOutOfMemory(routine);
    return 1;
  }
  // The cross callbacks have no surface parameter and fetch it from capSurface, so it is set for
  // the duration of the loop and then put back.
  trilistrec* previous = s.capSurface;
  s.capSurface = surface;
  int result = 0;
  for (int head : s.faceBuckets)
    for (int r = head; r >= 0 && result == 0; r = s.facePool[r].next)
      if (!cross(s.facePool[r], lower, upper)) result = 1;
  s.capSurface = previous;
  surface->numPoints = static_cast<int>(surface->points.size());
  return result;
}

// Joins the in-band stretches of the face's edges, in walking order, into one polygon. For a quad
// with values 1, 3, 6, 4 and the band 2 to 5, the edges give points of values 2-3, 3-5, 5-4 and
// 4-2; with the repeated 3 and 4 dropped, six points remain. The sides from 5 to 5 and from 2 back
// to 2 are the band's limits across the face.
bool contourFace(int face, trilistrec* surface, bool withNormals, const char* routine) {
  const isobuildstate& s = isoBuild;
  std::vector<int> points, normals;
  try {
    const auto take = [&](int point, int normal) {
      // Neighbouring stretches meet at a node inside the band, and a stretch that merely touches a
      // bound has equal ends; both would repeat a point.
      if (!points.empty() && points.back() == point) return;
      points.push_back(point);
      // The zero just keeps the two lists equally long; buildCap makes a mesh cap's normals once
      // its triangles exist.
      normals.push_back(withNormals ? normal : 0);
    };
    for (int r : s.faces[face].edges) {
      if (r < 0) continue;
      const isofaceedgerec& e = s.facePool[r];
      if (!e.crossed) continue;
      // A cut point inside the edge takes the normal of the end on its side as it is, without
      // interpolation.
      take(e.point1, e.normalStart);
      take(e.point2, e.normalEnd);
    }
    // When the walk starts at a node inside the band, the last edge ends on that same node, so the
    // closing repeat is removed.
    if (points.size() > 2 && points.back() == points.front()) {
      points.pop_back();
      normals.pop_back();
    }
    isiWriteFan(surface, points, normals);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}

// Contours every face into the new surface and finishes it; null when the band touches no face.
trilistrec* buildCap(double lower, double upper, int (*crossings)(trilistrec*, double, double),
                     bool (*contour)(int, trilistrec*), bool gridNormals, const char* routine) {
  isobuildstate& s = isoBuild;
  trilistrec* surface = soInitTriList();
  if (!surface) return nullptr;
  // The crossings come before the contouring, which copies their point indices from the edge
  // records into the triangles.
  if (crossings(surface, lower, upper) != 0) {
    soFreeTriList(surface);
    return nullptr;
  }
  try {
    // The face records' normal indices refer to the boundary lists' normals.
    if (gridNormals) surface->normals = s.boundaryNormals;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    soFreeTriList(surface);
    return nullptr;
  }
  surface->numNormals = static_cast<int>(surface->normals.size());
  for (int f = 0; f < static_cast<int>(s.faces.size()); ++f) {
    // The grid's entries are counted before quads without an owner are passed over, so some at the
    // end may be empty.
    if (s.faces[f].edges[0] < 0) continue;
    if (!contour(f, surface)) {
      soFreeTriList(surface);
      return nullptr;
    }
  }
  // A band that misses the boundary ends here as well, so null does not by itself mean a failure.
  if (surface->numPoints == 0 || surface->numTriangles == 0) {
    soFreeTriList(surface);
    return nullptr;
  }
  if (!gridNormals) {
    surface->normals = soAveragePartNormals(surface->triangles, surface->points, surface->numTriangles,
                                            surface->numPoints, surface->numNormals);
  }
  soComputeTriListExtents(surface);
  isComputeTriangleNormals(surface);
  isBuildTrilistNeighbors(surface);
  return surface;
}

}  // namespace

bool isiInitCellFaceHashTable(int n) { return initFaceBuckets(n, 1023, "isiInitCellFaceHashTable"); }
bool isiInitFaceHashTable(int n) { return initFaceBuckets(n, 1, "isiInitFaceHashTable"); }
bool isiInitCellFaceAvailStack(int n) { return initFacePool(n, "isiInitCellFaceAvailStack"); }
bool isiInitFaceAvailStack(int n) { return initFacePool(n, "isiInitFaceAvailStack"); }

int isiAddCellFaceEdge(int a, int b, int owner, int normalStart, int normalEnd) {
  const int r = addFaceEdge(a, b, owner);
  // Set on a record found as well as on a new one: the normals are those of the latest call, while
  // the owner stays that of the first.
  isoBuild.facePool[r].normalStart = normalStart;
  isoBuild.facePool[r].normalEnd = normalEnd;
  return r;
}

int isiAddFaceEdge(int a, int b, int owner) { return addFaceEdge(a, b, owner); }

// Turns the boundary quads of the zone lists into face entries. When hidden cells are to count
// too, they are made visible for the time being, the lists are rebuilt around the whole grid, and
// flags and lists are restored at the end.
bool isiHashCellFaceEdges() {
  gridrec& g = ge3DGrid();
  // Without "visible region only" the caps close the band on the boundary of the whole grid.
  std::vector<unsigned char> visible;
  bool changed = false;
  if (!isIsoOptions.visibleRegionOnly) {
    for (gridcellrec* c : g.cells) {
      // The old bit of each cell is kept by position, so the cells must stay in the same order
      // until the flags are restored.
      visible.push_back(c->gridFlags & GRID_CELL_VISIBLE);
      changed = changed || !(c->gridFlags & GRID_CELL_VISIBLE);
      c->gridFlags |= GRID_CELL_VISIBLE;
    }
    if (changed) gdBuildAllGridBoundaryTrilists();
  }
  if (!g.boundaryListsCurrent) gdBuildAllGridBoundaryTrilists();
  // Counted over the same zones as the loop below, at two triangles per quad, so that the entries
  // and the edge pool cannot run out.
  int quads = 0;
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get())
    if (boundsModel(z)) quads += z->trilist->numTriangles / 2;
  bool made =
      quads > 0 && initFaceTables(quads, isiInitCellFaceHashTable, isiInitCellFaceAvailStack, "isiHashCellFaceEdges");
  int face = 0;
  for (const materialzone* z = g.materialZones.get(); made && z; z = z->next.get()) {
    if (!boundsModel(z)) continue;
    const trilistrec& list = *z->trilist;
    // Each zone's triangles index its own normals: the zones' normals follow one another here.
    const int normalBase = static_cast<int>(isoBuild.boundaryNormals.size());
    // Copied rather than referred to, since the lists may be rebuilt below while the caps still
    // need the normals.
    isoBuild.boundaryNormals.insert(isoBuild.boundaryNormals.end(), list.normals.begin(),
                                    list.normals.begin() + std::max(list.numNormals, 0));
    for (int t = 0; t + 1 < list.numTriangles; t += 2) {
      // The cell is looked up under the first triangle of the pair; a quad without a valid cell id
      // is left out.
      const auto owner = list.idMap.find(t);
      if (owner == list.idMap.end() || owner->second < 1) continue;
      // The quad's triangles are (A, B, C) and (C, D, A).
      const trianglerec& first = list.triangles[t];
      const trianglerec& second = list.triangles[t + 1];
      // The second triangle starts at C, so its corner 1 is D, the one corner the first triangle
      // lacks.
      const int corners[4] = {first.corner[0], first.corner[1], first.corner[2], second.corner[1]};
      const int normals[4] = {normalBase + first.cornerNormal[0], normalBase + first.cornerNormal[1],
                              normalBase + first.cornerNormal[2], normalBase + second.cornerNormal[1]};
      // The position moves on for accepted quads only, which keeps the filled entries together at
      // the front.
      isofacerec& entry = isoBuild.faces[face++];
      for (int k = 0; k < 4; ++k)
        entry.edges[k] = isiAddCellFaceEdge(list.elementIds[corners[k]], list.elementIds[corners[(k + 1) % 4]],
                                            owner->second, normals[k], normals[(k + 1) % 4]);
    }
  }
  // Done whether or not the tables were made, so a failed hashing does not leave hidden cells
  // visible.
  if (changed) {
    for (size_t n = 0; n < g.cells.size(); ++n)
      if (!visible[n]) g.cells[n]->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
    gdBuildAllGridBoundaryTrilists();
  }
  return made;
}

bool isiHashElementFaceEdges() {
  meshrec& mesh = me3DMesh();
  struct boundaryface {
    elementrec* element;
    int face;
  };
  std::vector<boundaryface> found;
  // Visible faces come from the bits of each element, bit f for face f; otherwise the mesh's own
  // boundary list supplies them.
  if (isIsoOptions.visibleRegionOnly) {
    for (elementrec* e = mesh.elements.head; e; e = e->next)
      for (int f = 0; f < elNumFaces(e); ++f)
        if (e->boundaryFaces & (1u << f)) found.push_back({e, f});
  } else {
    for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) found.push_back({f->element, f->face});
  }
  if (found.empty() || !initFaceTables(static_cast<int>(found.size()), isiInitFaceHashTable, isiInitFaceAvailStack,
                                       "isiHashElementFaceEdges"))
    return false;
  // The modulo closes the walk: a triangle with nodes 4, 9, 7 gives 4 -> 9, 9 -> 7 and 7 -> 4, and
  // its fourth edge stays -1, which contourFace skips.
  for (size_t n = 0; n < found.size(); ++n) {
    noderec* corner[4] = {};
    int count = 0;
    elGetFaceNodes(found[n].element, found[n].face, &corner[0], &corner[1], &corner[2], &corner[3], &count);
    for (int k = 0; k < count; ++k)
      isoBuild.faces[n].edges[k] = isiAddFaceEdge(corner[k]->id, corner[(k + 1) % count]->id, found[n].element->id);
  }
  return true;
}

// Works only while computeFaceCrossings runs, which is when capSurface names the surface to fill.
bool isiCellFaceEdgeCross(isofaceedgerec& edge, double lower, double upper) {
  return bandCross(edge, isoBuild.capSurface, lower, upper, "isiCellFaceEdgeCross");
}

bool isiFaceEdgeCross(isofaceedgerec& edge, double lower, double upper) {
  return bandCross(edge, isoBuild.capSurface, lower, upper, "isiFaceEdgeCross");
}

int isiComputeCellFaceEdgeCrossings(trilistrec* surface, double lower, double upper) {
  return computeFaceCrossings(surface, lower, upper, "isiComputeCellFaceEdgeCrossings", isiCellFaceEdgeCross);
}

int isiComputeFaceEdgeCrossings(trilistrec* surface, double lower, double upper) {
  return computeFaceCrossings(surface, lower, upper, "isiComputeFaceEdgeCrossings", isiFaceEdgeCross);
}

bool isiContourCellFace(int face, trilistrec* surface) {
  return contourFace(face, surface, true, "isiContourCellFace");
}

bool isiContourFace(int face, trilistrec* surface) { return contourFace(face, surface, false, "isiContourFace"); }

// Needs the node data and the tables of isiHashCellFaceEdges; it leaves the tables in place, so it
// can be called again for another band.
trilistrec* isiGridIsoCap(double lower, double upper) {
  return buildCap(lower, upper, isiComputeCellFaceEdgeCrossings, isiContourCellFace, true, "isiGridIsoCap");
}

trilistrec* isiIsoCap(double lower, double upper) {
  return buildCap(lower, upper, isiComputeFaceEdgeCrossings, isiContourFace, false, "isiIsoCap");
}

void isiFreeFaceTables() {
  isobuildstate& s = isoBuild;
  s.faceBuckets = {};
  s.facePool = {};
  s.facePoolUsed = 0;
  s.faces = {};
  // isiHashCellFaceEdges appends to these normals, so they must be emptied before the next
  // hashing.
  s.boundaryNormals = {};
}

// Hashes the faces once for all flagged caps and frees them afterwards. The node data must already
// be loaded and is left to the caller.
void isiRebuildCaps(bool (*hashFaces)(), trilistrec* (*cap)(double, double)) {
  const bool hashed = hashFaces();
  for (int k = 0; k < kMaxIsoCaps; ++k) {
    isocaprec& c = *isIsoState.caps[k];
    if (!c.rebuild) continue;
    // Cleared before anything can fail, so a cap that cannot be built is not tried again until it
    // is flagged anew.
    c.rebuild = 0;
    soFreeTriList(c.surface);
    // With both bounds unset there is no band to close. The first cap ignores its stored lower
    // bound and reaches down without limit.
    if (!hashed || !c.exists || (!isIsoValueSet(c.lower) && !isIsoValueSet(c.upper))) continue;
    // An unset upper bound lies above every value.
    c.surface = cap(k == 0 ? -DBL_MAX : c.lower, c.upper);
  }
  isiFreeFaceTables();
}

namespace {

// Makes the caps that have no surface yet, bounded by the iso-surfaces' values instead of the
// caps' own. The count is inclusive: 2 covers below value 0, value 0 to 1 and value 1 to 2. Slots
// of caps that already have a surface stay null, and the new surfaces are handed over in the array
// alone.
void createTempCaps(std::array<trilistrec*, 13>& caps, int count, bool (*hashFaces)(),
                    trilistrec* (*cap)(double, double)) {
  caps.fill(nullptr);
  if (count < 0) return;
  const isomodulestate& s = isIsoState;
  bool needed = false;
  // Checked first because hashing is costly and, for the grid, may rebuild the boundary lists
  // twice.
  for (int j = 0; j <= count && j < kMaxIsoCaps; ++j) needed = needed || !s.caps[j]->surface;
  if (!needed || !hashFaces()) {
    // Also reached when the hashing failed, to drop whatever tables it had made by then.
    isiFreeFaceTables();
    return;
  }
  for (int j = 0; j <= count && j < kMaxIsoCaps; ++j) {
    if (s.caps[j]->surface) continue;
    if (j == 0)
      caps[j] = cap(-DBL_MAX, s.surfaces[0]->value);
    else if (j == kMaxIsoCaps - 1)
      caps[j] = cap(s.surfaces[kMaxIsoSurfaces - 1]->value, DBL_MAX);
    else
      caps[j] = cap(s.surfaces[j - 1]->value, s.surfaces[j]->value);
  }
  isiFreeFaceTables();
}

}  // namespace

void isCreateTempGridIsocaps(std::array<trilistrec*, 13>& caps, int count) {
  // Cleared ahead of the early return, so the caller finds null slots even when there is no grid
  // or its data cannot be loaded.
  caps.fill(nullptr);
  if (geNum3DGridCells() == 0 || !isiLoadGridNodeData()) return;
  createTempCaps(caps, count, isiHashCellFaceEdges, isiGridIsoCap);
  isiFreeNodeData();
}

void isCreateTempMeshIsocaps(std::array<trilistrec*, 13>& caps, int count) {
  caps.fill(nullptr);
  meshrec& mesh = me3DMesh();
  if (!mesh.nodes.first || !isiLoadMeshNodeData(mesh)) return;
  // The crossings read the node values and locations, so these are freed only after the last cap
  // is made.
  createTempCaps(caps, count, isiHashElementFaceEdges, isiIsoCap);
  isiFreeNodeData();
}
