#pragma once
// Where TINs cut each other: for every pair, the segments along which their triangles intersect. Work
// is limited by boxes at three levels (TIN against TIN, triangle against the other TIN, triangle against
// triangle); otherwise the search is a plain double loop over the triangles of the pair.
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"

struct tinrec;
struct tintrianglerec;
struct contourvalueentry;

struct tnbox {
  Point3d min{0, 0, 0}, max{0, 0, 0};
};

// One entry of the box table: a TIN, the union of its triangles' boxes, and each triangle with its box.
struct tntinboxrec {
  tinrec* tin = nullptr;
  tnbox box;
  std::vector<std::pair<tnbox, const tintrianglerec*>> triangles;  // in triangle-list order
};

// The box table of the TINs, in the order given; a TIN without triangles gets an empty box that
// overlaps nothing. error is set (after an out-of-memory report) when it cannot be built.
std::vector<tntinboxrec> tniSetUpTinArray(const std::vector<tinrec*>& tins, bool& error);
// Intersects entries i and j of the table. Segments go into the entry when given, else they are drawn
// on the screen in the current colour and line width. Escape held sets abort (with a beep) and stops.
void tniIntersectTinPair(const std::vector<tntinboxrec>& table, int i, int j, contourvalueentry* segments, bool& abort);

// The segment in which triangle b crosses the plane of triangle a (unit normal, a x + b y + c z + d = 0),
// oriented so that its direction crossed with b's normal does not point away from a's normal. False for
// coplanar triangles or when b only touches the plane at one point or misses it.
bool tniTrianglePlaneSegment(const Point3d b[3], const double planeA[4], const double planeB[4], Point3d& p,
                             Point3d& q);
// Clips the segment to triangle a (corners counter-clockwise in the plane it lies in); false when
// nothing of it lies in a. A segment that runs along an edge of a counts as outside.
bool tniClipSegmentToTriangle(const Point3d a[3], const double planeA[4], Point3d& p, Point3d& q);
