/*
 * Intersects the vertical line at a plan point with the indexed solid triangles and turns the hits
 * into a top-down chain of intervals, one solid to each. goiBuildSolidIntersectList drives the
 * stages in a fixed order: collect crossings, sort, add solids of vertical faces, merge noise,
 * assign solids. Merging and assigning compare neighbouring records, so they rely on the sort. The
 * triangle index must be built beforehand, because both the buckets and the tolerance come from
 * it. Two process-wide mode flags can end the build early.
 */
#include "geom/solid/intersect/SolidIntersectList.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Planes.h"
#include "base/geom/Polygons.h"
#include "base/text/FormatReal.h"
#include "core/geometry/TriList.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/records/Solid.h"

namespace {

// Interior crossings of one solid computed from different triangles agree to single precision.
constexpr double kInteriorMatch = 1.1920928955078125e-07;

bool meshMode = false;
bool rawMode = false;

// Walks from the head, since a removal may have taken the last record and goNewSolidIntersect
// appends at the tail.
void resetTail(solidintersectlist& list) {
  list.tail = list.head;
  while (list.tail && list.tail->next) list.tail = list.tail->next;
}

// Unlinks the record after prev (or the head) and frees it.
void removeAfter(solidintersectlist& list, solidintersectrec* prev) {
  // Refers to the pointer that leads to the record, so removing the head needs no separate
  // relinking. A record must follow prev.
  solidintersectrec*& link = prev ? prev->next : list.head;
  solidintersectrec* gone = link;
  link = gone->next;
  delete gone;
  --list.count;
  resetTail(list);
}

// Null for an entry without a solid or whose triangle number no longer fits the solid's list; the
// searches then skip it.
const trilistrec* usableList(const solidtriangleentry& entry) {
  if (!entry.solid) return nullptr;
  const trilistrec* list = soGetSolidTriList(entry.solid);
  if (!list || entry.triangle < 0 || entry.triangle >= list->numTriangles) return nullptr;
  return list;
}

void corners(const trilistrec* list, int triangle, Point3d p[3]) {
  const trianglerec& t = list->triangles[static_cast<std::size_t>(triangle)];
  for (int k = 0; k < 3; ++k) p[k] = list->points[static_cast<std::size_t>(t.corner[k])];
}

// Files the crossing at z under the first record within reach, or in a new record. False when out of memory.
bool recordCrossing(solidintersectlist& list, solidrec* solid, double z, double reach) {
  // The distance is taken to the z a record was made with, which later crossings do not move. With
  // a reach of 0.01, crossings at 10.000 and 10.008 share a record, while 10.016 opens a new one.
  for (solidintersectrec* r = list.head; r; r = r->next)
    if (std::fabs(r->z - z) <= reach) return goiAddSolidPtrToInt(r, solid) != 0;
  solidintersectrec* record = goNewSolidIntersect(&list);
  if (!record) return false;
  record->z = z;
  return goiAddSolidPtrToInt(record, solid) != 0;
}

// Collects the crossings of the non-vertical triangles of the point's bucket. 1 when out of memory.
int collectCrossings(solidintersectlist& list, double x, double y, bool& hit) {
  const solidtriangleindex& index = goiGetSolidTriangleIndex();
  const double tol = index.tolerance;
  int ix = -1, iy = -1;
  goiGetIndexCell(x, y, ix, iy);
  const auto* bucket = index.Bucket(false, ix, iy);
  // A point outside the index has no bucket, which means no crossings rather than a failure.
  if (!bucket) return 0;
  for (const solidtriangleentry& entry : *bucket) {
    const trilistrec* tris = usableList(entry);
    if (!tris) continue;
    Point3d p[3];
    corners(tris, entry.triangle, p);
    double z = 0.0;
    bool vertexHit = false;
    // Near a corner the corner's own z is taken instead of the plane's, so triangles meeting there
    // agree on the height however steep they are.
    for (const Point3d& v : p)
      if (std::fabs(x - v.x) <= tol && std::fabs(y - v.y) <= tol) {
        z = v.z, vertexHit = true;
        break;
      }
    if (!vertexHit) {
      const double minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
      const double minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
      if (x < minX - tol || x > maxX + tol || y < minY - tol || y > maxY + tol) continue;
      if (!goiPointInTriangle2D(p[0], p[1], p[2], x, y)) continue;
      hit = true;
      double a, b, c, d;
      goiPlaneFromTriangle(p[0], p[1], p[2], a, b, c, d);
      // Such a plane has no single z at the point and goiPlaneZ would divide by zero. The line
      // still counts as having met a solid.
      if (c == 0.0) continue;
      const double minZ = std::min({p[0].z, p[1].z, p[2].z}), maxZ = std::max({p[0].z, p[1].z, p[2].z});
      // A small c makes the computed z very sensitive to rounding; the clamp keeps it within the
      // triangle's own heights.
      z = std::clamp(goiPlaneZ(x, y, a, b, c, d), minZ, maxZ);
    }
    hit = true;
    if (!recordCrossing(list, entry.solid, z, vertexHit ? tol : kInteriorMatch)) return 1;
  }
  return 0;
}

void sortFromTheTop(solidintersectlist& list) {
  std::vector<solidintersectrec*> records;
  for (solidintersectrec* r = list.head; r; r = r->next) records.push_back(r);
  // Highest first; records of equal z keep the order in which they were found.
  std::stable_sort(records.begin(), records.end(),
                   [](const solidintersectrec* a, const solidintersectrec* b) { return a->z > b->z; });
  list.head = records.empty() ? nullptr : records.front();
  for (std::size_t k = 0; k < records.size(); ++k) records[k]->next = k + 1 < records.size() ? records[k + 1] : nullptr;
  resetTail(list);
}

// Where the line runs down a vertical face, the crossings on the face get the face's solid too.
bool addVerticalFaces(solidintersectlist& list, double x, double y) {
  const solidtriangleindex& index = goiGetSolidTriangleIndex();
  int ix = -1, iy = -1;
  goiGetIndexCell(x, y, ix, iy);
  const auto* bucket = index.Bucket(true, ix, iy);
  if (!bucket) return true;
  // Only records that already exist gain a solid here; a vertical face adds no crossing of its
  // own.
  for (const solidtriangleentry& entry : *bucket) {
    const trilistrec* tris = usableList(entry);
    if (!tris) continue;
    Point3d p[3];
    corners(tris, entry.triangle, p);
    if (x < std::min({p[0].x, p[1].x, p[2].x}) || x > std::max({p[0].x, p[1].x, p[2].x}) ||
        y < std::min({p[0].y, p[1].y, p[2].y}) || y > std::max({p[0].y, p[1].y, p[2].y}))
      continue;
    Point3d normal;
    gmTriangleUnitNormal(normal, p[0], p[1], p[2]);
    const std::int32_t ring[3] = {0, 1, 2};
    for (solidintersectrec* r = list.head; r; r = r->next) {
      // Results 0 and 1 both count as lying on the face; any other leaves the record as it is.
      const int inside = gmPointInPolygon3D(Point3d{x, y, r->z}, 3, p, ring, normal, 1e-6);
      if ((inside == 0 || inside == 1) && !goiAddSolidPtrToInt(r, entry.solid)) return false;
    }
  }
  return true;
}

// A crossing of a single solid between two others is noise of the triangulation: its solid goes to
// the nearer neighbour within the tolerance and the record goes.
void mergeLonelyCrossings(solidintersectlist& list, double tol) {
  // The first and last records are never removed. With a tolerance of 0.01 and crossings at 10,
  // 9.996 and 5, the middle one's solid moves to the record at 10. At 10, 7 and 5 neither
  // neighbour is close enough, so the middle record goes and its solid is not passed on.
  solidintersectrec* prev = list.head;
  if (!prev) return;
  solidintersectrec* r = prev->next;
  while (r && r->next) {
    if (r->solids.size() > 1) {
      prev = r;
      r = r->next;
      continue;
    }
    solidintersectrec* next = r->next;
    const double up = prev->z - r->z, down = r->z - next->z;
    if (!r->solids.empty()) {
      solidrec* solid = r->solids.front();
      if (up < down) {
        if (up <= tol) goiAddSolidPtrToInt(prev, solid);
      } else if (down <= tol) {
        goiAddSolidPtrToInt(next, solid);
      }
    }
    removeAfter(list, prev);
    // prev stays put after a removal, so the next record is measured against the last one kept.
    r = next;
  }
}

// The upper record keeps its z while it absorbs those below, so merging does not creep: with a
// tolerance of 0.01, 10.000 takes in 9.994 but not 9.988.
void mergeCloseCrossings(solidintersectlist& list, double tol) {
  for (solidintersectrec* r = list.head; r; r = r->next)
    while (r->next && std::fabs(r->z - r->next->z) <= tol) {
      // Each addition goes to the front, so walking backwards keeps the lower record's order,
      // which decides the order in which goiChooseSolidBetween tries solids.
      for (auto it = r->next->solids.rbegin(); it != r->next->solids.rend(); ++it) goiAddSolidPtrToInt(r, *it);
      removeAfter(list, r);
    }
}

std::string failureText(double x, double y) {
  return "There was an error creating the solids intersection list. Check for errors in the solids.The error occured "
         "at X = " +
         ouFormatReal(x, -1, 15, 0) + ", Y= " + ouFormatReal(y, -1, 15, 0) + ".";
}

}  // namespace

// Only drops the pointers; a list that still holds records must go through goiFreeIntersectList.
void goiInitIntersectList(solidintersectlist& list) { list = solidintersectlist{}; }

void goiFreeIntersectList(solidintersectlist& list) {
  while (list.head) {
    solidintersectrec* next = list.head->next;
    delete list.head;
    list.head = next;
  }
  goiInitIntersectList(list);
}

void goiSetMeshMode(bool on) { meshMode = on; }
bool goiIsMeshMode() { return meshMode; }
void goiSetRawMode(bool on) { rawMode = on; }
bool goiIsRawMode() { return rawMode; }

solidintersectrec* goNewSolidIntersect(solidintersectlist* list) {
  auto* record = new (std::nothrow) solidintersectrec;
  if (!record) {
    utOutOfMemory("goNewSolidIntersect");
    return nullptr;
  }
  // Without a list the new record belongs to the caller.
  if (list) {
    (list->tail ? list->tail->next : list->head) = record;
    list->tail = record;
    ++list->count;
  }
  return record;
}

bool goiRecordListsSolid(const solidintersectrec* record, const solidrec* solid) {
  return std::find(record->solids.begin(), record->solids.end(), solid) != record->solids.end();
}

int goiAddSolidPtrToInt(solidintersectrec* record, solidrec* solid) {
  if (goiRecordListsSolid(record, solid)) return 1;
  try {
    record->solids.insert(record->solids.begin(), solid);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("goiAddSolidPtrToInt");
    return 0;
  }
  return 1;
}

int goiBuildSolidIntersectList(solidintersectlist& list, double x, double y) {
  const double tol = goiGetSolidTriangleIndex().tolerance;
  bool hit = false;
  // Crossings are filed into whatever the list already holds, so it must come in initialised and
  // empty.
  if (collectCrossings(list, x, y, hit) != 0) {
    goiRestoreTemporaryElevationArrays();
    return 1;
  }
  if (!list.head && meshMode) return 1;
  sortFromTheTop(list);
  if (!addVerticalFaces(list, x, y)) {
    goiRestoreTemporaryElevationArrays();
    return 1;
  }
  // Leaves before the assignment, which would empty the solid lists that raw mode hands back.
  if (rawMode) return 1;
  mergeLonelyCrossings(list, tol);
  mergeCloseCrossings(list, tol);
  if (!goiAssignSolidsToIntervals(list.head)) {
    utMessage(MSG_WARNING, failureText(x, y));
    goiRestoreTemporaryElevationArrays();
    return 1;
  }
  // An empty list outside mesh mode passes the assignment as a success and ends here with -1.
  return hit ? 0 : -1;
}

// The current solidBelow doubles as the search position, so repeated calls walk through the
// choices one by one. On false it keeps its old value, and the caller has to reset it.
bool goiChooseSolidBetween(solidintersectrec* a, solidintersectrec* b) {
  auto candidate = a->solids.begin();
  if (a->solidBelow) {
    candidate = std::find(a->solids.begin(), a->solids.end(), a->solidBelow);
    if (candidate != a->solids.end()) ++candidate;
  }
  for (; candidate != a->solids.end(); ++candidate) {
    // The solid filling the interval above is passed over, so one solid cannot lie on both sides
    // of a crossing.
    if (*candidate == a->solidAbove || !goiRecordListsSolid(b, *candidate)) continue;
    a->solidBelow = b->solidAbove = *candidate;
    return true;
  }
  return false;
}

// Searches depth first with backtracking. Say the top and middle records list S and T, and the
// bottom lists S. S is tried first for the upper interval, but then the middle finds nothing: S is
// above it and the bottom lacks T. Stepping back gives T for the upper interval and S for the
// lower.
bool goiAssignSolidsToIntervals(solidintersectrec* first) {
  if (!first) return !meshMode;
  std::vector<solidintersectrec*> records;
  for (solidintersectrec* r = first; r; r = r->next) records.push_back(r);
  bool solvedAny = false, ok = true;
  std::size_t a = 0;
  while (a + 1 < records.size()) {
    if (goiChooseSolidBetween(records[a], records[a + 1])) {
      solvedAny = true;
      ++a;
      continue;
    }
    if (a == 0) {
      ok = false;
      break;
    }
    // Cleared so that the next visit starts again from the first candidate, as a different solid
    // may then lie above.
    records[a]->solidBelow = nullptr;
    --a;
  }
  for (solidintersectrec* r : records) r->solids.clear();
  // A lone record encloses no interval, so solvedAny stays false and the call fails.
  return ok && solvedAny;
}
