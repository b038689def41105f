#pragma once
// Which polygon of a coverage holds a point, whether a point lies in one polygon, how an arc lies
// against a polygon, and a polygon's label point (its centroid). Repeated tests against the same
// polygons are the common case, so the loop arrays are kept in a cache between calls, driven by
// flag bits: build, test any number of points, release. Each caller holds its own cache, so
// nested users cannot spoil each other's; a cache built before polygons were added or deleted must
// be rebuilt. Ring tests answer 1 inside, 0 on a loop (within gmTolerance), -1 outside.
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct farcrec;
struct fpolyrec;
struct fpolyloopsrec;

// Flag bits, run in this order within one call.
enum : int { kPipBuild = 1, kPipTest = 2, kPipRelease = 4, kPipSelectedOnly = 8 };

// The loops of every polygon after the universal one, in list order.
struct fecoveragepolycache {
  fecoveragepolycache();
  ~fecoveragepolycache();
  bool built = false;
  std::vector<std::unique_ptr<fpolyloopsrec>> loops;  // a null entry: its loops could not be had
};

// The loops of one polygon.
struct fesinglepolycache {
  fesinglepolycache();
  ~fesinglepolycache();
  std::unique_ptr<fpolyloopsrec> loops;
};

// The first polygon (after the universal one) whose outside loop holds the point and none of whose
// holes does; with boundaryCounts a point on a loop is in it. A null coverage is the active one.
// A coverage with only its universal polygon answers null at once and builds nothing.
fpolyrec* fePointInFeatPoly(fecoveragepolycache& cache, Point2d point, int flags, coveragerec* coverage,
                            bool boundaryCounts);
// 1 in the cached polygon, 0 on one of its loops, -1 outside; 0 without the test bit or a cache.
// The polygon is read only when building.
int fePointInFeatPolyCached(fesinglepolycache& cache, Point2d point, const fpolyrec* polygon, int flags);
// 2 the polygon borders the arc, or no point of the arc is inside or outside; 1 points inside and
// none outside; 0 outside and none inside; -1 both. Only the arc's points are tested.
int feClassifyArcInPolygon(const farcrec* arc, const fpolyrec* polygon);
// The area centroid of the outside loop when it lies in the polygon, else a point found on a
// horizontal line through the middle of the polygon's box, else the first outside point. The
// universal polygon is left alone.
void feComputePolygonCentroid(fpolyrec* polygon);
