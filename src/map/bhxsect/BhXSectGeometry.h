#pragma once
// Plan-view tests between cross sections: where two segments cross and whether the plan lines of
// two sections cross. Shared end points count as met and are never a crossing of two sections.
#include "base/geom/Point3d.h"

struct bhxsectrec;

// True when the segments s1-s2 and t1-t2 meet: at a shared end (the point is then s1), or at the
// crossing of their lines within t's range (no range test when only s is vertical).
bool bxSegmentIntersection(const Point3d& s1, const Point3d& s2, const Point3d& t1, const Point3d& t2, Point3d& at);
// True when the plan lines between the borehole tops cross strictly inside both sections.
bool bxXSectsIntersect(const bhxsectrec& a, const bhxsectrec& b);
