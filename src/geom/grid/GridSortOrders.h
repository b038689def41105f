#pragma once
// Orderings for sorting in the grid display: -1, 0 or 1 as the first comes before, with or after
// the second.

// Two floats by value.
int gdCompareFloats(float a, float b);
// Two triangles, each three corners of (x, y, z), by the view depth of their centroids: the
// farther from the viewer first.
int gdCompareTriangleDepth(const double a[9], const double b[9]);
