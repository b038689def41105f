/*
 * Solves small fixed-size systems by viewing the flat array as a matrix and passing it to the
 * shared LU routines; the 3 x 3 and 4 x 4 entry points differ only in the template size. Factoring
 * comes first, and its in-place factors and perm then feed the substitution. The 4 x 4 inverse
 * goes its own way, eliminating in a local copy.
 */
#include "base/numerics/SmallMatrices.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "base/numerics/LUCore.h"

namespace {

using mxdetail::FlatView;

template <int N>
bool decompose(double* a, int* perm, double& parity) {
  FlatView<double> view{a, N};
  return mxdetail::luFactor(view, N, perm, parity, mxdetail::Ties::FirstRow);
}

template <int N>
void substitute(const double* a, const int* perm, double* b) {
  mxdetail::luSubstitute(FlatView<const double>{a, N}, N, perm, b);
}

template <int N>
bool solve(double* a, double* out, double* b) {
  int perm[N];
  double parity;
  // On failure this returns before b or out is written.
  if (!decompose<N>(a, perm, parity)) return false;
  substitute<N>(a, perm, b);
  std::copy(b, b + N, out);
  return true;
}

int reportSingular() {
  std::cerr << "(mxInvert4x4) Singular Matrix!" << std::endl;
  return 1;
}

}  // namespace

bool mxLUDecompose3x3(double a[9], int perm[3], double& parity) { return decompose<3>(a, perm, parity); }
void mxLUBackSubstitute3x3(const int perm[3], const double a[9], double b[3]) { substitute<3>(a, perm, b); }
bool mxSolve3x3(double a[9], double out[3], double b[3]) { return solve<3>(a, out, b); }

bool mxLUDecompose4x4(double a[16], int perm[4], double& parity) { return decompose<4>(a, perm, parity); }
void mxLUBackSubstitute4x4(const double a[16], const int perm[4], double b[4]) { substitute<4>(a, perm, b); }
bool mxSolve4x4(double a[16], double out[4], double b[4]) { return solve<4>(a, out, b); }

double mxDeterminant4x4(double a[16]) {
  int perm[4];
  double parity;
  if (!decompose<4>(a, perm, parity)) return 0.0;
  // The determinant is the product of the upper factor's diagonal, with parity restoring the sign
  // that row swaps changed.
  return parity * a[0] * a[5] * a[10] * a[15];
}

int mxInvert4x4(const double src[16], double dst[16]) {
  double a[4][4], scale[4];
  for (int i = 0; i < 4; ++i) {
    double big = 0.0;
    for (int j = 0; j < 4; ++j) {
      a[i][j] = src[i * 4 + j];
      big = std::max(big, std::fabs(a[i][j]));
    }
    if (big == 0.0) return reportSingular();
    // The scale makes pivots comparable between rows of different magnitude; it steers only the
    // choice and never multiplies the matrix.
    scale[i] = 1.0 / big;
  }
  int used[4] = {0, 0, 0, 0}, stepRow[4], stepCol[4];
  for (int step = 0; step < 4; ++step) {
    double best = 0.0;
    int row = -1, col = -1;
    for (int j = 0; j < 4; ++j) {
      // A pivot row is moved to the row numbered like its column, so one flag marks both as
      // finished.
      if (used[j] == 1) continue;
      for (int k = 0; k < 4; ++k) {
        if (used[k] > 1) return reportSingular();
        // With >= the last of equal candidates wins: for the identity the first pivot is row 3,
        // column 3.
        if (used[k] == 0 && std::fabs(a[j][k]) * scale[j] >= best) {
          best = std::fabs(a[j][k]) * scale[j];
          row = j;
          col = k;
        }
      }
    }
    if (row < 0 || best <= mxdetail::relativePivotFloor(4)) return reportSingular();
    ++used[col];
    if (row != col) {
      std::swap(a[row], a[col]);
      std::swap(scale[row], scale[col]);
    }
    stepRow[step] = row;
    stepCol[step] = col;
    double inv = 1.0 / a[col][col];
    // The pivot column is reused to hold the inverse: the 1 placed here becomes 1 / pivot in the
    // scaling below, and the zeros set in the other rows take their share likewise.
    a[col][col] = 1.0;
    for (double& v : a[col]) v *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      double f = a[r][col];
      a[r][col] = 0.0;
      for (int k = 0; k < 4; ++k) a[r][k] -= a[col][k] * f;
    }
  }
  // Row swaps during elimination become column swaps of the inverse, undone in reverse order.
  for (int step = 3; step >= 0; --step)
    if (stepRow[step] != stepCol[step])
      for (auto& r : a) std::swap(r[stepRow[step]], r[stepCol[step]]);
  // dst is written only now, so a singular matrix leaves it alone and src and dst may be the same
  // array.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) dst[i * 4 + j] = a[i][j];
  return 0;
}
