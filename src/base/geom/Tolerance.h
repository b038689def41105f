#pragma once
// The program-wide geometric tolerance: the distance up to which two coordinates count as equal in the
// geometry routines that take no explicit tolerance. Whole operations set it from the size of their
// data; the geometry routines only read it.

inline constexpr double kDefaultGeometricTolerance = 1e-9;

extern double gmTolerance;
// Its companion for elevations: the z range of the data over 1e9, at least 1e-6.
extern double gmToleranceZ;

// The tolerances a box of data gives: its xy diagonal over 1e9, at least 1e-9; its z range over 1e9,
// at least 1e-6.
double ComputeXYTolerance(double x1, double x2, double y1, double y2);
double ComputeZTolerance(double z1, double z2);

// Back to the start value; a new project calls this.
void gmResetTolerance();
