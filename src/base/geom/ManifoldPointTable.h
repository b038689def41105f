#pragma once
// The table that merges coincident points while a Voronoi cell is built: 2,047 buckets of point records
// chained through their next links, keyed on the coordinates truncated to steps of 1/1023. The table
// lends the records' links; a point in the table must not be freed on its own.
#include <span>

#include "base/geom/ManifoldPool.h"

inline constexpr int kManifoldPointBuckets = 2047;

// The table's point within 1e-8 of the given point in each of x, y and z, or a new point record
// (active, marked for checking) appended to its bucket; null after an out-of-memory report. Points on
// either side of a bucket boundary are still found, so no point is ever entered twice.
mnRecord* mnFindOrAddPoint(const Manifold& point);
// Empties every bucket without releasing the records.
void mnClearPointTable();
// Moves every point of the table to the point free list and empties the buckets.
void mnReleasePointTable();

// Deactivates each table point still marked for checking that lies outside the box spanned by corners
// 0 and 6 (widened by gmTolerance) or below any plane of the chain (n . p + d <= -1e-8), then clears its
// mark. Corners below any plane are deactivated too.
void mnClipPoints(const mnRecord* planes, std::span<mnRecord* const, 8> corners);
