#include "map/meshgen/ArcSpline.h"

#include <cmath>

#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"

namespace {

constexpr int kSteps = 20;  // chords per saved segment when measuring and walking the spline

Point3d operator+(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d operator-(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d operator*(double s, const Point3d& a) { return {s * a.x, s * a.y, s * a.z}; }

// Cubic Hermite tangents: central differences inside, extrapolated at the ends.
std::vector<Point3d> tangents(const std::vector<Point3d>& P) {
  const size_t m = P.size();
  std::vector<Point3d> T(m);
  if (m == 2) return {P[1] - P[0], P[1] - P[0]};
  for (size_t i = 1; i + 1 < m; ++i) T[i] = 0.5 * (P[i + 1] - P[i - 1]);
  T[0] = 2.0 * (P[1] - P[0]) - T[1];
  T[m - 1] = 2.0 * (P[m - 1] - P[m - 2]) - T[m - 2];
  return T;
}

// The spline sampled at t = 0, 0.05, ..., 1 on every saved segment, in order.
std::vector<Point3d> samples(const std::vector<Point3d>& P) {
  const std::vector<Point3d> T = tangents(P);
  std::vector<Point3d> out{P[0]};
  for (size_t i = 0; i + 1 < P.size(); ++i)
    for (int s = 1; s <= kSteps; ++s) {
      const double t = static_cast<double>(s) / kSteps, t2 = t * t, t3 = t2 * t;
      out.push_back((2 * t3 - 3 * t2 + 1) * P[i] + (t3 - 2 * t2 + t) * T[i] + (-2 * t3 + 3 * t2) * P[i + 1] +
                    (t3 - t2) * T[i + 1]);
    }
  return out;
}

double planLength(const Point3d& a, const Point3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Cumulative fractions K0 = 0 .. Ka = 1 of a geometric spacing whose last step is bias times the first.
std::vector<double> fractions(int a, double bias) {
  std::vector<double> K(a + 1, 0.0);
  K[a] = 1.0;
  if (a < 2) return K;
  const double r0 = bias <= 1.0 ? (bias < 0.0 ? 0.1 : bias) : 1.0 / bias;
  const double q = std::pow(10.0, std::log10(r0) / (a - 1));
  double f = 0.0;
  for (int j = 0; j < a; ++j) f += std::pow(q, j);
  for (int j = 1; j < a; ++j) K[j] = K[j - 1] + std::pow(q, j - 1) / f;
  if (bias > 1.0) {
    const std::vector<double> forward = K;
    for (int j = 0; j <= a; ++j) K[j] = 1.0 - forward[a - j];
  }
  return K;
}

}  // namespace

bool meiRedistributeArcBySpline(coveragerec* coverage, farcrec* arc, int segments, double bias,
                                const std::vector<Point3d>& saved) {
  if (!arc || segments < 1 || saved.size() < 2) return false;
  std::vector<Point3d> result;
  if (segments > 1) {
    const std::vector<Point3d> curve = samples(saved);
    double total = 0.0;
    for (size_t i = 1; i < curve.size(); ++i) total += planLength(curve[i - 1], curve[i]);
    if (!(total > 0.0)) return false;
    std::vector<double> K = fractions(segments, bias);
    int j = 1;
    double reached = 0.0;
    for (size_t i = 1; i < curve.size() && j < segments; ++i) {
      const double step = planLength(curve[i - 1], curve[i]);
      // Coinciding saved points give steps of no length: nothing can be placed on them.
      if (step <= 0.0) continue;
      for (; j < segments && reached + step >= K[j] * total; ++j)
        result.push_back(curve[i - 1] + ((K[j] * total - reached) / step) * (curve[i] - curve[i - 1]));
      reached += step;
    }
    while (static_cast<int>(result.size()) < segments - 1) result.push_back(saved.back());
  }
  // The arc's vertices are reused in order; surplus ones go, missing ones are appended.
  fvertexlink* link = arc->vertices;
  fvertexlink* last = nullptr;
  for (const Point3d& p : result) {
    if (link) {
      link->vertex->x = p.x, link->vertex->y = p.y, link->vertex->z = p.z;
      last = link;
      link = link->next;
    } else {
      feInsertVertexAfter(coverage, arc, last, p.x, p.y, p.z, false);
    }
  }
  // Surplus vertices leave the coverage with their entries in its vertex-to-arc index.
  while (link) {
    fpointrec* surplus = link->vertex;
    link = link->next;
    feDeleteFeaturePoint(&coverage->nodes, surplus, 'v', arc);
  }
  return true;
}
