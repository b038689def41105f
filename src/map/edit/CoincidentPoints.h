#pragma once
// Repairs of points that should be one: merging nodes and vertices that coincide within a
// tolerance, snapping the selected points onto one target, and joining arcs where they cross
// themselves or each other. Each works by turning the points into nodes and merging nodes, and the
// whole-coverage repairs end by removing the duplicate arcs that merging makes.
#include <functional>

#include "map/features/ArcPolygonMeasures.h"

class coveragerec;
struct fpointrec;
struct farcrec;

// Points coincide when x, y and z each differ by less than the tolerance (0.0001 stands for
// 0.0001 x the largest extent / 1023). 1 when done, 0 when stopped or out of memory.
int feCleanCoincidentNodesAndVertices(double tolerance, coveragerec* coverage);
// The feature point the user picks as the target of a snap; null when none was picked. By default
// the user clicks it in the graphics window after the prompt "Select a snapping point...".
using feSnapTargetPicker = std::function<fpointrec*(coveragerec*)>;
void feSetSnapTargetPicker(feSnapTargetPicker picker);
// The selected free points, nodes and vertices move onto the picked target; false when nothing was
// picked or the user stopped.
bool feSnapSelectedNodes(coveragerec* coverage);
// 1 after joining the arc at one place where two of its segments cross, else 0.
int feSplitSelfIntersections(farcrec* arc);
// 1 after joining A and B at one crossing or collinear overlap, 0 when none is left.
int feIntersectArcPair(farcrec* a, farcrec* b, farcboundscache* cache, double tolerance);
// 1 after joining B's point j to A's segment i when it lies on it.
int feiSnapOntoOverlap(farcrec* a, int i, farcrec* b, int j);
