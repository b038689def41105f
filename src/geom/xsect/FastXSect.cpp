/*
 * Cuts a triangulated surface with the plane through a drawn line and turns the cut into a layer
 * of the target section. SetCutLine fixes the plane and the working TIN, SetInput lends the
 * surface, and ComputeXSect runs the steps in order: matrices, crossing segments, chaining into
 * polylines, closing into loops, triangulation, layer. The steps pass their results through the
 * member lists, which are emptied after each cut. One cut line can therefore serve many surfaces,
 * but SetInput has to be called again before each cut.
 */
#include "geom/xsect/FastXSect.h"

#include <cmath>
#include <map>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "base/geom/Lines.h"
#include "base/geom/Lines3D.h"
#include "base/geom/Planes.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "base/geom/Transforms.h"
#include "base/geom/TriangleIntersections.h"
#include "base/geom/Vectors.h"
#include "base/io/IoExceptions.h"
#include "base/numerics/SmallMatrices.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialList.h"
#include "display/contour/ContourChaining.h"
#include "geom/tin/Tin.h"

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

bool exactlyLess(const Point3d& p, const Point3d& q) {
  if (p.x != q.x) return p.x < q.x;
  if (p.y != q.y) return p.y < q.y;
  return p.z < q.z;
}

// Orders segments by their first ends, then by their second. Two segments whose ends agree within
// gmTolerance are equivalent, so the map counts them under one key.
struct SegmentKeyLess {
  bool operator()(const std::pair<Point3d, Point3d>& a, const std::pair<Point3d, Point3d>& b) const {
    if (xsiPointLess(a.first, b.first)) return true;
    if (xsiPointLess(b.first, a.first)) return false;
    return xsiPointLess(a.second, b.second);
  }
};

bool coincide(const Point3d& p, const Point3d& q) { return gmPointRecordsEqual3D(p, q, gmTolerance); }

// Screen distance of a projected point from the drawn segment, the parameter clamped to the segment.
double screenDistanceToSegment(const int screen[4], double x, double y) {
  const Point3d s1{static_cast<double>(screen[0]), static_cast<double>(screen[1]), 0};
  const Point3d s2{static_cast<double>(screen[2]), static_cast<double>(screen[3]), 0};
  return gmDistanceToSegment2D(s1, s2, x, y, 0.0);
}

}  // namespace

bool xsiPointLess(const Point3d& p, const Point3d& q) {
  if (std::fabs(p.x - q.x) > gmTolerance) return p.x < q.x;
  if (std::fabs(p.y - q.y) > gmTolerance) return p.y < q.y;
  if (std::fabs(p.z - q.z) > gmTolerance) return p.z < q.z;
  return false;
}

void xsiRemoveDuplicateSegments(std::vector<Point3d>& segments) {
  std::map<std::pair<Point3d, Point3d>, int, SegmentKeyLess> counts;
  // Points are read in pairs, and a trailing point without a partner is ignored.
  for (size_t i = 0; i + 1 < segments.size(); i += 2) {
    std::pair<Point3d, Point3d> key{segments[i], segments[i + 1]};
    // Turning each segment smaller end first makes its direction irrelevant: (5,0,0)-(2,0,0) and
    // (2,0,0)-(5,0,0) both count under (2,0,0)-(5,0,0).
    if (exactlyLess(key.second, key.first)) std::swap(key.first, key.second);
    ++counts[key];
  }
  segments.clear();
  for (const auto& [key, count] : counts) {
    if (count != 1) continue;
    segments.push_back(key.first);
    segments.push_back(key.second);
  }
}

EFastXSect::EFastXSect() : m_materialId(mlGetMaterialId(0)) {}

EFastXSect::~EFastXSect() {
  if (m_tin) tnDeleteTin(m_tin);
  m_section = nullptr;
  ClearWorkingState();
}

xsectrec* EFastXSect::SetXSection(xsectrec* section) {
  m_section = section;
  return section;
}

// Only the pointers are kept, so the caller's arrays must stay alive and unmoved until
// ComputeXSect returns. The triangle corners are zero-based indices into the points.
void EFastXSect::SetInput(const Point3d* points, int pointCount, const trianglerec* triangles, int triangleCount) {
  m_points = points;
  m_pointCount = pointCount;
  m_triangles = triangles;
  m_triangleCount = triangleCount;
}

void EFastXSect::SetCutLine(int x1, int y1, int x2, int y2) {
  m_screen[0] = x1, m_screen[1] = y1, m_screen[2] = x2, m_screen[3] = y2;
  const Point3d first{maScreenToViewX(x1), maScreenToViewY(y1), 0.0};
  const Point3d second{maScreenToViewX(x2), maScreenToViewY(y2), 0.0};
  m_a = first;
  m_b = second;
  // The third point lies at the first end, moved along the view's depth axis by the length of the
  // line, which makes the plane contain the viewing direction. Ends at (0,0) and (3,4) in view
  // coordinates give (0,0,5). A line of zero length would leave all three points equal and define
  // no plane.
  m_v = {first.x, first.y, gmDistance2D(first, second)};
  maViewToWorld(m_a);
  maViewToWorld(m_b);
  maViewToWorld(m_v);
  m_closedLoops.clear();
  m_openPolylines.clear();
  // The name is copied before the old TIN is deleted, so the new one carries it on.
  const std::string name = m_tin ? m_tin->name : std::string("tin (1)");
  if (m_tin) tnDeleteTin(m_tin);
  m_tin = tnNewTin(false, nullptr, name);
}

void EFastXSect::ComputeMatrices() {
  Point3d u, v, w, difference;
  gmSubtractVectors(m_a, m_b, difference);
  gmNormalizeVector(difference, u);
  gmSubtractVectors(m_a, m_v, difference);
  gmNormalizeVector(difference, v);
  gmCrossProduct(u, v, w);
  // The rows are the plane's own axes: u along the cut line, v along the viewing direction and w
  // normal to both. With the translation applied first, the first end of the line becomes the
  // origin and points of the plane get a third coordinate of zero.
  double rotation[16] = {u.x, u.y, u.z, 0, v.x, v.y, v.z, 0, w.x, w.y, w.z, 0, 0, 0, 0, 1};
  double translation[16];
  mxTranslationMatrix(-m_a.x, -m_a.y, -m_a.z, translation);
  mxMultiply4x4(m_worldToPlane, rotation, translation);
  mxInvert4x4(m_worldToPlane, m_planeToWorld);
}

void EFastXSect::PlaneCoefficients(double plane[4], Point3d& reference) const {
  gmPlaneCoefficients(m_a, m_b, m_v, plane[0], plane[1], plane[2], plane[3]);
  // The reference point sits off the plane along its normal, so that the two sides are always told
  // apart (a point offset along the plan diagonal lies on the plane of a 45 degree line).
  reference = {m_a.x + plane[0], m_a.y + plane[1], m_a.z + plane[2]};
}

int EFastXSect::ClassifyPoint(const double plane[4], const Point3d& reference, const Point3d& p) {
  const double e = plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3];
  if (std::fabs(e) <= gmTolerance) return 0;
  // With the reference from PlaneCoefficients, r is the squared length of the normal and so
  // positive, which makes class 1 the side the normal points to. For the plane z = 0 with normal
  // (0,0,1), a point at z = -3 gives e = -3 and r = 1, hence class 2.
  const double r = plane[0] * reference.x + plane[1] * reference.y + plane[2] * reference.z + plane[3];
  return (e > 0) == (r > 0) ? 1 : 2;
}

void EFastXSect::BuildSectionLines() {
  double plane[4];
  Point3d reference;
  PlaneCoefficients(plane, reference);
  std::vector<int> classes(static_cast<size_t>(m_pointCount));
  // Each point is classified once, so triangles that share a corner agree on its side.
  for (int i = 0; i < m_pointCount; ++i) classes[static_cast<size_t>(i)] = ClassifyPoint(plane, reference, m_points[i]);
  std::vector<Point3d> segments;
  ExtractSegments(classes, segments);
  xsiRemoveDuplicateSegments(segments);
  if (segments.empty()) return;
  std::vector<XSectPolyline> polylines;
  cnSortSegmentArray(segments, polylines, gmTolerance, &gmTolerance);
  m_openPolylines.insert(m_openPolylines.end(), polylines.begin(), polylines.end());
}

// Each triangle adds exactly two points or none. xsiRemoveDuplicateSegments depends on this,
// because it pairs the points by position and one stray point would shift every later segment.
void EFastXSect::ExtractSegments(const std::vector<int>& classes, std::vector<Point3d>& out) const {
  out.clear();
  if (!m_points || !m_triangles) return;
  double plane[4];
  Point3d reference;
  PlaneCoefficients(plane, reference);
  const viewrec& view = maGetView();
  const double bearing = view.bearing[kCurrentView] * kDegreesToRadians;
  const double dip = view.dip[kCurrentView] * kDegreesToRadians;
  // The viewing direction in world coordinates. At a dip of 90 degrees it is (0,0,1) up to
  // rounding, whatever the bearing, so the end lines are vertical.
  const Point3d s{std::sin(bearing) * std::cos(dip), -std::cos(bearing) * std::cos(dip), std::sin(dip)};
  const Point3d aEnd{m_a.x + s.x, m_a.y + s.y, m_a.z + s.z};
  const Point3d bEnd{m_b.x + s.x, m_b.y + s.y, m_b.z + s.z};

  for (int t = 0; t < m_triangleCount; ++t) {
    const int* corner = m_triangles[t].corner;
    const Point3d p[3] = {m_points[corner[0]], m_points[corner[1]], m_points[corner[2]]};
    const int c0 = classes[static_cast<size_t>(corner[0])];
    // This passes over triangles wholly on one side and also those lying in the plane, whose
    // corners are all class 0.
    if (c0 == classes[static_cast<size_t>(corner[1])] && c0 == classes[static_cast<size_t>(corner[2])]) continue;
    const size_t start = out.size();
    for (int e = 0; e < 3; ++e) {
      Point3d hit;
      if (!gmSegmentPlaneIntersection(p[e], p[(e + 1) % 3], plane[0], plane[1], plane[2], plane[3], hit)) continue;
      double sx = 0, sy = 0;
      maWorldToScreen(hit, &sx, &sy);
      // The plane is seen edge-on, so its points project onto the drawn line, and the distance to
      // the segment tells whether a crossing lies between the two ends.
      if (screenDistanceToSegment(m_screen, sx, sy) <= gmTolerance) out.push_back(hit);
    }
    auto count = [&] { return out.size() - start; };
    auto last2Coincide = [&] { return coincide(out[out.size() - 2], out[out.size() - 1]); };
    auto addEndLineHits = [&] {
      Point3d hit;
      if (gmLineTriangleIntersection(m_a, aEnd, p[0], p[1], p[2], &hit)) out.push_back(hit);
      if (gmLineTriangleIntersection(m_b, bEnd, p[0], p[1], p[2], &hit)) out.push_back(hit);
    };
    // A lone crossing point is completed by the end lines inside the triangle.
    auto completeOnePoint = [&] {
      addEndLineHits();
      if (count() == 1) {
        out.pop_back();
      } else if (count() == 2) {
        // The triangle only touches the end line at its crossing point, which leaves no segment.
        if (last2Coincide()) out.resize(start);
      } else if (count() == 3) {
        if (coincide(out[start], out[start + 1]))
          out.erase(out.begin() + static_cast<long>(start) + 1);
        else
          out.pop_back();
      }
    };
    if (count() == 0) {
      // No edge crosses within the strip, yet the triangle may span its whole width. Both end
      // lines must then pierce it, and their hits form the segment.
      Point3d hitA, hitB;
      if (gmLineTriangleIntersection(m_a, aEnd, p[0], p[1], p[2], &hitA) &&
          gmLineTriangleIntersection(m_b, bEnd, p[0], p[1], p[2], &hitB)) {
        out.push_back(hitA);
        out.push_back(hitB);
      }
    } else if (count() == 1) {
      completeOnePoint();
      continue;
    } else if (count() == 3) {
      // A corner on the plane can be reported by both edges that meet there. Hits c, c, m lose the
      // second, while c, m, c and m, c, c lose the last, so c and m remain each time.
      if (coincide(out[start], out[start + 1]))
        out.erase(out.begin() + static_cast<long>(start) + 1);
      else
        out.pop_back();
    }
    // Two equal hits mean the triangle meets the strip at one point so far, so one is dropped and
    // the end lines get a chance to supply the other end.
    if (count() == 2 && last2Coincide()) {
      out.pop_back();
      completeOnePoint();
    }
  }
}

void EFastXSect::ComputeXSect() {
  try {
    CutCurrentSurface();
  } catch (const ioError& error) {
    // The failure stops here, so a caller that cuts many surfaces carries on with the next.
    utMessage(MSG_WARNING, error.what());
  }
  ClearWorkingState();
}

void EFastXSect::CutCurrentSurface() {
  ComputeMatrices();
  BuildSectionLines();
  if (!m_openPolylines.empty()) {
    TransformLinesToPlane();
    CloseSectionLoops();
  }
  // A section whose outlines could not be forced into the triangulation would have triangles
  // spilling over its outline: it is refused like an outline that could not be closed.
  if (!m_closedLoops.empty() && !TriangulateLoops()) throw ioError("Unable to cut cross section");
  // This is also reached when the plane missed the surface and there are no loops.
  if (m_tin) BuildLayer();
}

void EFastXSect::ClearWorkingState() {
  // Only the TIN's data goes. The TIN itself, the cut line and the target section stay for the
  // next surface.
  if (m_tin) tnFreeTinData(*m_tin);
  m_closedLoops.clear();
  m_openPolylines.clear();
  m_loopEdges.clear();
  m_loopDepths.clear();
  m_points = nullptr;
  m_triangles = nullptr;
}
