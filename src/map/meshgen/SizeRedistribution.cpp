/*
 * Respaces arc vertices and paving rows so that the distance between neighbours follows a size
 * profile, a polyline with an element size at each point. The profile comes from a polygon's
 * dataset or the current size function, may be averaged with a neighbouring polygon's, and goes
 * through one placement routine whose points replace the old ones. Sampling reads shared meshing
 * state, so a polygon must be bound before its arcs are sampled. Arc point counts are set last,
 * from the new vertices.
 */
#include "map/meshgen/SizeRedistribution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/progress/Progress.h"
#include "map/edit/ArcRedistribution.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/meshgen/ArcSampling.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/PolygonTessellation.h"
#include "platform/UserInterface.h"

namespace {

double planLength(const SizePoint& a, const SizePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point at plan arc length s along the profile.
Point3d pointAt(const std::vector<SizePoint>& p, double s) {
  // The last segment takes whatever length is left over and the clamp keeps the result on it. A
  // segment of zero length gives its start point instead of a division by zero.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const double l = planLength(p[i], p[i + 1]);
    if (s <= l || i + 2 == p.size()) {
      const double f = l > 0.0 ? std::clamp(s / l, 0.0, 1.0) : 0.0;
      return {p[i].x + f * (p[i + 1].x - p[i].x), p[i].y + f * (p[i + 1].y - p[i].y),
              p[i].z + f * (p[i + 1].z - p[i].z)};
    }
    s -= l;
  }
  return {p.back().x, p.back().y, p.back().z};
}

double sizeAlong(const std::vector<SizePoint>& p, double s) {
  // Walks the segments as pointAt does, so a size and a point asked for at the same s belong
  // together. Beyond the end the last size holds.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const double l = planLength(p[i], p[i + 1]);
    if (s <= l || i + 2 == p.size()) {
      const double f = l > 0.0 ? std::clamp(s / l, 0.0, 1.0) : 0.0;
      return p[i].size + f * (p[i + 1].size - p[i].size);
    }
    s -= l;
  }
  return p.back().size;
}

bool sizedType(const fpolyrec* p) { return p->props.meshType == MESH_TESSELLATE_SIZED || p->props.meshType == MESH_PAVE_SIZED; }

const scatterrec* sizeSet(const fpolyrec* p) { return static_cast<const scatterrec*>(p->props.sources[0]); }
functionrec* sizeDataSet(const fpolyrec* p) {
  return const_cast<functionrec*>(static_cast<const functionrec*>(p->props.sources[2]));
}

// False when the polygon's size dataset cannot be interpolated.
bool bindSizes(fpolyrec* p) {
  const bool bound = myiSetMeshType(p);
  myiSetSizeLimitsFromDataset(p);
  return bound;
}

// The polygon's size dataset sampled along the arc, linear between the scatter points' triangles,
// clamped to the size range; points off the dataset take the largest size.
std::vector<SizePoint> sampledSizes(farcrec* arc, const fpolyrec* p) {
  const MeshingState& s = myiState();
  std::vector<Point3d> samples;
  bool gap = false;
  if (!meiSampleArcProfile(arc, samples, s.maxSize, &gap, meiSurfaceOfScatterSet(*sizeSet(p), *sizeDataSet(p))))
    return myiGetArcSizePoints(arc);
  // Past the gap markers, the samples are the arc's points in order: their elevations come from there.
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  std::vector<SizePoint> profile;
  for (const Point3d& q : samples) {
    // Markers are dropped before counting, so the profile's length is the index of the matching
    // arc point. The z of a sample is a size, not an elevation.
    if (q.x == kProfileGap) continue;
    const double z = profile.size() < points.size() ? points[profile.size()].z : 0.0;
    profile.push_back({q.x, q.y, z, std::clamp(q.z, s.minSize, s.maxSize)});
  }
  return profile;
}

}  // namespace

// Cuts off an element each time the running count reaches one, then scales all lengths to fill the
// path. With a constant size of 2 and a length of 9, four elements leave half a one, which counts
// as a whole; the sum is 10, the scale 0.9 and the spacing 1.8. With a length of 8.5 the remaining
// quarter is dropped and four elements stretch to 2.125.
bool myiPlaceBySize(const std::vector<SizePoint>& profile, bool closed, std::vector<Point3d>& out) {
  out.clear();
  if (profile.size() < 2) return false;
  // Element lengths: the plan length walked between consecutive placed points.
  std::vector<double> elements;
  double t = 0.0, walked = 0.0, total = 0.0;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    double ax = profile[i].x, ay = profile[i].y, sa = profile[i].size;
    const SizePoint& b = profile[i + 1];
    double length = planLength(profile[i], b);
    total += length;
    // Two zero sizes would divide by zero below. The partial count restarts, but the length still
    // goes into the next element.
    if (sa + b.size == 0.0) {
      t = 0.0;
      walked += length;
      continue;
    }
    double n = 2.0 * length / (sa + b.size) + t;
    while (n >= 1.0 && length > 0.0) {
      // The distance at which the unfinished element becomes whole: d is (1 - t) times the mean of
      // sa and the linearly varying size at d. For sa 1, b.size 3, length 4 and t 0 it is 8 / 6 =
      // 1.333, where the size is 1.667.
      double d = 2.0 * (1.0 - t) * sa * length / ((sa - b.size) * (1.0 - t) + 2.0 * length);
      d = std::clamp(d, 0.0, length);
      const double f = d / length;
      ax += f * (b.x - ax);
      ay += f * (b.y - ay);
      sa = f * b.size + (1.0 - f) * sa;
      elements.push_back(walked + d);
      walked = 0.0;
      length -= d;
      t = 0.0;
      n = 2.0 * length / (sa + b.size);
    }
    if (n < 1.0) {
      t = n;
      walked += length;
    }
  }
  if (!elements.empty()) {
    // Below half a size the last placed point goes; the scale below spreads the rest of the path
    // over every element rather than lengthening the last one.
    if (t >= 0.5) elements.push_back(walked / t);
    double sum = 0.0;
    for (double e : elements) sum += e;
    const double scale = sum > 0.0 ? total / sum : 1.0;
    double s = 0.0;
    out.push_back(pointAt(profile, 0.0));
    for (size_t k = 0; k + 1 < elements.size(); ++k) {
      s += elements[k] * scale;
      out.push_back(pointAt(profile, s));
    }
  } else {
    out.push_back(pointAt(profile, 0.0));
  }
  const SizePoint& last = profile.back();
  // A closed path needs two points besides its shared end to enclose an area. With a profile of 7
  // points the fallback takes indexes 0, 2 and 4.
  if (closed && out.size() < 3) {
    const size_t m = profile.size();
    if (m < 3) return false;
    out.assign(1, pointAt(profile, 0.0));
    for (size_t index : {m / 3, 2 * m / 3}) out.push_back({profile[index].x, profile[index].y, profile[index].z});
  }
  out.push_back({last.x, last.y, last.z});
  return true;
}

std::vector<SizePoint> myiGetArcSizePoints(const farcrec* arc) {
  const MeshingState& s = myiState();
  std::vector<SizePoint> profile;
  // std::clamp needs a lower bound no greater than the upper; with a minimum of 5 and a maximum of
  // 3 both bounds become 5.
  for (const Point3d& p : feGetArcMpoints(arc))
    profile.push_back({p.x, p.y, p.z, std::clamp(myiSizeAt(p.x, p.y), s.minSize, std::max(s.minSize, s.maxSize))});
  return profile;
}

void myiAveragePavingWeightArrays(std::vector<SizePoint>& a, const std::vector<SizePoint>& b) {
  std::vector<double> at;  // plan arc lengths of the points of both profiles
  double s = 0.0;
  for (size_t i = 0; i < a.size(); s += i + 1 < a.size() ? planLength(a[i], a[i + 1]) : 0.0, ++i) at.push_back(s);
  s = 0.0;
  for (size_t i = 0; i < b.size(); s += i + 1 < b.size() ? planLength(b[i], b[i + 1]) : 0.0, ++i) at.push_back(s);
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end(), [](double x, double y) { return std::fabs(x - y) < 1e-9; }), at.end());
  std::vector<SizePoint> merged;
  // Positions come from a, only sizes from b. With sizes 2 and 4 at lengths 0 and 10 in a, and 4,
  // 4 and 8 at 0, 5 and 10 in b, the result has sizes 3, 3.5 and 6 at 0, 5 and 10.
  for (double length : at) {
    const Point3d p = pointAt(a, length);
    merged.push_back({p.x, p.y, p.z, (sizeAlong(a, length) + sizeAlong(b, length)) / 2.0});
  }
  a = std::move(merged);
}

std::vector<Point3d> myiRedistributeBoundaryArcs(const std::vector<Point3d>& row) {
  if (row.size() < 3) return {};
  std::vector<SizePoint> profile;
  for (const Point3d& p : row) profile.push_back({p.x, p.y, p.z, myiSizeAt(p.x, p.y)});
  // The closing copy lets the side from the last point back to the first be spaced too, and is
  // removed again below. Even three points then give a profile of four, enough for the closed
  // fallback.
  profile.push_back(profile.front());
  std::vector<Point3d> spaced;
  if (!myiPlaceBySize(profile, true, spaced)) return {};
  spaced.pop_back();
  return spaced;
}

bool myiRedistSingleScalarArc(farcrec* arc, const std::vector<SizePoint>& profile) {
  std::vector<Point3d> fresh;
  if (!myiPlaceBySize(profile, arc->startNode == arc->endNode, fresh)) return false;
  feSetArcVertices(arc, fresh);
  return true;
}

bool myiRedistributePolygonArcs() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return true;
  EStatusBarPrompt prompt;
  if (!myiGetQuietFlag()) prompt.Set("Preparing to redistribute arcs...");
  std::vector<fpolyrec*> marked;
  int loops = 0;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) {
    if (!p->outside || !p->selected || !sizedType(p)) continue;
    // Checked while the polygons are collected, so a missing dataset ends the run before any arc
    // has been changed.
    if (!meiSizeDatasetExists(p->props)) return false;
    marked.push_back(p);
    ++loops;
    for (const finsidelooprec* hole = p->insideLoops; hole; hole = hole->next) ++loops;
  }
  EProgress progress;
  int loop = 1;
  char text[80];
  std::snprintf(text, sizeof text, "Redistributing polygon %d of %d.", loop, loops);
  const bool shown = !marked.empty() && !myiGetQuietFlag();
  if (shown) progress.Begin(text, 0.0);
  // An arc between two marked polygons is reached from both; it is respaced once, by the first.
  std::vector<const farcrec*> done;
  for (fpolyrec* p : marked) {
    if (!bindSizes(p)) return false;
    std::vector<const farcsiderec*> heads{p->outside};
    for (const finsidelooprec* hole = p->insideLoops; hole; hole = hole->next) heads.push_back(hole->sides);
    for (const farcsiderec* head : heads) {
      for (const farcsiderec* side = head; side; side = side->next) {
        farcrec* arc = side->arc;
        if (std::find(done.begin(), done.end(), arc) != done.end()) continue;
        std::vector<SizePoint> profile = sampledSizes(arc, p);
        // An arc between two polygons sized by different datasets follows the mean of both.
        fpolyrec* other = arc->side1.polygon == p ? arc->side2.polygon : arc->side1.polygon;
        if (head == p->outside && other && other != p && other->outside && sizedType(other) &&
            meiSizeDatasetExists(other->props) &&
            other->props.sources[0] != p->props.sources[0] && other->props.sources[2] != p->props.sources[2]) {
          // Sampling uses whichever polygon is bound, so the neighbour is bound for its samples
          // and p again for the arcs that follow. If the neighbour cannot be bound, p's sizes
          // stand alone.
          if (bindSizes(other)) myiAveragePavingWeightArrays(profile, sampledSizes(arc, other));
          bindSizes(p);
        }
        if (!myiRedistSingleScalarArc(arc, profile)) return false;
        done.push_back(arc);
      }
      // The text names the next loop; after the last one only the fraction moves on.
      if (!shown) continue;
      if (++loop <= loops) {
        std::snprintf(text, sizeof text, "Redistributing polygon %d of %d.", loop, loops);
        progress.SetMessage(text);
      }
      progress.Update(static_cast<double>(loop - 1) / loops);
    }
  }
  progress.End();
  myiSetArcPointCounts();
  return true;
}

void myiSetArcPointCounts() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) {
    int arcs = 0, fewest = 1 << 30, most = 0;
    for (const farcsiderec* side = p->outside; side; side = side->next) {
      // Starts with the two end nodes; an arc with three vertices, one of them selected, ends up
      // with 4.
      int count = 2;
      for (const fvertexlink* v = side->arc->vertices; v; v = v->next)
        if (!v->vertex->selected) ++count;
      side->arc->props.values[0] = count;
      fewest = std::min(fewest, count - 2);
      most = std::max(most, count - 2);
      ++arcs;
    }
    // A loop of one or two arcs needs enough segments to stay a polygon.
    for (const farcsiderec* side = p->outside; side; side = side->next) {
      if (arcs == 1 && fewest < 2) side->arc->props.values[0] = 4;
      if (arcs == 2 && most == 0) side->arc->props.values[0] = 3;
    }
  }
}
