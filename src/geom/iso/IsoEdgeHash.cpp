/*
 * Turns node values into iso-surface triangles by crossing the edges of tetrahedra, pyramids,
 * wedges and hexahedra with an iso value. All steps share isoBuild: buckets and pool are sized
 * first, edges are added, crossings are computed over the pool, and only then can elements be
 * contoured, because contouring reads the point and normal numbers that the crossing step leaves
 * in the edge records. Each element's crossings are joined into closed polygons by walking from
 * face to face, and each polygon becomes a fan of triangles. A surface without points or triangles
 * is freed and reported as null.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "base/Messages.h"
#include "base/geom/Vectors.h"
#include "core/geometry/TriList.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/iso/IsoBuildState.h"
#include "core/geometry/TriangleNormals.h"

// Shared by every step of a build and overwritten by the init functions, so two builds must not
// overlap.
isobuildstate isoBuild;

// Hexahedra: corners 0-3 the first node layer (i, j), (i+1, j), (i+1, j+1), (i, j+1), 4-7 the second.
const isoshape kIsoHexahedron = {
    12,
    {{0, 3}, {0, 1}, {1, 2}, {2, 3}, {4, 7}, {6, 7}, {5, 6}, {4, 5}, {1, 5}, {0, 4}, {2, 6}, {3, 7}},
    {{0, 5}, {0, 2}, {0, 3}, {0, 4}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {2, 3}, {2, 5}, {3, 4}, {4, 5}},
    6,
    {4, 4, 4, 4, 4, 4},
    {{0, 1, 2, 3}, {4, 5, 6, 7}, {1, 9, 7, 8}, {2, 8, 6, 10}, {3, 10, 5, 11}, {0, 11, 4, 9}},
};

// The tables must agree with each other, since isiContourCrossings goes back and forth between
// them. Here edge 0 joins corners 1 and 2 and lies on faces 0 and 3, so 0 has to appear in the
// edge lists of faces 0 and 3.
const isoshape kIsoTetrahedron = {
    6,
    {{1, 2}, {2, 3}, {3, 1}, {2, 0}, {0, 3}, {0, 1}},
    {{0, 3}, {0, 1}, {0, 2}, {1, 3}, {1, 2}, {2, 3}},
    4,
    {3, 3, 3, 3},
    {{2, 1, 0}, {4, 3, 1}, {4, 2, 5}, {0, 3, 5}},
};

// Base 0-1-2-3, apex 4.
const isoshape kIsoPyramid = {
    8,
    {{0, 3}, {2, 3}, {1, 2}, {0, 1}, {1, 4}, {0, 4}, {2, 4}, {3, 4}},
    {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {1, 2}, {1, 4}, {2, 3}, {3, 4}},
    5,
    {4, 3, 3, 3, 3},
    {{3, 2, 1, 0}, {3, 5, 4}, {2, 4, 6}, {1, 6, 7}, {0, 7, 5}},
};

// Triangles 0-1-2 and 3-4-5.
const isoshape kIsoWedge = {
    9,
    {{0, 2}, {2, 1}, {1, 0}, {3, 4}, {4, 5}, {5, 3}, {1, 4}, {2, 5}, {0, 3}},
    {{0, 4}, {0, 3}, {0, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}, {2, 4}},
    5,
    {3, 3, 4, 4, 4},
    {{0, 2, 1}, {3, 5, 4}, {6, 2, 8, 3}, {7, 1, 6, 4}, {8, 0, 7, 5}},
};

// Any other node count gives null, so the result needs a test before use.
const isoshape* isiShapeOfNodeCount(int numNodes) {
  switch (numNodes) {
    case 4:
      return &kIsoTetrahedron;
    case 5:
      return &kIsoPyramid;
    case 6:
      return &kIsoWedge;
    case 8:
      return &kIsoHexahedron;
    default:
      return nullptr;
  }
}

// The four shapes have different edge counts, so the count alone tells them apart; other counts
// give null.
const isoshape* isiShapeOfEdgeCount(int numEdges) {
  switch (numEdges) {
    case 6:
      return &kIsoTetrahedron;
    case 8:
      return &kIsoPyramid;
    case 9:
      return &kIsoWedge;
    case 12:
      return &kIsoHexahedron;
    default:
      return nullptr;
  }
}

// Any earlier table is discarded. Pool indices start at 0, so -1 cannot be mistaken for a record,
// and a request below 1 is raised to 1.
bool isiInitEdgeBuckets(int n, const char* routine) {
  try {
    isoBuild.buckets.assign(static_cast<size_t>(gdiNextPrime(n < 1 ? 1 : n)), -1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}

bool isiInitEdgeHashTable(int n) {
  isoBuild.keyFactor = 1;
  return isiInitEdgeBuckets(n, "isiInitEdgeHashTable");
}

// The used count drops to 0 before allocating, so after a failure isiComputeCrossings finds no
// stale records to walk.
bool isiInitEdgePool(long long records, const char* routine) {
  isoBuild.poolUsed = 0;
  try {
    isoBuild.pool.assign(static_cast<size_t>(records), isoedgerec{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}

// Twelve is the edge count of the largest shape, the hexahedron, so the pool suffices even if no
// edge is shared. The long long factor matters: 200 million elements need 2.4 billion records,
// more than a 32-bit int holds.
bool isiInitEdgeAvailStack(int numElements) { return isiInitEdgePool(12LL * numElements, "isiInitEdgeAvailStack"); }

namespace {

int addEdge(int a, int b, int owner) {
  isobuildstate& s = isoBuild;
  // Either order names the same edge.
  return isiFindOrAddEdge(s.buckets, s.pool, s.poolUsed, s.keyFactor, a, b, owner,
                          [a, b](const isoedgerec& e) { return (e.a == a && e.b == b) || (e.a == b && e.b == a); });
}

Point3d lerp(const Point3d& p, const Point3d& q, double t) {
  return {(1 - t) * p.x + t * q.x, (1 - t) * p.y + t * q.y, (1 - t) * p.z + t * q.z};
}

}  // namespace

// Pushes a value that is too close to the iso value away from it, on the side where it already
// lies; an exact tie goes up. With iso 5 and tolerance 0.001, 4.9995 becomes 4.9985 and 5 becomes
// 5.001. The caller's value itself changes.
void isiNudgeNodeValue(double& value, double iso, double tolerance) {
  if (std::fabs(value - iso) < tolerance) value = value < iso ? value - tolerance : value + tolerance;
}

// One millionth of the data range: data from 0 to 200 gives 0.0002. Constant data gives 0, and
// then nothing is nudged.
double isiTieTolerance() { return (isoBuild.dataMax - isoBuild.dataMin) * 1e-6; }

// Interpolates position and gradient with the same fraction t along the edge: end values 2 and 6
// with iso 3 give t = 0.25. Node numbers start at 1, hence the - 1. Returns false when either hash
// store gives a negative index.
bool isiStoreCrossing(int endA, int endB, const Point3d& gradientA, const Point3d& gradientB, int owner,
                      trilistrec* surface, double iso, bool normalise, int& point, int& normal) {
  isobuildstate& s = isoBuild;
  const double a = s.values[endA - 1], b = s.values[endB - 1];
  double t = 0.0;
  // Testing for equality first also avoids 0 / 0 when both ends equal the iso value.
  if (a == iso)
    t = 0.0;
  else if (b == iso)
    t = 1.0;
  else
    t = (iso - a) / (b - a);
  int found = 0;
  const Point3d p = lerp(s.positions[endA - 1], s.positions[endB - 1], t);
  point = utHashStoreNode(*s.pointTable, surface->points, p, s.boxSize, s.boxMin, found);
  if (point < 0) return false;
  // Only a new point adds a value and an element id, so both arrays stay parallel to the points. A
  // shared point keeps the owner that stored it first.
  if (!found) {
    surface->pointValues.push_back(iso);
    surface->elementIds.push_back(owner);
  }
  Point3d n = lerp(gradientA, gradientB, t);
  if (normalise) gmNormalizeVector(n, n);
  normal = utHashStoreNormal(*s.normalTable, surface->normals, n, found);
  return normal >= 0;
}

bool isiStoreEdgeCrossing(isoedgerec& e, trilistrec* surface, double iso, bool normalise) {
  const isobuildstate& s = isoBuild;
  return isiStoreCrossing(e.a, e.b, s.gradients[e.a - 1], s.gradients[e.b - 1], e.owner, surface, iso, normalise,
                          e.point, e.normal);
}

bool isiInitCrossingTables(int size, const char* routine) {
  isobuildstate& s = isoBuild;
  s.pointTable = utHashTableInit(size);
  s.normalTable = utHashTableInit(size);
  if (s.pointTable && s.normalTable) return true;
  utOutOfMemory(routine);
  return false;
}

int isiAddEdge(int a, int b, int owner) { return addEdge(a, b, owner); }

// Node values and positions stay until isiFreeNodeData is called.
void isiFreeEdgeTables() {
  isobuildstate& s = isoBuild;
  s.buckets = {};
  s.pool = {};
  s.poolUsed = 0;
  s.table = {};
  s.grid = {};
  s.gradients = {};
}

void isiFreeNodeData() {
  isoBuild.values = {};
  isoBuild.positions = {};
}

// Returns 0 on success and 1 on failure, the reverse of the bool functions around it.
int isiComputeCrossings(trilistrec* surface, double iso, IsoEdgeCross cross, const char* routine) {
  isobuildstate& s = isoBuild;
  if (!isiInitCrossingTables(static_cast<int>(s.buckets.size()) / 2, routine)) return 1;
  const double tolerance = isiTieTolerance();
  try {
    // Every hashed edge lies in the pool's used part: walking it in order spares the chains' jumps.
    for (int r = 0; r < s.poolUsed; ++r) {
      isoedgerec& e = s.pool[r];
      double& a = s.values[e.a - 1];
      double& b = s.values[e.b - 1];
      // Node values are changed in place, so a node is moved by the first edge that reaches it and
      // every later edge sees the same value. Otherwise neighbouring edges could disagree about
      // the node's side.
      isiNudgeNodeValue(a, iso, tolerance);
      isiNudgeNodeValue(b, iso, tolerance);
      e.point = e.normal = -1;
      // An end exactly on the iso value counts as crossed. That can remain when the tolerance is
      // 0, and isiStoreCrossing then puts the point at that end.
      e.crossed = !((a < iso && b < iso) || (a > iso && b > iso));
      if (e.crossed && !cross(e, surface, iso)) return 1;
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return 1;
  }
  surface->numPoints = static_cast<int>(surface->points.size());
  surface->numNormals = static_cast<int>(surface->normals.size());
  return 0;
}

trilistrec* isiInitIsoSurfaceTrilist() {
  trilistrec* surface = soInitTriList();
  if (!surface) return nullptr;
  // This is only a starting capacity; the triangle list can still grow beyond it. Without edge
  // buckets the grid table's size is used.
  const size_t size = isoBuild.buckets.empty() ? isoBuild.grid.tableSize : isoBuild.buckets.size() / 2;
  try {
    surface->triangles.reserve(size);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiInitIsoSurfaceTrilist");
    soFreeTriList(surface);
  }
  return surface;
}

// Writes k - 2 triangles around point 0. Each type code equals the number of sides shared with
// other triangles of the fan: five points give (0,1,2) with 1, (2,3,0) with 2 and (3,4,0) with 1,
// while a lone triangle has 0. Corners are ordered so that a single shared side runs from corner 2
// to corner 0. Fewer than three points write nothing.
void isiWriteFan(trilistrec* surface, const std::vector<int>& points, const std::vector<int>& normals) {
  const int k = static_cast<int>(points.size());
  auto write = [&](int p0, int p1, int p2, int code) {
    trianglerec t;
    t.corner[0] = points[p0];
    t.corner[1] = points[p1];
    t.corner[2] = points[p2];
    t.cornerNormal[0] = normals[p0];
    t.cornerNormal[1] = normals[p1];
    t.cornerNormal[2] = normals[p2];
    t.type = code;
    surface->triangles.push_back(t);
  };
  if (k < 3) return;
  if (k == 3) {
    write(0, 1, 2, 0);
  } else if (k == 4) {
    write(0, 1, 2, 1);
    write(2, 3, 0, 1);
  } else {
    write(0, 1, 2, 1);
    for (int i = 2; i <= k - 3; ++i) write(i, i + 1, 0, 2);
    write(k - 2, k - 1, 0, 1);
  }
  surface->numTriangles = static_cast<int>(surface->triangles.size());
}

// The entry must list its edges in the shape's edge order, as position e is looked up in the
// shape's tables; -1 marks an edge without a crossing.
bool isiContourEdges(const isoedgelist& entry, const isoshape& shape, trilistrec* surface) {
  const isobuildstate& s = isoBuild;
  int points[12], normals[12];
  for (int e = 0; e < shape.numEdges; ++e) {
    const isoedgerec& r = s.pool[entry.edges[e]];
    points[e] = r.crossed ? r.point : -1;
    normals[e] = r.crossed ? r.normal : -1;
  }
  return isiContourCrossings(points, normals, shape, surface);
}

// Joins crossings into polygons, using up each one as it is visited. In a tetrahedron with only
// corner 0 above the iso value, edges 3, 4 and 5 are crossed: the walk starts at 3, goes over face
// 3 to 5, over face 2 to 4, and on face 1 finds nothing left, which closes one triangle. Crossings
// still unused start another polygon.
bool isiContourCrossings(const int* crossingPoints, const int* crossingNormals, const isoshape& shape,
                         trilistrec* surface) {
  int working[12], normal[12];
  std::copy(crossingPoints, crossingPoints + shape.numEdges, working);
  std::copy(crossingNormals, crossingNormals + shape.numEdges, normal);
  std::vector<int> points, normals;
  try {
    for (;;) {
      int current = -1;
      for (int e = 0; e < shape.numEdges && current < 0; ++e)
        if (working[e] >= 0) current = e;
      if (current < 0) return true;
      int face = shape.edgeFaces[current][0];
      points.assign(1, working[current]);
      normals.assign(1, normal[current]);
      working[current] = -1;
      for (;;) {
        // Leaves the edge over the face it was not reached by; staying on the same face would lead
        // the walk back.
        face = shape.edgeFaces[current][0] == face ? shape.edgeFaces[current][1] : shape.edgeFaces[current][0];
        // On a face crossed four times the candidate nearest the tangent plane through its own
        // crossing, seen from the current point, continues the polygon.
        const Point3d& from = surface->points[points.back()];
        int next = -1;
        double best = 0.0;
        for (int n = 0; n < shape.faceEdgeCount[face]; ++n) {
          const int c = shape.faceEdges[face][n];
          if (c == current || working[c] < 0) continue;
          const Point3d& p = surface->points[working[c]];
          const Point3d& nc = surface->normals[normal[c]];
          const double distance = std::fabs((p.x - from.x) * nc.x + (p.y - from.y) * nc.y + (p.z - from.z) * nc.z);
          if (next < 0 || distance < best) {
            next = c;
            best = distance;
          }
        }
        if (next < 0) break;
        // Crossings merged into one point by the hash table are entered once, as a repeated point
        // would give a triangle without area. The check after the walk does the same for the last
        // and first points.
        if (working[next] != points.back()) {
          points.push_back(working[next]);
          normals.push_back(normal[next]);
        }
        working[next] = -1;
        current = next;
      }
      if (points.size() > 1 && points.back() == points.front()) {
        points.pop_back();
        normals.pop_back();
      }
      isiWriteFan(surface, points, normals);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Null can mean a failure or simply that the iso value meets no element. Crossings must be
// computed before any entry is contoured.
trilistrec* isiBuildIsoSurface(double iso, IsoCrossings crossings, IsoContour contour, const char* routine) {
  trilistrec* surface = isiInitIsoSurfaceTrilist();
  if (!surface) return nullptr;
  if (crossings(surface, iso) != 0) {
    soFreeTriList(surface);
    return nullptr;
  }
  for (const isoedgelist& entry : isoBuild.table) {
    if (entry.count == 0) continue;
    if (!contour(entry, surface)) {
      soFreeTriList(surface);
      return nullptr;
    }
  }
  return isiFinishIsoSurface(surface, routine);
}

// Takes over the surface: the caller must go on with the returned pointer, since an empty surface
// has been freed.
trilistrec* isiFinishIsoSurface(trilistrec* surface, const char* routine) {
  if (surface->numPoints == 0 || surface->numTriangles == 0) {
    soFreeTriList(surface);
    return nullptr;
  }
  try {
    surface->triangles.shrink_to_fit();
    surface->points.shrink_to_fit();
    surface->normals.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    soFreeTriList(surface);
    return nullptr;
  }
  soComputeTriListExtents(surface);
  isComputeTriangleNormals(surface);
  isBuildTrilistNeighbors(surface);
  return surface;
}
