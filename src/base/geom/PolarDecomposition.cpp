/*
 * Splits a 3 x 3 block into an orthogonal part and a symmetric stretch. mxPolarDecompose works on
 * the transposed block and averages it with its inverse transpose until it settles; at a
 * determinant of exactly 0 it hands over to mxRank2Orthogonal, which passes still lower ranks to
 * mxRank1Orthogonal. Both reduce the block by reflections, choose the orthogonal matrix in that
 * simple form and reflect back.
 */
#include "base/geom/PolarDecomposition.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Transforms.h"

namespace {

constexpr double kConvergence = 1e-6;
constexpr int kMaxIterations = 100;

double& at(double m[16], int i, int j) { return m[i * 4 + j]; }
double at(const double m[16], int i, int j) { return m[i * 4 + j]; }

void transpose3x3(const double m[16], double out[16]) {
  double t[16];
  mxIdentity4x4(t);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) at(t, i, j) = at(m, j, i);
  std::copy(t, t + 16, out);
}

void cross(const double a[3], const double b[3], double out[3]) {
  mxCrossValues(a[0], a[1], a[2], b[0], b[1], b[2], out);
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

// Each element is read before it is written, so out may be a or b, as mxPolarDecompose needs.
void mxCombine3x3(double alpha, const double a[16], double beta, const double b[16], double out[16]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) at(out, i, j) = alpha * at(a, i, j) + beta * at(b, i, j);
}

double mxNorm3x3(const double m[16], int which) {
  double best = 0.0;
  for (int i = 0; i < 3; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j) sum += which == 1 ? std::fabs(at(m, j, i)) : std::fabs(at(m, i, j));
    best = std::max(best, sum);
  }
  return best;
}

// Each row of out is the cross product of the other two rows of m, so row 0 of m times row 0 of
// out is the determinant.
void mxAdjointTranspose3x3(const double m[16], double out[16]) {
  double r[3][3];
  cross(&m[4], &m[8], r[0]);
  cross(&m[8], &m[0], r[1]);
  cross(&m[0], &m[4], r[2]);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) at(out, i, j) = r[i][j];
}

int mxLargestColumn3x3(const double m[16]) {
  double best = 0.0;
  int col = -1;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(at(m, i, j)) > best) {
        best = std::fabs(at(m, i, j));
        col = j;
      }
  return col;
}

void mxHouseholderVector(const double v[3], double u[3]) {
  double len = std::sqrt(dot(v, v));
  u[0] = v[0];
  u[1] = v[1];
  // len takes the sign of v[2] so that nothing cancels. For v = (3, 0, 4), u is (3, 0, 9) before
  // scaling and the reflection takes v to (0, 0, -5).
  u[2] = v[2] >= 0.0 ? v[2] + len : v[2] - len;
  double uu = dot(u, u);
  double s = uu > 0.0 ? std::sqrt(2.0 / uu) : 0.0;
  for (int i = 0; i < 3; ++i) u[i] *= s;
}

void mxReflectColumns(double m[16], const double u[3]) {
  for (int i = 0; i < 3; ++i) {
    double s = u[0] * at(m, 0, i) + u[1] * at(m, 1, i) + u[2] * at(m, 2, i);
    for (int j = 0; j < 3; ++j) at(m, j, i) -= u[j] * s;
  }
}

void mxReflectRows(double m[16], const double u[3]) {
  for (int i = 0; i < 3; ++i) {
    double s = dot(u, &m[i * 4]);
    for (int j = 0; j < 3; ++j) at(m, i, j) -= u[j] * s;
  }
}

void mxRank1Orthogonal(double m[16], double q[16]) {
  // Built apart and copied at the end: q may be m itself (the rank 2 case hands its block on).
  double r[16];
  mxIdentity4x4(r);
  int col = mxLargestColumn3x3(m);
  if (col >= 0) {
    double v1[3] = {at(m, 0, col), at(m, 1, col), at(m, 2, col)}, u1[3], u2[3];
    mxHouseholderVector(v1, u1);
    mxReflectColumns(m, u1);
    double v2[3] = {at(m, 2, 0), at(m, 2, 1), at(m, 2, 2)};
    mxHouseholderVector(v2, u2);
    mxReflectRows(m, u2);
    // Of a rank 1 block only element (2, 2) is left here. Its sign goes into r, and the same two
    // reflections, each its own inverse, carry r back to the original axes.
    if (at(m, 2, 2) < 0.0) at(r, 2, 2) = -1.0;
    mxReflectColumns(r, u1);
    mxReflectRows(r, u2);
  }
  std::copy(r, r + 16, q);
}

void mxRank2Orthogonal(double m[16], const double mAdjT[16], double q[16]) {
  int col = mxLargestColumn3x3(mAdjT);
  // Without a nonzero cofactor the rank is 1 or 0; a zero block ends with the identity as q.
  if (col < 0) {
    mxRank1Orthogonal(m, q);
    return;
  }
  // A nonzero cofactor column is perpendicular to the columns of a rank 2 block, so reflecting it
  // onto z clears row 2 of m. v2 then does the same for column 2.
  double v1[3] = {at(mAdjT, 0, col), at(mAdjT, 1, col), at(mAdjT, 2, col)}, u1[3], u2[3], v2[3];
  mxHouseholderVector(v1, u1);
  mxReflectColumns(m, u1);
  cross(&m[0], &m[4], v2);
  mxHouseholderVector(v2, u2);
  mxReflectRows(m, u2);
  // Read before q is written: q may be m itself.
  double w = at(m, 0, 0), x = at(m, 0, 1), y = at(m, 1, 0), z = at(m, 1, 1);
  double c, s, sign;
  // A positive 2 x 2 determinant leads to a rotation, otherwise to a reflection: w = 2, z = -3 and
  // x = y = 0 give c = -1 after scaling and the block diag(1, -1).
  if (w * z > x * y) {
    c = z + w;
    s = y - x;
    sign = 1.0;
  } else {
    c = z - w;
    s = y + x;
    sign = -1.0;
  }
  double d = std::sqrt(c * c + s * s);
  c /= d;
  s /= d;
  mxIdentity4x4(q);
  at(q, 0, 0) = sign * c;
  at(q, 0, 1) = -sign * s;
  at(q, 1, 0) = s;
  at(q, 1, 1) = c;
  mxReflectColumns(q, u1);
  mxReflectRows(q, u2);
}

void mxPolarDecompose(const double m[16], double s[16], double q[16]) {
  double mk[16], a[16], e[16];
  transpose3x3(m, mk);
  mxIdentity4x4(a);
  mxIdentity4x4(e);
  for (int iter = 0; iter < kMaxIterations; ++iter) {
    double one = mxNorm3x3(mk, 1), inf = mxNorm3x3(mk, 0);
    mxAdjointTranspose3x3(mk, a);
    double det = dot(&mk[0], &a[0]);
    if (det == 0.0) {
      mxRank2Orthogonal(mk, a, mk);
      break;
    }
    double gamma = std::sqrt(std::sqrt(mxNorm3x3(a, 1) * mxNorm3x3(a, 0) / (one * inf)) / std::fabs(det));
    std::copy(mk, mk + 16, e);
    mxCombine3x3(gamma / 2.0, mk, 1.0 / (2.0 * gamma * det), a, mk);
    mxCombine3x3(1.0, mk, -1.0, e, e);
    if (mxNorm3x3(e, 1) <= mxNorm3x3(mk, 1) * kConvergence) break;
  }
  // q is written before m is read for the last time, so q must not be m.
  transpose3x3(mk, q);
  double product[16];
  mxMultiply4x4(product, mk, m);
  mxIdentity4x4(s);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) at(s, i, j) = 0.5 * (at(product, i, j) + at(product, j, i));
}
