#include "geom/tin/tetra/TetraPredicates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geom/tin/tri/TriExpansion.h"

namespace {

// An exact value as an expansion: its components, smallest first, sum to it.
using Expansion = std::vector<double>;

Expansion sum(const Expansion& e, const Expansion& f) {
  Expansion h(e.size() + f.size());
  h.resize(std::size_t(triExpansionSum(int(e.size()), e.data(), int(f.size()), f.data(), h.data())));
  return h;
}

Expansion scale(const Expansion& e, double b) {
  Expansion h(2 * e.size());
  h.resize(std::size_t(triScaleExpansion(int(e.size()), e.data(), b, h.data())));
  return h;
}

Expansion negated(Expansion e) {
  for (double& c : e) c = -c;
  return e;
}

// p.x q.y - q.x p.y
Expansion planMinor(const Point3d& p, const Point3d& q) {
  double x[4];
  tri::productDifference(p.x, q.y, q.x, p.y, x);
  return {x, x + 4};
}

int signOf(const Expansion& e) { return e.back() > 0.0 ? 1 : e.back() < 0.0 ? -1 : 0; }

// The 3 x 3 determinant of the points' coordinates, expanded along z from their plan minors.
Expansion coordinateDeterminant(const Point3d& p, const Point3d& q, const Point3d& r, const Expansion& qr,
                                const Expansion& pr, const Expansion& pq) {
  return sum(sum(scale(qr, p.z), scale(pr, -q.z)), scale(pq, r.z));
}

// det(u, v, w) in doubles, with the sum of the magnitudes of its terms.
double determinant3(const double* u, const double* v, const double* w, double& magnitude) {
  const double m0 = v[1] * w[2], m1 = v[2] * w[1], m2 = v[2] * w[0], m3 = v[0] * w[2], m4 = v[0] * w[1],
               m5 = v[1] * w[0];
  magnitude = std::fabs(u[0]) * (std::fabs(m0) + std::fabs(m1)) + std::fabs(u[1]) * (std::fabs(m2) + std::fabs(m3)) +
              std::fabs(u[2]) * (std::fabs(m4) + std::fabs(m5));
  return u[0] * (m0 - m1) + u[1] * (m2 - m3) + u[2] * (m4 - m5);
}

constexpr double kEpsilon = 0x1p-53;

// The sign of the lifted determinant of the rows p - e (exact differences) and their squared lengths,
// expanded along the lengths as in taInSphere, on expansions kept on the stack: a fraction of the work
// of the determinant of the points themselves, which points near a lattice need at most insertions.
int liftedSignOfExactRows(const double row[4][3]) {
  // The cross products of every pair of rows, a four-component expansion an axis.
  double cross[4][4][3][4];
  for (int j = 0; j < 4; ++j)
    for (int k = j + 1; k < 4; ++k) {
      const double* u = row[j];
      const double* v = row[k];
      tri::productDifference(u[1], v[2], u[2], v[1], cross[j][k][0]);
      tri::productDifference(u[2], v[0], u[0], v[2], cross[j][k][1]);
      tri::productDifference(u[0], v[1], u[1], v[0], cross[j][k][2]);
    }
  double total[1152] = {0.0}, next[1152];
  int totalLength = 1;
  for (int i = 0; i < 4; ++i) {
    int o[3];
    for (int r = 0, n = 0; r < 4; ++r)
      if (r != i) o[n++] = r;
    // The minor det(row o0, row o1, row o2) = row o0 . (row o1 x row o2).
    double part[3][8], pair[16], minor[24];
    int partLength[3];
    for (int a = 0; a < 3; ++a) partLength[a] = triScaleExpansion(4, cross[o[1]][o[2]][a], row[o[0]][a], part[a]);
    const int pairLength = triExpansionSum(partLength[0], part[0], partLength[1], part[1], pair);
    const int minorLength = triExpansionSum(pairLength, pair, partLength[2], part[2], minor);
    // The minor times the squared length of row i, one axis at a time.
    double term[288] = {0.0}, sum[288], once[48], twice[96];
    int termLength = 1;
    for (int a = 0; a < 3; ++a) {
      const int onceLength = triScaleExpansion(minorLength, minor, row[i][a], once);
      const int twiceLength = triScaleExpansion(onceLength, once, row[i][a], twice);
      termLength = triExpansionSum(termLength, term, twiceLength, twice, sum);
      std::copy(sum, sum + termLength, term);
    }
    if (i % 2 == 0)
      for (int c = 0; c < termLength; ++c) term[c] = -term[c];
    totalLength = triExpansionSum(totalLength, total, termLength, term, next);
    std::copy(next, next + totalLength, total);
  }
  const double top = total[totalLength - 1];
  return top > 0.0 ? 1 : top < 0.0 ? -1 : 0;
}

}  // namespace

int taOrientation(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d) {
  const double u[3] = {a.x - d.x, a.y - d.y, a.z - d.z}, v[3] = {b.x - d.x, b.y - d.y, b.z - d.z},
               w[3] = {c.x - d.x, c.y - d.y, c.z - d.z};
  double magnitude;
  const double det = determinant3(u, v, w, magnitude);
  // Three rounded factors a term and five additions: 16 roundings of the magnitudes bound the error.
  if (std::fabs(det) > 16.0 * kEpsilon * magnitude) return det > 0.0 ? 1 : -1;
  // det(a - d, b - d, c - d) is the 4 x 4 determinant of rows (x, y, z, 1), expanded along the ones.
  const Point3d* p[4] = {&a, &b, &c, &d};
  Expansion minor[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) minor[i][j] = planMinor(*p[i], *p[j]);
  auto triple = [&](int i, int j, int k) {
    return coordinateDeterminant(*p[i], *p[j], *p[k], minor[j][k], minor[i][k], minor[i][j]);
  };
  return signOf(sum(sum(negated(triple(1, 2, 3)), triple(0, 2, 3)), sum(negated(triple(0, 1, 3)), triple(0, 1, 2))));
}

int taInSphereExact(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, const Point3d& e) {
  const Point3d* p[5] = {&a, &b, &c, &d, &e};
  // Near neighbours mostly differ exactly (their coordinates within a factor of two of each other):
  // then the determinant of the differences decides, as in taInSphere.
  double row[4][3];
  bool exactRows = true;
  for (int i = 0; i < 4 && exactRows; ++i) {
    const double from[3] = {p[i]->x, p[i]->y, p[i]->z}, to[3] = {e.x, e.y, e.z};
    for (int k = 0; k < 3; ++k) {
      row[i][k] = from[k] - to[k];
      exactRows = exactRows && tri::twoDiffTail(from[k], to[k], row[i][k]) == 0.0;
    }
  }
  if (exactRows) return liftedSignOfExactRows(row) * taOrientation(a, b, c, d);
  // Plan minors of every pair, then the 3 x 3 determinants of every triple (expanded along z).
  Expansion minor[5][5];
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) minor[i][j] = planMinor(*p[i], *p[j]);
  auto det3 = [&](int i, int j, int k) {
    return coordinateDeterminant(*p[i], *p[j], *p[k], minor[j][k], minor[i][k], minor[i][j]);
  };
  Expansion triple[5][5][5];
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      for (int k = j + 1; k < 5; ++k) triple[i][j][k] = det3(i, j, k);
  // The 4 x 4 determinant of rows (x, y, z, 1) of the four points other than `skip`, expanded along
  // the column of ones.
  auto orientationWithout = [&](int skip) {
    int q[4], n = 0;
    for (int i = 0; i < 5; ++i)
      if (i != skip) q[n++] = i;
    return sum(sum(negated(triple[q[1]][q[2]][q[3]]), triple[q[0]][q[2]][q[3]]),
               sum(negated(triple[q[0]][q[1]][q[3]]), triple[q[0]][q[1]][q[2]]));
  };
  // The 5 x 5 determinant of rows (x, y, z, x^2 + y^2 + z^2, 1), expanded along the lifted column:
  // the signs of its cofactors alternate from -1 for the first point.
  Expansion lifted{0.0};
  Expansion orientation;
  for (int i = 0; i < 5; ++i) {
    const Expansion m = orientationWithout(i);
    if (i == 4) orientation = m;
    const Expansion term =
        sum(sum(scale(scale(m, p[i]->x), p[i]->x), scale(scale(m, p[i]->y), p[i]->y)), scale(scale(m, p[i]->z), p[i]->z));
    lifted = sum(lifted, i % 2 == 0 ? negated(term) : term);
  }
  // With e at the centre of a sphere through the others the determinant equals their orientation, so
  // inside means the two agree in sign.
  return signOf(lifted) * signOf(orientation);
}

int taInSphere(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, const Point3d& e) {
  // Rows p - e and their squared lengths; the lifted determinant expanded along the lengths, with the
  // sum of the magnitudes of its terms. Every term is a product of at most five rounded factors, so
  // 32 roundings of that sum bound its error.
  const Point3d* p[4] = {&a, &b, &c, &d};
  double row[4][3], lift[4];
  for (int i = 0; i < 4; ++i) {
    row[i][0] = p[i]->x - e.x, row[i][1] = p[i]->y - e.y, row[i][2] = p[i]->z - e.z;
    lift[i] = row[i][0] * row[i][0] + row[i][1] * row[i][1] + row[i][2] * row[i][2];
  }
  double lifted = 0.0, liftedMagnitude = 0.0;
  for (int i = 0; i < 4; ++i) {
    const double* others[3];
    for (int r = 0, k = 0; r < 4; ++r)
      if (r != i) others[k++] = row[r];
    double magnitude;
    const double minor = determinant3(others[0], others[1], others[2], magnitude);
    lifted += (i % 2 == 0 ? -1.0 : 1.0) * lift[i] * minor;
    liftedMagnitude += lift[i] * magnitude;
  }
  if (std::fabs(lifted) > 32.0 * kEpsilon * liftedMagnitude) {
    const int orientation = taOrientation(a, b, c, d);
    if (orientation != 0) return (lifted > 0.0) == (orientation > 0) ? 1 : -1;
  }
  return taInSphereExact(a, b, c, d, e);
}

float taSphereBand(double r2, double centreError) {
  const double r = std::sqrt(r2);
  if (!(centreError <= r / 8)) return std::numeric_limits<float>::infinity();
  // For a point within twice the radius of the computed centre, the comparison of squared distances
  // is off by at most 2 |p - a| times the centre's error (|p - a| below 3.2 r) plus the rounding of
  // the two squared lengths; beyond twice the radius the point is outside whatever the error. Doubled
  // for safety, and rounded up to a float.
  // Widened before the rounding so that the float is nearly always above it without a call to
  // nextafter, which took a tenth of the solving of a sphere.
  const double band = 2.0 * (8.0 * centreError * r + centreError * centreError + 32.0 * kEpsilon * r2);
  const float wide = float(band * (1.0 + 0x1p-20));
  return double(wide) >= band ? wide : std::nextafter(wide, std::numeric_limits<float>::infinity());
}
