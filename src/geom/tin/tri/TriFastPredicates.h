#pragma once
// The floating-point filters of the exact orientation and in-circle tests, inlined into the merge and the
// base cases, where nearly every test is decided by them; only the refinement stays out of line.
//
// Internal linkage on purpose: every file that includes this header is compiled without floating-point
// contraction (see the folder's CMakeLists), and no other file's copy may stand in for it at link time.
#include <cmath>
#include <limits>

#include "geom/tin/tri/TriPredicates.h"

static_assert(std::numeric_limits<double>::is_iec559, "the error bounds assume IEEE doubles");

namespace {

// The first-stage error bounds that triInitPredicates derives from the machine epsilon, 2^-53 for IEEE
// doubles, fixed at compile time so that the filters need no memory load.
constexpr double triFilterEpsilon = 0x1p-53;
constexpr double triOrientationFilterBound = (3.0 + 16.0 * triFilterEpsilon) * triFilterEpsilon;
constexpr double triInCircleFilterBound = (10.0 + 96.0 * triFilterEpsilon) * triFilterEpsilon;

[[gnu::always_inline]] inline double triOrientationFiltered(const double* a, const double* b, const double* c) {
  const double detLeft = (a[0] - c[0]) * (b[1] - c[1]);
  const double detRight = (a[1] - c[1]) * (b[0] - c[0]);
  const double det = detLeft - detRight;
  double detsum;
  if (detLeft > 0.0) {
    if (detRight <= 0.0) return det;
    detsum = detLeft + detRight;
  } else if (detLeft < 0.0) {
    if (detRight >= 0.0) return det;
    detsum = -detLeft - detRight;
  } else {
    return det;
  }
  const double errorBound = triOrientationFilterBound * detsum;
  if (det >= errorBound || -det >= errorBound) [[likely]] return det;
  return triOrientationAdapt(a, b, c, detsum);
}

[[gnu::always_inline]] inline double triInCircleFiltered(const double* a, const double* b, const double* c,
                                                         const double* d) {
  const double adx = a[0] - d[0];
  const double bdx = b[0] - d[0];
  const double cdx = c[0] - d[0];
  const double ady = a[1] - d[1];
  const double bdy = b[1] - d[1];
  const double cdy = c[1] - d[1];

  const double bdxcdy = bdx * cdy;
  const double cdxbdy = cdx * bdy;
  const double aLift = adx * adx + ady * ady;
  const double cdxady = cdx * ady;
  const double adxcdy = adx * cdy;
  const double bLift = bdx * bdx + bdy * bdy;
  const double adxbdy = adx * bdy;
  const double bdxady = bdx * ady;
  const double cLift = cdx * cdx + cdy * cdy;

  const double det = aLift * (bdxcdy - cdxbdy) + bLift * (cdxady - adxcdy) + cLift * (adxbdy - bdxady);
  const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * aLift +
                           (std::fabs(cdxady) + std::fabs(adxcdy)) * bLift +
                           (std::fabs(adxbdy) + std::fabs(bdxady)) * cLift;
  const double errorBound = triInCircleFilterBound * permanent;
  if (det > errorBound || -det > errorBound) [[likely]] return det;
  return triInCircleAdapt(a, b, c, d, permanent);
}

}  // namespace
