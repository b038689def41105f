/*
 * Orients the triangles of a built surface by their vertex normals, stores a flat normal for each,
 * and links neighbours across edges. The list's normals and the corners' normal indices must be in
 * place first. Turning a triangle renumbers its edges without moving its neighbour links, so the
 * links have to be built after the normals.
 */
#include "core/geometry/TriangleNormals.h"

#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Vectors.h"
#include "base/numerics/HashTables.h"
#include "core/geometry/TriList.h"
#include "core/geometry/TriListNeighbors.h"

namespace {

Point3d flatNormal(const trilistrec* list, const trianglerec& t) {
  const Point3d& p0 = list->points[t.corner[0]];
  const Point3d& p1 = list->points[t.corner[1]];
  const Point3d& p2 = list->points[t.corner[2]];
  const Point3d u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
  const Point3d v{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
  Point3d n;
  gmCrossProduct(u, v, n);
  return gmNormalizeVector(n, n);
}

// One vertex normal that agrees, or is perpendicular, is enough to keep the triangle as it is.
bool pointsAgainstVertexNormals(const trilistrec* list, const trianglerec& t, const Point3d& n) {
  for (int c : t.cornerNormal)
    if (gmDotProduct(n, list->normals[c]) >= 0.0) return false;
  return true;
}

void turnOver(trianglerec& t) {
  // Code 1 keeps its interior edge (third to first) by swapping the first and third corners.
  const int other = t.type == 1 ? 2 : 1;
  // Corners a, b, c become c, b, a for type 1, so edge 2 still joins a and c. Otherwise they
  // become b, a, c: edge 0 stays in place and edges 1 and 2 trade places, which suits type 2,
  // where both are interior.
  std::swap(t.corner[0], t.corner[other]);
  std::swap(t.cornerNormal[0], t.cornerNormal[other]);
}

}  // namespace

bool isComputeTriangleNormals(trilistrec* list) {
  if (!list || list->numTriangles <= 0) return false;
  try {
    auto table = utHashTableInit(list->numTriangles);
    if (!table) return false;
    std::vector<Point3d> added;
    const int existing = list->numNormals;
    for (int n = 0; n < list->numTriangles; ++n) {
      trianglerec& t = list->triangles[n];
      if (t.corner[0] == t.corner[1] || t.corner[1] == t.corner[2] || t.corner[0] == t.corner[2]) {
        // Two equal corners span no plane, so the first corner's normal stands in.
        t.faceNormal = t.cornerNormal[0];
        continue;
      }
      Point3d normal = flatNormal(list, t);
      if (pointsAgainstVertexNormals(list, t, normal)) {
        turnOver(t);
        normal = {-normal.x, -normal.y, -normal.z};
      }
      int found = 0;
      const int index = utHashStoreNormal(*table, added, normal, found);
      if (index < 0) return false;
      t.faceNormal = existing + index;
    }
    // Dropping anything beyond numNormals makes the appended normals start exactly at existing,
    // the offset already written into the triangles.
    list->normals.resize(static_cast<size_t>(existing));
    list->normals.insert(list->normals.end(), added.begin(), added.end());
    list->numNormals = static_cast<int>(list->normals.size());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isComputeTriangleNormals");
    return false;
  }
  return true;
}

bool isBuildTrilistNeighbors(trilistrec* list) {
  if (!list) return false;
  try {
    flGetTrilistNeighbors(list);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isBuildTrilistNeighbors");
    return false;
  }
  return true;
}
