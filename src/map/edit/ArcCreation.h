#pragma once
// Adding arcs and joining them to what is there: an arc from a list of points, a straight arc between
// two nodes, the checks that refuse a new arc's ends, and merging one node into another.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct fpointrec;
struct farcrec;

// Two new nodes (also when the first and last points are equal) and a vertex per inner point; null
// for fewer than two points.
farcrec* feCreateArcFromPoints(coveragerec* coverage, const Point3d* points, int count);
// Null for one node twice or nodes already joined by an arc.
farcrec* feCreateArcBetweenNodes(coveragerec* coverage, fpointrec* node1, fpointrec* node2);
// start and end are the records the new arc of count points begins and ends on (null: a free
// position). False after one error message when the arc may not be made.
bool feCheckNewArcEnds(coveragerec* coverage, int count, const fpointrec* start, const fpointrec* end);
// Every arc of first now ends at second (a straight arc between them goes) and first is deleted.
fpointrec* feMergeNodes(fpointrec* first, fpointrec* second);
