/*
 * Replaces the vertices of an arc by points spaced along its old path, evenly or in a geometric
 * progression. The path is first turned into samples, relative target distances are scaled to the
 * sampled length, and one walk along the samples interpolates a point at each target. The result
 * is then laid over the arc's existing vertices, so records are reused before any is deleted or
 * inserted. A minimum and a maximum length are turned into a segment count and a bias that go
 * through the same steps.
 */
#include "map/edit/ArcRedistribution.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/Messages.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"

namespace {

double PlanDistance(const Point3d& a, const Point3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

Point3d Lerp(const Point3d& a, const Point3d& b, double f) {
  return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
}

// fa * a + fb * b.
Point3d Combine(const Point3d& a, double fa, const Point3d& b, double fb) {
  return {fa * a.x + fb * b.x, fa * a.y + fb * b.y, fa * a.z + fb * b.z};
}

// Central differences inside, ends mirrored so the curve's end tangents follow the end segments.
std::vector<Point3d> Tangents(const std::vector<Point3d>& p) {
  const std::size_t n = p.size();
  std::vector<Point3d> t(n);
  if (n == 2) {
    t[0] = t[1] = Combine(p[1], 1.0, p[0], -1.0);
    return t;
  }
  for (std::size_t i = 1; i + 1 < n; ++i) t[i] = Combine(p[i + 1], 0.5, p[i - 1], -0.5);
  // Each end tangent is chosen so that its mean with the neighbouring tangent equals the end
  // segment. For x = 0, 2, 6 the inner tangent is 3 and the ends become 1 and 5.
  t[0] = Combine(Combine(p[1], 2.0, p[0], -2.0), 1.0, t[1], -1.0);
  t[n - 1] = Combine(Combine(p[n - 1], 2.0, p[n - 2], -2.0), 1.0, t[n - 2], -1.0);
  return t;
}

Point3d Hermite(const Point3d& p0, const Point3d& t0, const Point3d& p1, const Point3d& t1, double t) {
  const double h00 = (t - 1) * (t - 1) * (2 * t + 1);
  const double h10 = t * (t - 1) * (t - 1);
  const double h01 = t * t * (3 - 2 * t);
  const double h11 = t * t * (t - 1);
  return Combine(Combine(p0, h00, t0, h10), 1.0, Combine(p1, h01, t1, h11), 1.0);
}

// The path as samples: every input point, with the spline k - 1 curve samples between each pair.
std::vector<Point3d> PathSamples(const std::vector<Point3d>& p, bool useSpline) {
  if (!useSpline) return p;
  const int k = 20;
  const double dt = 1.0 / k;
  const std::vector<Point3d> tangents = Tangents(p);
  std::vector<Point3d> samples{p[0]};
  for (std::size_t s = 0; s + 1 < p.size(); ++s) {
    double t = 0.0;
    for (int step = 1; step <= k; ++step) {
      t += dt;
      // The last step takes the input point itself, since twenty additions of dt need not land
      // exactly on 1.
      samples.push_back(step == k ? p[s + 1] : Hermite(p[s], tangents[s], p[s + 1], tangents[s + 1], t));
    }
  }
  return samples;
}

// Relative target distances u[0..m]: a geometric series whose last-to-first gap ratio is the bias.
std::vector<double> TargetDistances(int m, double bias) {
  std::vector<double> u(m + 1, 0.0);
  u[m] = 1.0;
  const double d = bias > 1.0 ? 1.0 / bias : (bias < 0.0 ? 0.1 : bias);
  // The gap changes by the factor r m - 1 times, so m must be at least 2. With m = 3 and bias
  // 0.25, r is 0.5 and u becomes 0, 0.571, 0.857, 1.
  const double r = std::pow(10.0, std::log10(d) / (m - 1));
  double g = 0.0, term = 1.0;
  for (int i = 0; i < m; ++i, term *= r) g += term;
  term = 1.0;
  for (int i = 1; i < m; ++i, term *= r) u[i] = u[i - 1] + term / g;
  // A bias above 1 was built from its reciprocal and is now mirrored: for m = 3 and bias 4 the
  // inner values 0.571 and 0.857 become 0.143 and 0.429.
  if (bias > 1.0) {
    for (int i = 0; m - i >= i; ++i) {
      const double low = 1.0 - u[m - i], high = 1.0 - u[i];
      u[i] = low;
      u[m - i] = high;
    }
  }
  return u;
}

bool IsClosed(const std::vector<Point3d>& p) {
  const Point3d& a = p.front();
  const Point3d& b = p.back();
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

bool feRedistributePolyline(const std::vector<Point3d>& points, std::vector<Point3d>& out, std::optional<int> count,
                            std::optional<double> spacing, double bias, bool useSpline) {
  if (points.size() < 2 || (!count && !spacing) || (spacing && !(*spacing > 0.0))) return false;
  const std::vector<Point3d> samples = PathSamples(points, useSpline);
  double length = 0.0;
  for (std::size_t i = 1; i < samples.size(); ++i) length += PlanDistance(samples[i - 1], samples[i]);
  const bool closed = IsClosed(points);
  int m = 0;
  if (spacing) {
    // A closed path gets at least three segments: with length 100, a spacing of 45 gives 3 when
    // closed but 2 when open.
    m = (2.5 * *spacing > length && closed) ? 3 : static_cast<int>(length / *spacing + 0.5);
  } else {
    m = *count;
    if (closed && m <= 3) m = 3;
  }
  if (m < 0) return false;
  out.assign(m + 1, points.front());
  out[m] = points.back();
  if (m < 2 || !(length > 0.0)) return true;
  std::vector<double> u = TargetDistances(m, bias);
  for (double& target : u) target *= length;
  double c = 0.0;
  int i = 1;
  for (std::size_t s = 1; s < samples.size() && i < m; ++s) {
    const Point3d& a = samples[s - 1];
    const Point3d& b = samples[s];
    const double d = PlanDistance(a, b);
    // One sample segment can take several targets: on a single segment of length 10 with m = 4 and
    // bias 1, the points at 2.5, 5 and 7.5 are set in this one loop.
    for (; i < m && c + d >= u[i]; ++i) out[i] = Lerp(a, b, d > 0.0 ? (u[i] - c) / d : 0.0);
    c += d;
  }
  return true;
}

void feSetArcVertices(farcrec* arc, const std::vector<Point3d>& fresh) {
  utWaitCursor(1);
  const int m = static_cast<int>(fresh.size()) - 1;
  int j = 1;
  fvertexlink* last = nullptr;
  fvertexlink* link = arc->vertices;
  // Ends with last on the final kept entry and link on the first surplus one. With five vertices
  // and m = 4, three are moved and two deleted.
  for (; link && j < m; last = link, link = link->next, ++j) {
    fpointrec* v = link->vertex;
    v->x = fresh[j].x;
    v->y = fresh[j].y;
    v->z = fresh[j].z;
  }
  while (link) {
    fpointrec* surplus = link->vertex;
    // Advanced first, because the deletion takes the vertex's entry out of the arc's list.
    link = link->next;
    feDeleteFeaturePoint(&arc->owner->nodes, surplus, 'v', arc);
  }
  // Appended after the last entry: the new vertices go on the arc's last segment, in order.
  for (; j < m; ++j) {
    fpointrec* v = feInsertVertexAfter(arc->owner, arc, last, fresh[j].x, fresh[j].y, fresh[j].z, false);
    if (!v) break;
    v->z = fresh[j].z;
  }
  utWaitCursor(0);
}

bool feRedistributeArcVertices(farcrec* arc, std::optional<int> count, std::optional<double> spacing, double bias,
                               bool useSpline) {
  std::vector<Point3d> fresh;
  if (!feRedistributePolyline(feGetArcMpoints(arc), fresh, count, spacing, bias, useSpline)) return false;
  feSetArcVertices(arc, fresh);
  return true;
}

bool feRedistributeArcByMinMax(farcrec* arc, double maximum, double minimum, bool useSpline) {
  if (!(maximum > 0.0) || !(minimum > 0.0)) return false;
  const double q = maximum / minimum;
  const double length = feGetArcLength(arc);
  // Each term is at least the smaller of the two lengths, so the sum passes a finite arc length in
  // the end. This is why both arguments must be positive.
  auto firstReaching = [length](double first, double ratio) {
    for (int j = 0;; ++j) {
      double sum = first;
      if (j > 0) {
        sum = 0.0;
        for (int k = 0; k <= j; ++k) sum += first * std::pow(ratio, static_cast<double>(k) / j);
      }
      if (sum >= length) return j + 1;
    }
  };
  // For length 100, minimum 10 and maximum 40, four segments sum to about 91 and five to 112, so
  // both counts are 5. For length 30 they are 2 and 1, averaged down to 1.
  const int c1 = firstReaching(minimum, q);
  const int c2 = firstReaching(maximum, 1.0 / q);
  return feRedistributeArcVertices(arc, (c1 + c2) / 2, std::nullopt, q, useSpline);
}

feArcStatistics feSelectedArcStatistics(const coveragerec* coverage) {
  feArcStatistics s;
  // These start values leave the minimum above the maximum when no segment is counted.
  s.minimum = DBL_MAX;
  s.maximum = -DBL_MAX;
  if (!coverage) return s;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (arc->selected != 1) continue;
    ++s.arcs;
    s.anyClosed = s.anyClosed || arc->startNode == arc->endNode;
    const std::vector<Point3d> p = feGetArcMpoints(arc);
    for (std::size_t i = 1; i < p.size(); ++i) {
      const double d = PlanDistance(p[i - 1], p[i]);
      ++s.segments;
      s.total += d;
      s.maximum = std::max(s.maximum, d);
      s.minimum = std::min(s.minimum, d);
    }
  }
  return s;
}
