/*
 * Adds two expansions, or scales one by a double, without losing a bit: a rounded running value
 * moves up through the components while each nonzero rounding error goes to the output. The
 * estimate instead collapses an expansion to one rounded double.
 */
#include "geom/tin/tri/TriExpansion.h"

namespace tri {
double splitter = 134217729.0;  // 2^27 + 1
}  // namespace tri

using namespace tri;

double triExpansionEstimate(int length, const double* e) {
  double sum = e[0];
  for (int i = 1; i < length; ++i) sum += e[i];
  return sum;
}

namespace {

// Of the two current components, the one of smaller magnitude is merged first.
bool takeFromE(double eNow, double fNow) { return (fNow > eNow) == (fNow > -eNow); }

}  // namespace

// Merges both inputs by increasing magnitude; h must not overlap e or f, which are still being
// read while it is written.
int triExpansionSum(int eLength, const double* e, int fLength, const double* f, double* h) {
  int ei = 0, fi = 0, hi = 0;
  double q, qNew, error;
  if (takeFromE(e[0], f[0])) {
    q = e[ei++];
  } else {
    q = f[fi++];
  }
  if (ei < eLength && fi < fLength) {
    if (takeFromE(e[ei], f[fi])) {
      // The component taken second is no smaller in magnitude than q, as fastTwoSum requires;
      // later sums lack that guarantee and use twoSum.
      fastTwoSum(e[ei++], q, qNew, error);
    } else {
      fastTwoSum(f[fi++], q, qNew, error);
    }
    q = qNew;
    if (error != 0.0) h[hi++] = error;
    while (ei < eLength && fi < fLength) {
      if (takeFromE(e[ei], f[fi])) {
        twoSum(q, e[ei++], qNew, error);
      } else {
        twoSum(q, f[fi++], qNew, error);
      }
      q = qNew;
      if (error != 0.0) h[hi++] = error;
    }
  }
  while (ei < eLength) {
    twoSum(q, e[ei++], qNew, error);
    q = qNew;
    if (error != 0.0) h[hi++] = error;
  }
  while (fi < fLength) {
    twoSum(q, f[fi++], qNew, error);
    q = qNew;
    if (error != 0.0) h[hi++] = error;
  }
  // Keeps one component when everything cancels: {1} + {-1} leaves q = 0 and hi = 0, giving {0},
  // length 1.
  if (q != 0.0 || hi == 0) h[hi++] = q;
  return hi;
}

int triScaleExpansion(int eLength, const double* e, double b, double* h) {
  double bHigh, bLow;
  // b is split once and reused for every component.
  split(b, bHigh, bLow);
  int hi = 0;
  double q, error;
  twoProductPresplit(e[0], b, bHigh, bLow, q, error);
  if (error != 0.0) h[hi++] = error;
  for (int i = 1; i < eLength; ++i) {
    double product1, product0, sum;
    twoProductPresplit(e[i], b, bHigh, bLow, product1, product0);
    twoSum(q, product0, sum, error);
    if (error != 0.0) h[hi++] = error;
    fastTwoSum(product1, sum, q, error);
    if (error != 0.0) h[hi++] = error;
  }
  if (q != 0.0 || hi == 0) h[hi++] = q;
  return hi;
}
