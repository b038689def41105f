#pragma once
// Arc vertices spaced by the element size: the spacing between consecutive vertices follows the size
// profile along the arc as nearly as a whole number of segments allows. The map-to-mesh driver respaces
// the arcs of the marked polygons that take their sizes from a dataset; paving respaces each new row.
#include <vector>

#include "base/geom/Point3d.h"

struct farcrec;

// A point of an arc's size profile: where, its elevation and the element size there.
struct SizePoint {
  double x = 0.0, y = 0.0, z = 0.0, size = 0.0;
};

// The new points of a path spaced by its profile, from its first to its last point (both kept). A
// final partial element of at least half a size counts as a whole one; a closed path keeps at least
// the profile points at m / 3 and 2m / 3. False for a closed path of fewer than three points.
bool myiPlaceBySize(const std::vector<SizePoint>& profile, bool closed, std::vector<Point3d>& out);
// The arc's points with the size function at each, clamped to the minimum and maximum size.
std::vector<SizePoint> myiGetArcSizePoints(const farcrec* arc);
// Replaces profile a by the two merged by plan arc length, each size the mean of both profiles there.
void myiAveragePavingWeightArrays(std::vector<SizePoint>& a, const std::vector<SizePoint>& b);
// A closed front row respaced by the size function along its path (no closing copy in or out); empty
// for fewer than three points.
std::vector<Point3d> myiRedistributeBoundaryArcs(const std::vector<Point3d>& row);
// Respaces the arc's vertices by the profile; false when the placement fails.
bool myiRedistSingleScalarArc(farcrec* arc, const std::vector<SizePoint>& profile);
// Before meshing: the arcs of the selected polygons sized by a dataset (types 4 and 5) are respaced by
// the size function; the arc point counts are set. False when such a polygon has no size dataset (or
// its set or dataset has been deleted since it was bound) or an arc fails. Shows "Redistributing polygon %d of %d." per loop.
bool myiRedistributePolygonArcs();
// The point-count attribute of every arc of the polygons' outside loops: its unselected vertices plus
// 2; a loop of one arc with fewer than two of them takes 4 (three segments), a loop of two arcs
// without any takes 3 on each (two segments).
void myiSetArcPointCounts();
