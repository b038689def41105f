#pragma once
// What paving works with besides its rows: the front loops (density polygons) of the polygon's
// boundary, the region they bound, merging the points of a loop that lie too close, seeding a region
// that no further row fits into, and the scratch-mesh nodes the finished fronts become.
#include <unordered_map>
#include <vector>

#include "base/geom/Point3d.h"

struct meshrec;

// A closed loop of points without a closing copy, the region on its right.
using PointLoop = std::vector<Point3d>;

// One region of the front: its outside loop (clockwise) and its holes (counter-clockwise).
struct DensityPolygon {
  PointLoop outside;
  std::vector<PointLoop> holes;
};

// Positive for a counter-clockwise loop; 0 for fewer than three points.
double myiLoopArea(const PointLoop& loop);
// The boundary loops of the current meshing polygon: the outside loop with every hole and refine
// hexagon as its holes.
std::vector<DensityPolygon> myiBuildDensityPolys();
// Inside the outside loop and outside every hole.
bool myiInDensityRegion(const DensityPolygon& region, double x, double y);
// Appends a point to a row being built. After a turn of more than 270 degrees (counter-clockwise,
// through the region) the point at the turn is dropped, the one before taking its place, so that a
// row does not fold back on itself; sharpTurn carries the turn to the next call (false to start).
void myiAddPointToArc(PointLoop& row, const Point3d& point, bool& sharpTurn);
// The loop with every two of its points nearer than the distance made one at their midpoint. Where
// the two are not neighbours the loop pinches there and falls into two; the fragments that keep the
// loop's orientation are returned, and the points of fragments too small to be a loop (fewer than three
// points or no area) go to the points, to become nodes.
std::vector<PointLoop> myiMergeClosePoints(const PointLoop& loop, double distance, std::vector<Point3d>& points);
// The points inside the region, placed at the size function: the loops are triangulated and the
// triangles walked, a point at the mean of their centroids whenever their summed area passes
// 2.5 x s^2 / 2.
std::vector<Point3d> myiSeedInteriorPoints(const DensityPolygon& region);

// The scratch-mesh nodes of paving: a point becomes a node only inside the polygon being paved and
// not within half the local size of a point taken before (boundary points count as taken), so that
// rows meeting from two sides leave no node pairs for slivers.
class FrontNodes {
 public:
  FrontNodes(meshrec& scratch, const std::vector<DensityPolygon>& boundary);
  void Add(const std::vector<Point3d>& points);

 private:
  bool Taken(double x, double y, double room) const;
  void Take(double x, double y);
  long long Key(long long i, long long j) const { return i * 2147483647LL + j; }

  meshrec& scratch_;
  std::vector<DensityPolygon> boundary_;
  double cell_ = 1.0;
  std::unordered_map<long long, std::vector<Point3d>> cells_;
};
