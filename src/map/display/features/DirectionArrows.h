#pragma once
// The direction arrow of an arc: one 3D arrow on the segment where the running plan length first
// reaches half of the arc's, its head the drawing objects' arrowhead centred on the segment's middle.
#include "base/geom/Point3d.h"

struct farcrec;

// The arrow's seven head points for the arrow from p1 to p2; false when no head could be built.
bool dpiArrowHeadPoints(const Point3d& p1, const Point3d& p2, Point3d* head);
// The head and then the shaft from p1 to p2.
void dpiDisplayArrow(const Point3d& p1, const Point3d& p2);
// The segment that carries the arc's arrow, from its start to its end; false for an arc without one.
bool dpGetArcArrowSegment(const farcrec* arc, Point3d& from, Point3d& to);
