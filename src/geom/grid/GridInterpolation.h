#pragma once
// Small numeric helpers of the grid code and the elevation of the 3D grid's top at a point.

// x to the integer power n by repeated squaring; 1 for n = 0, 1 / x^|n| for negative n.
double geIntPower(double x, int n);
// xs and ys hold the point, then corners 0, 1 and 2 of an axis-aligned quadrilateral (0 and 2
// opposite); values belong to corners 0..3 in order around it. Either orientation of the edge from
// corner 0 to corner 1 is allowed.
double geBilinearInterpolate(const double xs[4], const double ys[4], const double values[4]);
float geBilinearInterpolateFloat(const double xs[4], const double ys[4], const float values[4]);
// a + (b - a)·(x0 - x)/(x0 - x1), as a float.
float geLerpFloat(float a, float b, double x0, double x, double x1);
// The z of the 3D grid's top node layer at world (x, y), bilinear over the column that holds the
// point (column (1, 1) outside the grid).
double geInterpolateGridTopElevation(double x, double y);
