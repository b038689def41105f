/*
 * Clips a segment by moving its outside ends onto one boundary after another, recomputing the
 * moved end's outcode each time to decide whether the rest is inside, outside or still undecided.
 */
#include "base/geom/SegmentClip.h"

namespace {

// Moves (x, y) along the segment towards (ox, oy) by the fraction f.
void moveAlong(double& x, double& y, double ox, double oy, double f) {
  x = x * (1.0 - f) + ox * f;
  y = y * (1.0 - f) + oy * f;
}

}  // namespace

int gmOutcode(double x, double y, double xmin, double xmax, double ymin, double ymax) {
  int code = 0;
  if (x < xmin) code |= GM_OUT_LEFT;
  if (x > xmax) code |= GM_OUT_RIGHT;
  if (y > ymax) code |= GM_OUT_TOP;
  if (y < ymin) code |= GM_OUT_BOTTOM;
  return code;
}

// top is passed as ymin, so a row smaller than top sets GM_OUT_BOTTOM and one larger than bottom
// sets GM_OUT_TOP.
int gmRegionCode(double x, double y, double left, double right, double top, double bottom) {
  return gmOutcode(x, y, left, right, top, bottom);
}

// code1 and code2 must be the ends' gmOutcode values for this same rectangle. The ends may have
// been moved even when the result is 1.
int gmClipSegmentToRect(double& x1, double& y1, double& x2, double& y2, int code1, int code2, double xmin,
                        double xmax, double ymin, double ymax) {
  if (code1 == 0 && code2 == 0) return 0;
  if (code1 & code2) return 1;
  struct Boundary {
    int bit;
    bool vertical;
    double value;
  };
  const Boundary boundaries[] = {{GM_OUT_LEFT, true, xmin},
                                 {GM_OUT_RIGHT, true, xmax},
                                 {GM_OUT_BOTTOM, false, ymin},
                                 {GM_OUT_TOP, false, ymax}};
  for (const Boundary& bd : boundaries) {
    // The fraction is taken from the end being moved, so each end lands exactly on the boundary.
    if (code1 & bd.bit) {
      // Only one end has this bit, so the ends differ in this coordinate and the divisor is not
      // zero.
      double f = bd.vertical ? (bd.value - x1) / (x2 - x1) : (bd.value - y1) / (y2 - y1);
      moveAlong(x1, y1, x2, y2, f);
      code1 = gmOutcode(x1, y1, xmin, xmax, ymin, ymax);
    } else if (code2 & bd.bit) {
      double f = bd.vertical ? (bd.value - x2) / (x1 - x2) : (bd.value - y2) / (y1 - y2);
      moveAlong(x2, y2, x1, y1, f);
      code2 = gmOutcode(x2, y2, xmin, xmax, ymin, ymax);
    } else {
      continue;
    }
    if (code1 == 0 && code2 == 0) return 0;
    // In the rectangle 0 to 10, (-5, 8) to (5, 18) starts with codes 1 and 4; the first end moves
    // to (0, 13), code 4, and the shared bit rejects the segment.
    if (code1 & code2) return 1;
  }
  return 0;
}
