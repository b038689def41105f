#pragma once
// Neighbouring boreholes: the pairs whose slopes the horizon score compares.
#include <vector>

#include "geom/borehole/horizons/HorizonTable.h"

class ETreeItem;

// The pairs of vertical boreholes under the folder item that share an edge of the Delaunay
// triangulation of their top points, each unordered pair once, with the plan distance of their tops.
void abGetNeighbourBoreholePairs(const ETreeItem* folder, std::vector<EAutoHorPair>& pairs);
