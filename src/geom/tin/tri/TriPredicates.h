#pragma once
// Exact orientation and in-circle tests of the triangulator.
//
// Adaptive-precision predicates after Shewchuk (1997): a plain floating-point evaluation is accepted when
// an a-priori error bound proves its sign, otherwise the determinant is refined on exact expansions
// (TriExpansion.h) in up to four stages. The sign, and an exact zero, are correct for every double input;
// callers use only the sign. Usual cost: a dozen flops; nearly degenerate input costs up to a few
// thousand. Needs double arithmetic rounded to nearest without contraction (see the folder's CMakeLists).

// Computes the splitter and the error bounds from the machine epsilon; called at the start of every run.
void triInitPredicates();

// Positive when a, b, c are counter-clockwise, negative when clockwise, 0 when collinear.
double triOrientation(const double* a, const double* b, const double* c);
// Positive when d lies inside the circle through the counter-clockwise a, b, c, negative outside, 0 on it.
double triInCircle(const double* a, const double* b, const double* c, const double* d);

// The refinement stages, for the two tests above only.
double triOrientationAdapt(const double* a, const double* b, const double* c, double detsum);
double triInCircleAdapt(const double* a, const double* b, const double* c, const double* d, double permanent);

// The error bounds of the current run, exposed so that tests can check them against IEEE values.
struct TriPredicateBounds {
  double epsilon;
  double result;
  double orientation[3];
  double inCircle[3];
};
const TriPredicateBounds& triPredicateBounds();
