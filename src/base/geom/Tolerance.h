#pragma once
// The program-wide geometric tolerance: the distance up to which two coordinates count as equal in the
// geometry routines that take no explicit tolerance. Whole operations set it from the size of their
// data; the geometry routines only read it.

inline constexpr double kDefaultGeometricTolerance = 1e-9;

extern double gmTolerance;

// Back to the start value; a new project calls this.
void gmResetTolerance();
