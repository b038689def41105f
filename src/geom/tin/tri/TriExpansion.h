#pragma once
// Floating-point expansion arithmetic for the exact orientation and in-circle tests.
//
// An expansion is an array of doubles, ordered by increasing magnitude and non-overlapping, whose exact
// sum is the value it stands for (Shewchuk, "Adaptive Precision Floating-Point Arithmetic and Fast Robust
// Geometric Predicates", 1997). The routines below drop zero components; an expansion always has at least
// one component, a single 0 standing for zero.
//
// Every operation here is exact only when each intermediate result is rounded to double, to nearest:
// files that include this header are compiled without floating-point contraction or fast-math.

namespace tri {

// The splitter of the current run (2^27 + 1 for IEEE doubles); set by triInitPredicates.
extern double splitter;

// a + b = x + y exactly, for any a and b.
inline void twoSum(double a, double b, double& x, double& y) {
  x = a + b;
  const double bVirtual = x - a;
  const double aVirtual = x - bVirtual;
  y = (a - aVirtual) + (b - bVirtual);
}

// a + b = x + y exactly, provided |a| >= |b|.
inline void fastTwoSum(double a, double b, double& x, double& y) {
  x = a + b;
  y = b - (x - a);
}

// The rounding error of x = a - b, so that a - b = x + y exactly.
inline double twoDiffTail(double a, double b, double x) {
  const double bVirtual = a - x;
  const double aVirtual = x + bVirtual;
  return (a - aVirtual) + (bVirtual - b);
}

inline void twoDiff(double a, double b, double& x, double& y) {
  x = a - b;
  y = twoDiffTail(a, b, x);
}

// Splits a into two halves of at most 26 significant bits each: a = high + low.
inline void split(double a, double& high, double& low) {
  const double c = splitter * a;
  high = c - (c - a);
  low = a - high;
}

// a * b = x + y exactly, with b already split.
inline void twoProductPresplit(double a, double b, double bHigh, double bLow, double& x, double& y) {
  x = a * b;
  double aHigh, aLow;
  split(a, aHigh, aLow);
  const double err1 = x - aHigh * bHigh;
  const double err2 = err1 - aLow * bHigh;
  const double err3 = err2 - aHigh * bLow;
  y = aLow * bLow - err3;
}

inline void twoProduct(double a, double b, double& x, double& y) {
  double bHigh, bLow;
  split(b, bHigh, bLow);
  twoProductPresplit(a, b, bHigh, bLow, x, y);
}

// a * a = x + y exactly.
inline void square(double a, double& x, double& y) {
  x = a * a;
  double aHigh, aLow;
  split(a, aHigh, aLow);
  const double err1 = x - aHigh * aHigh;
  const double err3 = err1 - (aHigh + aHigh) * aLow;
  y = aLow * aLow - err3;
}

// (a1 + a0) + (b1 + b0) and (a1 + a0) - (b1 + b0) as four-component expansions x[0..3], smallest first.
inline void twoTwoSum(double a1, double a0, double b1, double b0, double x[4]) {
  double i, j, k;
  twoSum(a0, b0, i, x[0]);
  twoSum(a1, i, j, k);
  twoSum(k, b1, i, x[1]);
  twoSum(j, i, x[3], x[2]);
}

inline void twoTwoDiff(double a1, double a0, double b1, double b0, double x[4]) {
  double i, j, k;
  twoDiff(a0, b0, i, x[0]);
  twoSum(a1, i, j, k);
  twoDiff(k, b1, i, x[1]);
  twoSum(j, i, x[3], x[2]);
}

// Exact a * d - b * c as a four-component expansion.
inline void productDifference(double a, double d, double b, double c, double x[4]) {
  double ad1, ad0, bc1, bc0;
  twoProduct(a, d, ad1, ad0);
  twoProduct(b, c, bc1, bc0);
  twoTwoDiff(ad1, ad0, bc1, bc0, x);
}

}  // namespace tri

// The sum of the components in order: an approximation of the expansion's value.
double triExpansionEstimate(int length, const double* e);
// h = e + f; h must have room for eLength + fLength components. Returns the length of h.
int triExpansionSum(int eLength, const double* e, int fLength, const double* f, double* h);
// h = e * b; h must have room for 2 * eLength components. Returns the length of h.
int triScaleExpansion(int eLength, const double* e, double b, double* h);
