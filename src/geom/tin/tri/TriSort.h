#pragma once
// Ordering of the sort array for the divide-and-conquer triangulator: a full sort by x, median
// splits along either axis, and the rearrangement that lets every level of the recursion cut across the
// other axis (Dwyer's alternating cuts). Quicksort and quickselect with random pivots: expected
// O(n log n) for the sort and the whole rearrangement, O(n^2) in the (improbable) worst case.
#include <cstdint>

struct trisortrec;

// A pseudo-random number from 0 to bound - 1; 0, leaving the generator alone, when bound is 0.
// The generator state carries over from run to run.
std::uint32_t triRandomIndex(std::uint32_t bound);
// Puts the generator back to its state at program start.
void triResetRandom();

// Sorts by ascending x, ties by ascending y.
void triSortVertices(trisortrec* array, int count);
// Partitions so that the median smallest come first, along axis 0 (x, ties by y) or 1 (y, ties by x).
void triSplitAtMedian(trisortrec* array, int count, int median, int axis);
// Arranges each half of every level split at the median across the other axis, starting with axis;
// subsets of two or three stay sorted by x.
void triAlternateCuts(trisortrec* array, int count, int axis);
