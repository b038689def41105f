#pragma once
// Small plan-view answers about single arcs and polygons: an arc's label point and side polygons, a
// polygon's net area and outside bounds, an arc's points as a vector, and a cache of arc bounding
// boxes by arc id for runs that test many arcs against each other.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct farcrec;
struct farclist;
struct fpolyrec;

// One arc's bounds {min x, max x, min y, max y}; empty: minima DBL_MAX, maxima -DBL_MAX.
struct farcbounds {
  unsigned char valid = 0;
  double bounds[4];
  farcbounds();
};
// Indexed by arc id; the run that uses it owns it.
using farcboundscache = std::vector<farcbounds>;

// The point halfway along the arc by squared segment lengths (so on the arc, at the middle of its
// length only for equal segments); z the coverage's default elevation.
void feComputeArcLabelPoint(const coveragerec* coverage, farcrec* arc);
// The polygon on the arc's right (which 0) or left (otherwise) looking from start to end, told from
// the orientation of the first non-universal side polygon's outside loop; null when none.
fpolyrec* feGetArcSidePolygon(const farcrec* arc, int which);
// |outside loop area| less |area| of every hole; 0 for the universal polygon (and for none).
double feGetPolygonNetArea(const fpolyrec* polygon);
// The box of the outside loop; left empty (DBL_MAX, -DBL_MAX) without one.
void feGetPolygonOutsideBounds(const fpolyrec* polygon, Point3d& min, Point3d& max);
// Empties the vector and appends start node, vertices, end node.
void feGetArcPointVector(const farcrec* arc, std::vector<Point3d>& points, int* count);
// The arc's bounds when valid; else computed when asked, else null.
const double* feGetCachedArcBounds(farcboundscache& cache, const farcrec* arc, bool computeIfMissing);
void feComputeArcBounds(farcboundscache& cache, const farcrec* arc);
// Every arc of the list, the cache sized by twice the tail's id; nothing for a list without tail.
void feRebuildArcBoundsCache(farcboundscache& cache, const farclist& arcs);
