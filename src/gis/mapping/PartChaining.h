#pragma once
// Joining the parts of a multi-part polyline into one run of points, for a shape that is to become one
// arc: parts whose ends coincide in plan view (within a tolerance) are linked, and the chain is walked
// from the first free end, each part turned where it was entered at its last point. Parts that the
// walk does not reach are left out; parts that close a ring with no free end give no points.
// Cost: quadratic in the number of parts, linear in the points.
#include <cstdint>
#include <vector>

#include "base/geom/Point3d.h"

using giPointList = std::vector<Point3d>;

// The other end a part's end is linked to: its part index and which end (0 first, 1 last); -1 free.
struct giPartLink {
  int part = -1;
  int end = -1;
};

// The ends of one part: its first and last point and their links.
struct giPartEnds {
  Point3d ends[2];
  giPartLink links[2];
};

// One list per part: part k runs from its start up to, not including, the next start; the last part
// to the last point. Starts come from files: any start outside the points or below an earlier one is
// ignored, and empty parts are left out, so no list is read past its end.
std::vector<giPointList> SplitPolylineParts(const giPointList& points, const std::vector<std::int32_t>& partStarts);
// The links of the parts' ends, each end tried against the free ends of the later parts in order.
std::vector<giPartEnds> MatchPartEnds(double tolerance, const std::vector<giPointList>& parts);
// The first free end (parts in order, first end before last); false when every end is linked.
bool FindFreePartEnd(const std::vector<giPartEnds>& links, int& part, int& end);
// The points of the chain that starts at the free end; each part is visited once.
giPointList WalkPartChain(const std::vector<giPointList>& parts, const std::vector<giPartEnds>& links, int part,
                          int end);
// The steps above in order; a shape with one part start gives its points unchanged.
giPointList ChainPolylineParts(const giPointList& points, const std::vector<std::int32_t>& partStarts,
                               double tolerance);
