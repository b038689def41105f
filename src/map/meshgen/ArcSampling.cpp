/*
 * Turns a scatter set into a triangulated surface and reads the values of that surface along an
 * arc. meiSampleArcProfile first calls meiInsertArcCrossings, which adds a vertex wherever the arc
 * crosses a triangle edge. After that a segment's midpoint is enough to tell whether the segment
 * lies on the surface. Sampling therefore changes the arc permanently, not just the profile.
 */
#include "map/meshgen/ArcSampling.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "base/geom/Tolerance.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/topology/NodeVertexConversion.h"

namespace {

using Segment = std::pair<Point3d, Point3d>;

// The plan crossing of p-q with the edge a-b inside both, with the edge's value there; false when
// they miss or run parallel.
bool crossing(const Point3d& p, const Point3d& q, const Point3d& a, const Point3d& b, double& t, Point3d& at) {
  // Solves p + t * r = a + u * s with cross products. For p (0,0), q (10,0) and an edge from
  // (4,-1) with z 2 to (4,3) with z 6, the denominator is 40, t is 0.4 and u is 0.25, so the
  // crossing is (4,0) with z 3.
  const double rx = q.x - p.x, ry = q.y - p.y, sx = b.x - a.x, sy = b.y - a.y;
  const double denominator = rx * sy - ry * sx;
  if (std::fabs(denominator) < 1e-300) return false;
  t = ((a.x - p.x) * sy - (a.y - p.y) * sx) / denominator;
  const double u = ((a.x - p.x) * ry - (a.y - p.y) * rx) / denominator;
  // The slack keeps crossings exactly at an end of either line from being lost to rounding.
  const double slack = 1e-12;
  if (t < -slack || t > 1 + slack || u < -slack || u > 1 + slack) return false;
  at = {p.x + t * rx, p.y + t * ry, a.z + u * (b.z - a.z)};
  return true;
}

// The value at the point inside one of the triangles; false outside them all.
bool valueAt(const SampledSurface& surface, double x, double y, double& value) {
  for (const auto& t : surface.triangles) {
    // Twice the signed area of the triangle. Dividing by it makes the weights independent of
    // whether the corners run clockwise or not; a triangle without area is skipped.
    const double whole = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
    if (std::fabs(whole) < 1e-300) continue;
    const double u = ((t[1].x - x) * (t[2].y - y) - (t[2].x - x) * (t[1].y - y)) / whole;
    const double v = ((x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (y - t[0].y)) / whole;
    const double w = 1.0 - u - v;
    const double slack = -1e-9;
    if (u < slack || v < slack || w < slack) continue;
    // The weights u, v and w add up to 1. In a triangle (0,0), (4,0), (0,4) with values 0, 8 and
    // 4, the point (1,1) has weights 0.5, 0.25 and 0.25, which gives 3.
    value = u * t[0].z + v * t[1].z + w * t[2].z;
    return true;
  }
  return false;
}

// Every triangle edge once.
std::vector<Segment> surfaceEdges(const SampledSurface& surface) {
  std::map<std::pair<std::pair<double, double>, std::pair<double, double>>, Segment> edges;
  for (const auto& t : surface.triangles)
    for (int k = 0; k < 3; ++k) {
      const Point3d& a = t[k];
      const Point3d& b = t[(k + 1) % 3];
      const std::pair<double, double> u{a.x, a.y}, v{b.x, b.y};
      // Neighbouring triangles may run along a shared edge in opposite directions, so the key puts
      // the smaller end first. Two triangles with a common edge give 5 entries, not 6.
      edges.try_emplace(u < v ? std::pair{u, v} : std::pair{v, u}, Segment{a, b});
    }
  std::vector<Segment> list;
  for (const auto& [key, edge] : edges) list.push_back(edge);
  return list;
}

}  // namespace

SampledSurface meiSurfaceOfScatterSet(const scatterrec& set, functionrec& dataSet) {
  SampledSurface surface;
  std::vector<float> values;
  std::vector<unsigned char> active;
  dataSet.GetScalarValues(dataSet.GetCurrentTimestep(), values, active);
  std::vector<Point3d> points;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    const size_t index = points.size();
    // The data set's values are matched to the points by position in the list; a point beyond the
    // end of the values uses its own scalarValue.
    points.push_back({v->x, v->y, index < values.size() ? values[index] : v->scalarValue});
  }
  PlanarTriangulation tri;
  // A failed triangulation returns a surface without triangles, which meiSampleArcProfile answers
  // with false.
  if (!gmTriangulatePoints(points, tri)) return surface;
  for (const auto& c : tri.corners) surface.triangles.push_back({points[c[0]], points[c[1]], points[c[2]]});
  return surface;
}

void meiInsertArcCrossings(farcrec* arc, const SampledSurface& surface) {
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  double xmin = points[0].x, xmax = xmin, ymin = points[0].y, ymax = ymin;
  for (const Point3d& p : points)
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  // The search grid has k by k cells, at most 100 each way. The list holds at least the two end
  // nodes, so k is 1 or more.
  const int k = std::min(100, static_cast<int>(points.size()) - 1);
  // The lower limit on the cell size avoids a division by zero for an arc that runs exactly along
  // x or y.
  const double dx = std::max((xmax - xmin) / k, 0.001), dy = std::max((ymax - ymin) / k, 0.001);
  // Limited before the conversion: an edge far longer than the arc's cells would not fit an int.
  const auto cell = [&](double v, double lo, double d) {
    // With lo 0, d 2 and k 5, a value of 10 gives 5 and is limited to 4, so the far border belongs
    // to the last cell.
    return static_cast<int>(std::clamp(std::floor((v - lo) / d), 0.0, static_cast<double>(k - 1)));
  };
  const std::vector<Segment> edges = surfaceEdges(surface);
  std::vector<std::vector<int>> grid(static_cast<size_t>(k * k));
  for (size_t e = 0; e < edges.size(); ++e) {
    const auto& [a, b] = edges[e];
    if (std::max(a.x, b.x) < xmin || std::min(a.x, b.x) > xmax || std::max(a.y, b.y) < ymin || std::min(a.y, b.y) > ymax)
      continue;
    // An edge is entered in every cell its bounding box touches. That may be more cells than it
    // passes through, which costs time but misses no crossing.
    for (int i = cell(std::min(a.x, b.x), xmin, dx); i <= cell(std::max(a.x, b.x), xmin, dx); ++i)
      for (int j = cell(std::min(a.y, b.y), ymin, dy); j <= cell(std::max(a.y, b.y), ymin, dy); ++j)
        grid[static_cast<size_t>(i * k + j)].push_back(static_cast<int>(e));
  }
  const double tolerance = gmTolerance;
  fvertexlink* position = nullptr;  // the entry after which the segment's crossings go
  // next follows the vertices the arc had at the start, in step with the copied points, so
  // inserted vertices are never taken for the end of a segment.
  fvertexlink* next = arc->vertices;
  for (size_t s = 0; s + 1 < points.size(); ++s) {
    const Point3d& p = points[s];
    const Point3d& q = points[s + 1];
    // A set, because the same edge can be listed in several of the cells the segment covers.
    std::set<int> near;
    for (int i = cell(std::min(p.x, q.x), xmin, dx); i <= cell(std::max(p.x, q.x), xmin, dx); ++i)
      for (int j = cell(std::min(p.y, q.y), ymin, dy); j <= cell(std::max(p.y, q.y), ymin, dy); ++j)
        near.insert(grid[static_cast<size_t>(i * k + j)].begin(), grid[static_cast<size_t>(i * k + j)].end());
    std::vector<std::pair<double, Point3d>> found;
    for (int e : near) {
      double t = 0.0;
      Point3d at;
      if (!crossing(p, q, edges[static_cast<size_t>(e)].first, edges[static_cast<size_t>(e)].second, t, at)) continue;
      // A crossing at an end of the segment already has a node or vertex there, so no second one
      // is added.
      const bool atEnd = (std::fabs(at.x - p.x) <= tolerance && std::fabs(at.y - p.y) <= tolerance) ||
                         (std::fabs(at.x - q.x) <= tolerance && std::fabs(at.y - q.y) <= tolerance);
      if (!atEnd) found.push_back({t, at});
    }
    // Sorting by t orders the crossings from p to q and puts those at the same place next to each
    // other. An arc through a triangle corner meets several edges there, and the check below keeps
    // one.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t f = 0; f < found.size(); ++f) {
      if (f > 0 && std::fabs(found[f].second.x - found[f - 1].second.x) <= tolerance &&
          std::fabs(found[f].second.y - found[f - 1].second.y) <= tolerance)
        continue;
      // The crossing takes the surface's value on the edge, not the arc's own z.
      feInsertVertexAfter(arc->owner, arc, position, found[f].second.x, found[f].second.y, found[f].second.z, false);
    }
    // The segment's end vertex is passed: the next crossings go behind it.
    if (next) {
      position = next;
      next = next->next;
    }
  }
}

// Fills the profile with plan positions and surface values. Say the surface lies under B-C of an
// arc A-B-C-D: the result is A with the outside value, B and C with surface values, a gap marker,
// then D with the outside value. gap may be null and is only ever set to true, so the caller gives
// it its starting value. An arc wholly off the surface still returns true.
bool meiSampleArcProfile(farcrec* arc, std::vector<Point3d>& profile, double outsideValue, bool* gap,
                         const SampledSurface& surface) {
  profile.clear();
  if (surface.triangles.empty()) return false;
  meiInsertArcCrossings(arc, surface);
  // Read again after the insertion, so that the new vertices split the arc at the triangle edges.
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  bool on = false;
  for (size_t s = 0; s + 1 < points.size(); ++s) {
    const Point3d& h = points[s];
    const Point3d& i = points[s + 1];
    double value = 0.0;
    if (!valueAt(surface, (h.x + i.x) / 2, (h.y + i.y) / 2, value)) {
      // A marker is written only on leaving the surface; an arc that starts outside gets none for
      // its first stretch.
      if (on) {
        profile.push_back({kProfileGap, kProfileGap, kProfileGap});
        if (gap) *gap = true;
        on = false;
      } else if (profile.empty()) {
        profile.push_back({h.x, h.y, outsideValue});
      }
      profile.push_back({i.x, i.y, outsideValue});
      continue;
    }
    double hv = outsideValue;
    valueAt(surface, h.x, h.y, hv);
    if (profile.empty())
      profile.push_back({h.x, h.y, hv});
    else if (!on && profile.back().x != kProfileGap)
      profile.back().z = hv;
    // The outside value remains when rounding puts the end point just off every triangle, although
    // the midpoint was on one.
    double iv = outsideValue;
    valueAt(surface, i.x, i.y, iv);
    profile.push_back({i.x, i.y, iv});
    on = true;
  }
  return !profile.empty();
}
