#pragma once
// Crout LU factorisation with implicit (scaled) partial pivoting and the matching substitution, written
// once for row-pointer and fixed-size matrices. Internal to the mx solvers.
//
// A matrix whose best scaled pivot falls to kRelativePivotFloor or below is singular at its own scale:
// it is reported as a failure instead of being factored with a tiny pivot into huge values.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

namespace mxdetail {

inline double relativePivotFloor(int n) { return 8.0 * n * DBL_EPSILON; }

enum class Ties { FirstRow, LastRow };

// M is a view providing at(i, j) and swapRows(i, j). perm[j] receives the row swapped with row j at step j.
template <class M>
bool luFactor(const M& a, int n, int* perm, double& parity, Ties ties) {
  std::vector<double> scale(static_cast<std::size_t>(n));
  parity = 1.0;
  for (int i = 0; i < n; ++i) {
    double big = 0.0;
    for (int j = 0; j < n; ++j) big = std::max(big, std::fabs(a.at(i, j)));
    if (big == 0.0) return false;
    scale[i] = 1.0 / big;
  }
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < j; ++i) {
      double sum = a.at(i, j);
      for (int k = 0; k < i; ++k) sum -= a.at(i, k) * a.at(k, j);
      a.at(i, j) = sum;
    }
    double best = 0.0;
    int pivot = j;
    for (int i = j; i < n; ++i) {
      double sum = a.at(i, j);
      for (int k = 0; k < j; ++k) sum -= a.at(i, k) * a.at(k, j);
      a.at(i, j) = sum;
      double merit = scale[i] * std::fabs(sum);
      if (merit > best || (ties == Ties::LastRow && merit == best && merit > 0.0)) {
        best = merit;
        pivot = i;
      }
    }
    if (best <= relativePivotFloor(n)) return false;
    if (pivot != j) {
      a.swapRows(pivot, j);
      parity = -parity;
      scale[pivot] = scale[j];
    }
    perm[j] = pivot;
    if (j < n - 1)
      for (int i = j + 1; i < n; ++i) a.at(i, j) /= a.at(j, j);
  }
  return true;
}

// Forward and back substitution in place; leading zeros of the permuted right-hand side skip their
// products.
template <class M>
void luSubstitute(const M& a, int n, const int* perm, double* b) {
  int first = -1;
  for (int i = 0; i < n; ++i) {
    int p = perm[i];
    double sum = b[p];
    b[p] = b[i];
    if (first >= 0)
      for (int k = first; k < i; ++k) sum -= a.at(i, k) * b[k];
    else if (sum != 0.0)
      first = i;
    b[i] = sum;
  }
  for (int i = n - 1; i >= 0; --i) {
    double sum = b[i];
    for (int k = i + 1; k < n; ++k) sum -= a.at(i, k) * b[k];
    b[i] = sum / a.at(i, i);
  }
}

// Views over the two storage forms; T or Rows is const for a read-only view.
template <class T>
struct FlatView {
  T* data;
  int n;
  T& at(int i, int j) const { return data[i * n + j]; }
  void swapRows(int i, int j) const {
    for (int k = 0; k < n; ++k) std::swap(data[i * n + k], data[j * n + k]);
  }
};

template <class Rows>
struct RowView {
  Rows& rows;
  decltype(auto) at(int i, int j) const { return (rows[i][j]); }
  void swapRows(int i, int j) const { std::swap(rows[i], rows[j]); }
};

}  // namespace mxdetail
