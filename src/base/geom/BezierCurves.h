#pragma once
// Copying and splitting the program's Bezier curves. Control points are stored as they are drawn from:
// 2, 3 or 4 numbers each (coordinates, then the weight of a rational curve, in homogeneous form).
#include <vector>

struct utBezierCurve {
  int kind = 0;       // 1 rational (points carry a weight), anything else polynomial
  int dimension = 2;  // 3 for curves in space, otherwise plane curves
  int degree = 0;     // degree + 1 control points
  int header[7] = {};  // further header fields, carried along unchanged
  std::vector<double> points;

  // Numbers per control point.
  int stride() const { return (dimension == 3 ? 3 : 2) + (kind == 1 ? 1 : 0); }
};

void utCopyBezCrv(const utBezierCurve& source, utBezierCurve& destination);
// Splits at t by de Casteljau: first runs from the start to t, second from t to the end. Either output
// may be the curve itself.
void utSubdivideBezCrv(const utBezierCurve& curve, double t, utBezierCurve& first, utBezierCurve& second);
