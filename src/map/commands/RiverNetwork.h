#pragma once
// The river network of a 1D coverage of the river model: river arcs chained into reaches through
// nodes where exactly two river arcs and no gate structure meet, the ends of gate structures classed
// by the arcs at their nodes, and the coverage's points and polygon outlines for the 1D mesh.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
class ECovAtts;
class E1DMeshStruct;
struct farcrec;
struct fpointrec;

using RiverReach = std::vector<farcrec*>;

// The arc's "Flow bc" is "river" / one of the two gate structure kinds.
bool fmIsRiverArc(const ECovAtts* atts, const farcrec* arc);
bool fmIsGateStructureArc(const ECovAtts* atts, const farcrec* arc);
// Each chain of river arcs joined end to start, in the list order of the arc it was first met at,
// from its first arc on; an arc drawn against its neighbours' direction starts a chain of its own.
void fmBuildRiverReaches(const coveragerec* coverage, const ECovAtts* atts, std::vector<RiverReach>& reaches);
// The arcs at that node of the arc (end 1 its start, 0 its end), the arc left out, are exactly one
// river arc and no gate structure.
bool fmNodeContinuesReach(const farcrec* arc, const ECovAtts* atts, int end);
// The other river arc at the arc's node in that direction (1 its start, 0 its end) when the reach
// continues there and that arc runs the same way (ends at the start, starts at the end), else null.
farcrec* fmNextReachArc(int direction, const farcrec* arc, const ECovAtts* atts);
// Sets the structure's headwater (start 1) or tailwater (start 0) from the river and structure arcs
// at the node: one of each gives end code 1; fewer than three give 2 (11 with index 2 when the node's
// x, y and z are those of one of the points, the lake outlines'); three or more give 11 with index 1.
// Nothing without a node or attributes.
void fmSetGateStructureEnd(const ECovAtts* atts, E1DMeshStruct& structure, const fpointrec* node,
                           const std::vector<Point3d>& points, int start);
// The places of the coverage's free points, and the outside loop of every polygon after the universal
// one, closed (its last point repeats the first).
void fmGetCoveragePointsAndLoops(const coveragerec* coverage, std::vector<Point3d>& points,
                                 std::vector<std::vector<Point3d>>& loops);
