/*
 * Solves dense and symmetric banded linear systems, and inverts and multiplies matrices. Dense
 * systems of three or more unknowns, and inversion, go through one LU factorisation that
 * overwrites the matrix with its factors and records the row swaps; the substitution then needs
 * both, unchanged, for each right-hand side. Inversion also keeps a copy of the matrix to correct
 * each solved column. The banded solver stands apart and eliminates without exchanging rows.
 */
#include "base/numerics/LinearSolvers.h"

#include <cmath>
#include <new>

#include "base/numerics/LUCore.h"

namespace {

using mxdetail::RowView;
using mxdetail::Ties;

constexpr double kTinyPivot = 1e-20;
constexpr double kTinyCoefficient = 1e-9;

// The tie rule decides which of several equally good pivot rows is taken. It can change the swaps
// and factors, so perm belongs to the one factorisation that filled it.
bool factor(DoubleMatrix& a, int n, std::vector<int>& perm, double& parity, Ties ties) {
  perm.assign(static_cast<std::size_t>(n), 0);
  return mxdetail::luFactor(RowView<DoubleMatrix>{a}, n, perm.data(), parity, ties);
}

// The entries of perm are successive swaps, not a finished permutation, and b is replaced by the
// solution.
void substitute(const DoubleMatrix& a, int n, const std::vector<int>& perm, std::vector<double>& b) {
  mxdetail::luSubstitute(RowView<const DoubleMatrix>{a}, n, perm.data(), b.data());
}

// The 2 x 2 system by elimination on the larger entry of the first row; the second pivot is tested
// against the size of the terms it comes from, so a singular system is refused.
bool solve2x2(const DoubleMatrix& a, std::vector<double>& x, const std::vector<double>& b) {
  const double floor = mxdetail::relativePivotFloor(2);
  // For rows (1, 2) and (3, 4) with right side (5, 6), the larger entry is 2: r = 4 / 2 = 2, den =
  // 3 - 2 * 1 = 1, x[0] = (6 - 10) / 1 = -4 and x[1] = (5 + 4) / 2 = 4.5.
  if (std::fabs(a[0][0]) <= std::fabs(a[0][1])) {
    if (std::fabs(a[0][1]) < kTinyCoefficient) return false;
    double r = a[1][1] / a[0][1];
    double den = a[1][0] - r * a[0][0];
    // Rows (1, 2) and (2, 4) give den = 0 and are refused. Using <= also refuses the case where
    // both terms are 0.
    if (std::fabs(den) <= floor * (std::fabs(a[1][0]) + std::fabs(r * a[0][0]))) return false;
    x[0] = (b[1] - r * b[0]) / den;
    x[1] = (b[0] - x[0] * a[0][0]) / a[0][1];
  } else {
    double r = a[1][0] / a[0][0];
    double den = a[1][1] - r * a[0][1];
    if (std::fabs(den) <= floor * (std::fabs(a[1][1]) + std::fabs(r * a[0][1]))) return false;
    x[1] = (b[1] - r * b[0]) / den;
    x[0] = (b[0] - x[1] * a[0][1]) / a[0][0];
  }
  return true;
}

}  // namespace

// Returns 0 for success and 1 for a singular matrix, the opposite sense of mxLUFactor's true and
// false.
int mxLUDecompose(DoubleMatrix& a, int n, std::vector<int>& perm, double& parity) {
  return factor(a, n, perm, parity, Ties::FirstRow) ? 0 : 1;
}

void mxLUBackSubstitute(const DoubleMatrix& a, int n, const std::vector<int>& perm, std::vector<double>& b) {
  substitute(a, n, perm, b);
}

// For n of 3 or more the matrix is left holding its factors, while for 1 and 2 it is unchanged; b
// is only read. After a false return x may already have been resized or hold nothing of use.
bool mxSolveLinearSystem(DoubleMatrix& a, std::vector<double>& x, const std::vector<double>& b, int n) {
  if (n < 1) return false;
  x.resize(static_cast<std::size_t>(n));
  if (n == 1) {
    // This limit is absolute, so a coefficient of 1e-10 is refused whatever b holds.
    if (std::fabs(a[0][0]) < kTinyCoefficient) return false;
    x[0] = b[0] / a[0][0];
    return true;
  }
  if (n == 2) return solve2x2(a, x, b);
  std::vector<int> perm;
  double parity;
  if (mxLUDecompose(a, n, perm, parity) != 0) return false;
  x.assign(b.begin(), b.begin() + n);
  mxLUBackSubstitute(a, n, perm, x);
  return true;
}

bool mxLUFactor(DoubleMatrix& a, int n, std::vector<int>& perm, double& parity) {
  return factor(a, n, perm, parity, Ties::LastRow);
}

void mxLUSolve(std::vector<double>& b, const DoubleMatrix& a, int n, const std::vector<int>& perm) {
  substitute(a, n, perm, b);
}

// Solves for the error from the residual a * x - b and subtracts it, one pass only. Here a must be
// the matrix as it was before factoring, and lu and perm must come from that same matrix.
void mxImproveSolution(int n, const DoubleMatrix& a, const DoubleMatrix& lu, const std::vector<int>& perm,
                       const std::vector<double>& b, std::vector<double>& x) {
  std::vector<double> residual(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The residual is the small difference of large terms: accumulate it in extended precision.
    long double r = -static_cast<long double>(b[i]);
    for (int j = 0; j < n; ++j) r += static_cast<long double>(a[i][j]) * x[j];
    residual[i] = static_cast<double>(r);
  }
  mxLUSolve(residual, lu, n, perm);
  for (int i = 0; i < n; ++i) x[i] -= residual[i];
}

bool mxInvertMatrix(DoubleMatrix& a, DoubleMatrix& inverse, int n) {
  try {
    // The factorisation below overwrites a, and the correction step needs the original values.
    DoubleMatrix original = a;
    std::vector<int> perm;
    double parity;
    if (!mxLUFactor(a, n, perm, parity)) return false;
    inverse.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n)));
    std::vector<double> unit(static_cast<std::size_t>(n)), column;
    for (int j = 0; j < n; ++j) {
      std::fill(unit.begin(), unit.end(), 0.0);
      unit[j] = 1.0;
      // The solve works in place, so it gets a copy; unit stays intact as the right side for the
      // correction.
      column = unit;
      mxLUSolve(column, a, n, perm);
      mxImproveSolution(n, original, a, perm, unit, column);
      for (int i = 0; i < n; ++i) inverse[i][j] = column[i];
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Here m counts the diagonal and the m - 1 places to its right. Both a and b are overwritten, even
// when the result is false. Without row exchanges a zero pivot ends the solve, though the system
// itself may have a solution.
bool mxSolveBandSymmetric(DoubleMatrix& a, std::vector<double>& x, std::vector<double>& b, int n, int m) {
  x.assign(static_cast<std::size_t>(n), 0.0);
  // Element (i, j) with j >= i lives at a[i][j - i].
  auto at = [&a](int i, int j) -> double& { return a[i][j - i]; };
  for (int i = 1; i < n; ++i) {
    for (int k = 0; k < std::min(m - 1, n - i); ++k) {
      // Only rows whose band reaches column i + k contribute: with m = 3, the diagonal takes from
      // two rows above and the next element from one.
      int rows = std::min(i, m - 1 - k);
      for (int r = i - 1; r >= i - rows; --r) {
        if (std::fabs(at(r, r)) < kTinyPivot) return false;
        at(i, i + k) -= at(r, i) * at(r, i + k) / at(r, r);
      }
    }
  }
  for (int i = 1; i < n; ++i) {
    int rows = std::min(i, m - 1);
    for (int r = i - 1; r >= i - rows; --r) {
      if (std::fabs(at(r, r)) < kTinyPivot) return false;
      b[i] -= at(r, i) / at(r, r) * b[r];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    // The last pivot is first tested here, since the passes above divide only by those of earlier
    // rows.
    if (std::fabs(at(i, i)) < kTinyPivot) return false;
    double sum = b[i];
    for (int k = 1; k <= std::min(m - 1, n - 1 - i); ++k) sum -= at(i, i + k) * x[i + k];
    x[i] = sum / at(i, i);
  }
  return true;
}

// R is cleared before the products are formed, so it must not be P or Q. P is read as n by k and Q
// as k by m.
int mxMultiply(const DoubleMatrix& P, const DoubleMatrix& Q, DoubleMatrix& R, int n, int k, int m) {
  R.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(m), 0.0));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) {
      double sum = 0.0;
      for (int l = 0; l < k; ++l) sum += P[i][l] * Q[l][j];
      R[i][j] = sum;
    }
  return n;
}
