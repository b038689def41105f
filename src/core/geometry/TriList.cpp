/*
 * Allocates, copies, measures, moves and computes normals for indexed triangle lists. Loops run to
 * numPoints and numTriangles rather than to the vectors' sizes, so these counts must not exceed
 * the arrays, and corner indices must lie within the points. Scaling and translating change the
 * points alone; extents and normals stay as they were until recomputed. Normals are built in three
 * passes: a flat normal per triangle, the triangles around each point, then averaged corner
 * normals numbered through a hash table.
 */
#include "core/geometry/TriList.h"

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <new>
#include <unordered_map>

#include "base/Messages.h"
#include "wingui/draw/Lighting.h"

namespace {

// Exact equality of normals, so that equal normals share one index. Indices follow the order of first
// appearance, so a hash table gives the same numbering an ordered map would, in linear time; -0 and 0
// are one value, as they compare equal.
struct NormalHash {
  size_t operator()(const Point3d& n) const {
    size_t h = 0;
    // Adding 0.0 turns -0 into 0, so coordinates that NormalEqual finds equal enter the hash as
    // the same number.
    for (double v : {n.x + 0.0, n.y + 0.0, n.z + 0.0}) h = h * 1000003u ^ std::hash<double>()(v);
    return h;
  }
};
struct NormalEqual {
  bool operator()(const Point3d& a, const Point3d& b) const { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// Unit normal on the side from which the corners run counter-clockwise: (0,0,0), (1,0,0), (0,1,0)
// give u = (-1,1,0), v = (-1,0,0) and the normal (0,0,1).
Point3d faceNormal(const Point3d& p0, const Point3d& p1, const Point3d& p2) {
  const Point3d u{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z}, v{p0.x - p1.x, p0.y - p1.y, p0.z - p1.z};
  Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  // The length is twice the triangle's area. A collapsed triangle gets a zero normal, whose dot
  // product with any other is 0, so it adds nothing to the corner averages of its neighbours.
  if (length < 1e-9) return {};
  return {n.x / length, n.y / length, n.z / length};
}

double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double distance(const Point3d& a, const Point3d& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// A bound moves only when the value lies beyond it by more than the relative tolerance 2^-52.
bool below(double value, double bound) { return std::fabs((bound + value) * 0x1p-52) < bound - value; }
bool above(double value, double bound) { return std::fabs((bound + value) * 0x1p-52) < value - bound; }

}  // namespace

trilistrec* soInitTriList() {
  auto* list = new (std::nothrow) trilistrec;
  if (!list) utOutOfMemory("soInitTriList");
  return list;
}

// Element ids, point flags, the id map, texture coordinates, trail rings and secondCount are not
// carried over; they keep their defaults in the copy.
trilistrec* soCopyMtriList(const trilistrec* list) {
  if (!list) return nullptr;
  trilistrec* copy = soInitTriList();
  if (!copy) return nullptr;
  try {
    copy->triangles = list->triangles;
    copy->numTriangles = list->numTriangles;
    copy->points = list->points;
    copy->numPoints = list->numPoints;
    copy->normals = list->normals;
    copy->numNormals = list->numNormals;
    copy->pointVectors = list->pointVectors;
    copy->pointValues = list->pointValues;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("soCopyMtriList");
    soFreeTriList(copy);
  }
  // Null after a failed copy, because soFreeTriList takes the pointer by reference and clears it.
  return copy;
}

void soFreeTriList(trilistrec*& list) {
  delete list;
  list = nullptr;
}

void soFreeTriListChain(trilistrec*& list) {
  while (list) {
    // The link must be read before the list that holds it is deleted.
    trilistrec* next = list->next;
    soFreeTriList(list);
    list = next;
  }
}

int soComputeTriListExtents(trilistrec* list) {
  if (!list) return 0;
  // The first finite point replaces both bounds. A list without points ends with these inside-out
  // values instead of the kTriListEmpty constants.
  Point3d lo{DBL_MAX, DBL_MAX, DBL_MAX}, hi{-DBL_MAX, -DBL_MAX, -DBL_MAX};
  for (int i = 0; i < list->numPoints; ++i) {
    const Point3d& p = list->points[i];
    if (below(p.x, lo.x)) lo.x = p.x;
    if (below(p.y, lo.y)) lo.y = p.y;
    if (below(p.z, lo.z)) lo.z = p.z;
    if (above(p.x, hi.x)) hi.x = p.x;
    if (above(p.y, hi.y)) hi.y = p.y;
    if (above(p.z, hi.z)) hi.z = p.z;
  }
  list->min = lo;
  list->max = hi;
  return list->numPoints;
}

// Prisms under upward faces add and those under downward faces subtract, which leaves the enclosed
// part. In the tetrahedron of the origin and the three unit points, the bottom has height 0 and
// the upright faces plan area 0; the sloping face gives 0.5 * 1/3 = 1/6.
double soTriListVolume(const trilistrec* list) {
  if (!list) return 0.0;
  double volume = 0.0;
  for (int t = 0; t < list->numTriangles; ++t) {
    const trianglerec& tri = list->triangles[t];
    const Point3d &p0 = list->points[tri.corner[0]], &p1 = list->points[tri.corner[1]], &p2 = list->points[tri.corner[2]];
    // Plan area, positive counter-clockwise from above, times the mean height: a prism to z = 0.
    const double area = ((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) / 2.0;
    volume += (p0.z + p1.z + p2.z) / 3.0 * area;
  }
  return volume;
}

double soTriListArea(const trilistrec* list) {
  if (!list) return 0.0;
  double total = 0.0;
  for (int t = 0; t < list->numTriangles; ++t) {
    const trianglerec& tri = list->triangles[t];
    const Point3d &p0 = list->points[tri.corner[0]], &p1 = list->points[tri.corner[1]], &p2 = list->points[tri.corner[2]];
    // Heron's formula from the side lengths: sides 3, 4 and 5 give s = 6 and the root of 6 * 3 * 2
    // * 1 = 36, an area of 6.
    const double a = distance(p0, p1), b = distance(p1, p2), c = distance(p2, p0), s = (a + b + c) / 2.0;
    // Rounding can make the product of a flat triangle slightly negative.
    total += std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
  }
  return total;
}

// The mean is not weighted by area, so densely meshed regions pull it towards them. The list is
// not const because its extents are refreshed on the way; without points they are left untouched.
Point3d soTriListCentroid(trilistrec* list) {
  if (!list || list->numPoints <= 0) return {};
  soComputeTriListExtents(list);
  Point3d sum;
  for (int i = 0; i < list->numPoints; ++i) {
    sum.x += list->points[i].x;
    sum.y += list->points[i].y;
    sum.z += list->points[i].z;
  }
  return {sum.x / list->numPoints, sum.y / list->numPoints, sum.z / list->numPoints};
}

// Scales about the origin, so a list that lies away from it also moves: x = 10 with sx = 2 becomes
// 20.
void soScaleTriList(trilistrec* list, double sx, double sy, double sz) {
  if (!list) return;
  for (int i = 0; i < list->numPoints; ++i) {
    list->points[i].x *= sx;
    list->points[i].y *= sy;
    list->points[i].z *= sz;
  }
}

void soTranslateTriList(trilistrec* list, const Point3d& vector) {
  if (!list) return;
  for (int i = 0; i < list->numPoints; ++i) {
    list->points[i].x += vector.x;
    list->points[i].y += vector.y;
    list->points[i].z += vector.z;
  }
}

std::vector<Point3d> soAveragePartNormals(std::vector<trianglerec>& triangles, const std::vector<Point3d>& points,
                                          int numTriangles, int numPoints, int& numNormals) {
  numNormals = 0;
  try {
    std::vector<Point3d> faces(static_cast<size_t>(numTriangles));
    for (int t = 0; t < numTriangles; ++t) {
      const trianglerec& tri = triangles[t];
      faces[t] = faceNormal(points[tri.corner[0]], points[tri.corner[1]], points[tri.corner[2]]);
    }
    // Point-to-triangle incidence in two flat arrays: running sums of the counts, then the triangles.
    std::vector<int> start(static_cast<size_t>(numPoints) + 1, 0);
    // Counts go one slot late, so that after the running sums the triangles of point p occupy
    // start[p] up to, but not including, start[p + 1]. Counts of 2, 1 and 3 give 0, 2, 3, 6.
    for (int t = 0; t < numTriangles; ++t)
      for (int corner : triangles[t].corner) ++start[corner + 1];
    for (int p = 0; p < numPoints; ++p) start[p + 1] += start[p];
    std::vector<int> incident(static_cast<size_t>(start[numPoints]));
    // Write positions that advance as triangles are entered; start itself must stay intact for the
    // averaging below.
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int t = 0; t < numTriangles; ++t)
      for (int corner : triangles[t].corner) incident[fill[corner]++] = t;

    std::unordered_map<Point3d, int, NormalHash, NormalEqual> index;
    index.reserve(static_cast<size_t>(numTriangles) * 2);
    // The map's size is read before the insertion, so a new normal gets the next free number; for
    // a known one emplace inserts nothing and returns the existing entry.
    const auto indexOf = [&index](const Point3d& normal) {
      return index.emplace(normal, static_cast<int>(index.size())).first->second;
    };
    for (int t = 0; t < numTriangles; ++t) {
      trianglerec& tri = triangles[t];
      const Point3d& own = faces[t];
      for (int j = 0; j < 3; ++j) {
        const int p = tri.corner[j];
        // Starting from the triangle's own normal keeps count at least 1, even for a collapsed
        // triangle. The loop meets the same triangle again, so a proper face weighs double in its
        // own corners.
        Point3d sum = own;
        int count = 1;
        for (int k = start[p]; k < start[p + 1]; ++k) {
          const Point3d& other = faces[incident[k]];
          // For unit normals the dot product is the cosine of the angle between them, and 0.5 is
          // that of 60 degrees.
          if (dot(other, own) > 0.5) {
            sum.x += other.x, sum.y += other.y, sum.z += other.z;
            ++count;
          }
        }
        // The average is not brought back to unit length. Own normal (0,0,1) with one neighbour
        // (0,0.6,0.8) gives (0,0.6,2.8) / 3, about (0,0.2,0.933).
        tri.cornerNormal[j] = indexOf({sum.x / count, sum.y / count, sum.z / count});
      }
      tri.faceNormal = indexOf(own);
    }
    std::vector<Point3d> normals(index.size());
    // The map's order is arbitrary, but its numbers run from 0 without gaps, so each slot is
    // filled once.
    for (const auto& [normal, i] : index) normals[i] = normal;
    numNormals = static_cast<int>(normals.size());
    return normals;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("soAveragePartNormals");
    return {};
  }
}

std::vector<Point3d> soComputeTriListNormals(std::vector<trianglerec>& triangles, const std::vector<Point3d>& points,
                                             int numTriangles, int numPoints, int& numNormals, bool force) {
  // The normal indices in the triangles are not reset here; the count of 0 says that they refer to
  // nothing.
  if (!force && !drGetLightingState().lighting) {
    numNormals = 0;
    return {};
  }
  return soAveragePartNormals(triangles, points, numTriangles, numPoints, numNormals);
}
