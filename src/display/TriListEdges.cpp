/*
 * Walks the triangles and draws an edge the first time its corner pair is met, with dpEdgeSet
 * remembering the pairs already drawn. Given a feature angle, it drops an edge between nearly
 * coplanar neighbours of one part before the pair reaches the set. Line records bypass both tests.
 */
#include "display/TriListEdges.h"

#include <cmath>
#include <numbers>

#include "base/progress/Progress.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "display/EdgeSet.h"
#include "platform/BusyState.h"

namespace {

constexpr double kNoFeatureAngle = 1e-6;
constexpr int kLineRecord = 4;
// From this size on the edges take long enough to draw that the window shows their progress.
constexpr int kProgressTriangles = 100000;

double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The neighbour across an edge is left out when its face is nearly coplanar and of the same group.
bool hiddenByAngle(const trilistrec& list, const trianglerec& t, int edge, double minCos) {
  // Neighbour numbers start at 1, so 5 means triangles[4]. A number outside 1 to numTriangles
  // means no neighbour, and the edge is kept.
  const int neighbor = t.neighbor[edge];
  if (neighbor <= 0 || neighbor > list.numTriangles) return false;
  const trianglerec& other = list.triangles[static_cast<size_t>(neighbor - 1)];
  if (other.partId != t.partId) return false;
  // For unit normals the dot product is the cosine of the angle between the faces. A feature angle
  // of 30 degrees makes minCos about 0.866: faces 20 degrees apart give 0.940 and lose the edge,
  // faces 40 degrees apart give 0.766 and keep it.
  return dot(list.normals[static_cast<size_t>(t.faceNormal)], list.normals[static_cast<size_t>(other.faceNormal)]) >
         minCos;
}

}  // namespace

bool dpDisplayMtriListEdges(trilistrec* list, double featureAngle) {
  if (!list) return false;
  const bool filter = featureAngle > kNoFeatureAngle;
  const double minCos = std::cos(featureAngle * std::numbers::pi / 180.0);
  if (filter && list->numNormals <= 0)
    list->normals = soComputeTriListNormals(list->triangles, list->points, list->numTriangles, list->numPoints,
                                            list->numNormals, true);
  // If there are still no normals, the angle test is dropped and edges are drawn unfiltered.
  const bool useAngle = filter && list->numNormals > 0;
  auto edges = dpEdgeSet::create(list->numTriangles, "dpDisplayMtriListEdges");
  if (!edges) return false;

  EProgress progress;
  if (list->numTriangles >= kProgressTriangles) progress.Begin("Building display lists", 0.01);
  bool drawn = false;
  for (int i = 0; i < list->numTriangles && !ouEscapePressed(); ++i) {
    progress.Update(double(i) / list->numTriangles);
    const trianglerec& t = list->triangles[static_cast<size_t>(i)];
    const auto& p = list->points;
    if (t.type == kLineRecord) {
      dpDrawLine(p[static_cast<size_t>(t.corner[0])], p[static_cast<size_t>(t.corner[1])]);
      drawn = true;
      continue;
    }
    // The type tells how many edges to leave out, counted from the last: type 0 tries all three,
    // type 1 skips the one from corner 2 back to corner 0, such as the diagonal of a split quad.
    for (int e = 0; e < 3 - t.type; ++e) {
      if (useAngle && hiddenByAngle(*list, t, e, minCos)) continue;
      const int a = t.corner[e], b = t.corner[(e + 1) % 3];
      if (!edges->insert(a, b)) continue;
      dpDrawLine(p[static_cast<size_t>(a)], p[static_cast<size_t>(b)]);
      drawn = true;
    }
  }
  return drawn;
}
