/*
 * Copies and splits curves; the split starts from full copies so that both halves inherit kind,
 * dimension, degree and header, then overwrites their points.
 */
#include "base/geom/BezierCurves.h"

#include <new>

#include "base/Messages.h"

void utCopyBezCrv(const utBezierCurve& source, utBezierCurve& destination) {
  if (&source == &destination) return;
  try {
    destination = source;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("utCopyBezCrv");
  }
}

void utSubdivideBezCrv(const utBezierCurve& curve, double t, utBezierCurve& first, utBezierCurve& second) {
  const utBezierCurve original = curve;  // the outputs may alias the curve
  utCopyBezCrv(original, first);
  utCopyBezCrv(original, second);
  const int n = original.degree, k = original.stride();
  auto at = [k](utBezierCurve& c, int point, int i) -> double& { return c.points[point * k + i]; };
  for (int level = 1; level <= n; ++level) {
    // Descending j leaves point j - 1 at the previous level until it is used: points 0, 2, 4 at t
    // = 0.5 give first 0, 1, 2 and second 2, 3, 4.
    for (int j = n; j >= level; --j)
      for (int i = 0; i < k; ++i) at(first, j, i) = (1.0 - t) * at(first, j - 1, i) + t * at(first, j, i);
    for (int i = 0; i < k; ++i) at(second, n - level, i) = at(first, n, i);
  }
}
