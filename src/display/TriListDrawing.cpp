/*
 * Sends the triangles of a list on in one of three forms: valued polygons for a colour fill in
 * preparation, valued polygons drawn at once, or plain facets. Draping instead gathers a list's
 * triangles into flat arrays and hands them over in a single textured call. Both routes share
 * makeNormals, which stores its result in the list, so a later drawing finds the normals ready.
 */
#include "display/TriListDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/geom/Vectors.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewTransform.h"
#include "display/ColorFill.h"
#include "display/DisplayListBuild.h"
#include "gis/images/ImageList.h"
#include "gis/images/TexturedDrawing.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr double kSmoothingThreshold = 1e-6;

// Crosses edge ab with edge ac and scales the result to unit length, so the corner order decides
// the side it points to: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping the last two turns
// it round.
Point3d faceNormal(const Point3d& a, const Point3d& b, const Point3d& c) {
  Point3d cross, unit;
  gmCrossProduct({b.x - a.x, b.y - a.y, b.z - a.z}, {c.x - a.x, c.y - a.y, c.z - a.z}, cross);
  return gmNormalizeVector(cross, unit);
}

void makeNormals(trilistrec& list) {
  // A positive count means the normals are kept as they are; it must be 0 for new ones to be made.
  if (list.numNormals > 0) return;
  list.normals =
      soComputeTriListNormals(list.triangles, list.points, list.numTriangles, list.numPoints, list.numNormals, true);
}

}  // namespace

void dpiMarkFrontFacing(trilistrec& list) {
  for (int i = 0; i < list.numTriangles; ++i) {
    trianglerec& t = list.triangles[static_cast<size_t>(i)];
    const auto& p = list.points;
    Point3d n = faceNormal(p[t.corner[0]], p[t.corner[1]], p[t.corner[2]]);
    maMagnifyNormal(n);
    // A face seen exactly edge-on, with n.z equal to 0, counts as front-facing.
    t.frontFacing = n.z >= 0.0 ? 1 : 0;
  }
}

bool dpDisplayTrilist(trilistrec* list, double smoothingAngle) {
  if (!list || list->numTriangles <= 0) return false;
  drColor color;
  dpGetColor(&color);
  if (smoothingAngle > kSmoothingThreshold) {
    makeNormals(*list);
    dpiMarkFrontFacing(*list);
  }
  // Read after makeNormals, which may just have set the count. A list that arrived with normals
  // uses them whatever the smoothing angle.
  const bool withNormals = list->numNormals > 0;
  // Values count only when there is at least one per point; a shorter array is ignored as a whole,
  // since corner indices could run past its end.
  const bool withValues = list->pointValues.size() >= static_cast<size_t>(list->numPoints) && list->numPoints > 0;
  const bool filling = cnIsColorFillPrepared();
  for (int i = 0; i < list->numTriangles; ++i) {
    const trianglerec& t = list->triangles[static_cast<size_t>(i)];
    std::array<Point3d, 3> corners;
    // Four numbers per corner: x, y, z and value. Corner k starts at 4 * k, so the value of corner
    // 2 sits at index 11.
    std::array<double, 12> valued{};
    std::array<Point3d, 4> normals;
    for (int k = 0; k < 3; ++k) {
      corners[k] = list->points[static_cast<size_t>(t.corner[k])];
      valued[4 * k] = corners[k].x;
      valued[4 * k + 1] = corners[k].y;
      valued[4 * k + 2] = corners[k].z;
      if (withValues) valued[4 * k + 3] = list->pointValues[static_cast<size_t>(t.corner[k])];
      // Normals have an index of their own, so triangles sharing a point can still use different
      // normals there.
      if (withNormals) normals[k] = list->normals[static_cast<size_t>(t.cornerNormal[k])];
    }
    // The face's own normal follows the three corner normals in the array passed on.
    if (withNormals) normals[3] = faceNormal(corners[0], corners[1], corners[2]);
    const Point3d* normalArg = withNormals ? normals.data() : nullptr;
    const int useNormals = withNormals ? 1 : 0;
    // A colour fill being made takes the valued triangles for its passes: with thin intervals it
    // needs several, and a triangle drawn straight would miss them.
    if (withValues && filling)
      cnAddFillPolygon(3, valued.data(), useNormals ? normalArg : nullptr, 0);
    else if (withValues)
      dpDrawPolygon(3, valued.data(), normalArg, 1, &color, useNormals, 1);
    else
      dpDrawFacet(3, corners.data(), normalArg, 1, &color, useNormals, 1);
    dpCheckEscape();
  }
  return true;
}

namespace {

// Bounds in x and y that start inside out, so the first point sets all four. Without points minX
// stays above maxX, which is what Empty tests; a single point gives equal bounds and is not empty.
struct Box {
  double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
  void Add(const trilistrec& list) {
    for (int i = 0; i < list.numPoints; ++i) {
      const Point3d& p = list.points[static_cast<size_t>(i)];
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  }
  bool Empty() const { return minX > maxX; }
};

void drapeTrilist(trilistrec& list, TextureSurface surface) {
  if (list.numTriangles <= 0) return;
  makeNormals(list);
  const bool withNormals = list.numNormals > 0;
  std::vector<Point3d> corners, normals;
  corners.reserve(3 * static_cast<size_t>(list.numTriangles));
  if (withNormals) normals.reserve(corners.capacity());
  for (int i = 0; i < list.numTriangles; ++i) {
    const trianglerec& t = list.triangles[static_cast<size_t>(i)];
    for (int k = 0; k < 3; ++k) {
      // Shared points are repeated: triangle i owns entries 3 * i to 3 * i + 2 in both arrays, so
      // a corner and its normal have the same index.
      corners.push_back(list.points[static_cast<size_t>(t.corner[k])]);
      if (withNormals) normals.push_back(list.normals[static_cast<size_t>(t.cornerNormal[k])]);
    }
    dpCheckEscape();
  }
  const std::vector<int> counts(static_cast<size_t>(list.numTriangles), 3);
  Box box;
  box.Add(list);
  txDrawTexturedPolygons(surface, list.numTriangles, corners.data(), withNormals ? normals.data() : nullptr,
                         counts.data(), box.minX, box.minY, box.maxX, box.maxY, txDrapedImageId(), nullptr);
}

}  // namespace

bool dpPrepareTrilistTextures(TextureSurface surface, const std::vector<trilistrec*>& lists) {
  Box box;
  for (const trilistrec* list : lists)
    if (list) box.Add(*list);
  // The test comes first so that infinite bounds do not reach the texture call when the lists hold
  // no points.
  return !box.Empty() && txPrepareSurfaceTextures(surface, box.minX, box.minY, box.maxX, box.maxY);
}

void dpDrapeTrilists(TextureSurface surface, const std::vector<trilistrec*>& lists) {
  if (!txDrapedImageId()) return;
  drSetTransparency(1, imGetImageTransparency());
  for (trilistrec* list : lists)
    if (list) drapeTrilist(*list, surface);
  drSetTransparency(0, 1.0);
}
