#pragma once
// Refine points: places along one grid axis where the user wants a cell of a given size, the cells
// growing away from them by a bias up to a largest size. They turn an axis's edge array into an
// adaptive one; the map commands collect them from the coverages.
#include <vector>

inline constexpr int kRefineCentred = 1;   // the refine cell is centred on the point
inline constexpr int kRefineBoundary = 0;  // a cell edge lies on the point
inline constexpr int kRefineDropped = -9999;

struct refinepointrec {
  double position = 0.0;  // along the array's axis, in grid coordinates
  double baseSize = 10.0;
  double bias = 1.1;
  double maxSize = 20.0;
  int kind = kRefineCentred;
};

using RefinePoints = std::vector<refinepointrec>;

// Drops the records of both arrays that lie outside 0..length, with one warning for each.
void fdiFilterRefinePoints(RefinePoints& centres, double length, RefinePoints& boundaries);
// Drops the records within half the base size of an earlier one of the same array, then merges
// both arrays into the result sorted by position (the arrays keep their records, marked).
void fdiMergeRefinePoints(RefinePoints& boundaries, RefinePoints& centres, RefinePoints& result);
// Replaces the edge array by the edges the refine points give over 0..length; returns the number of
// cells. Both arrays are sorted by position on the way.
int fdiAdaptiveEdges(std::vector<double>& edges, double length, RefinePoints& centres, RefinePoints& boundaries);
