#pragma once
// Neighbouring boreholes: the pairs whose slopes the horizon score compares.
#include <functional>
#include <utility>
#include <vector>

#include "geom/borehole/horizons/HorizonTable.h"

class ETreeItem;

// The pairs of vertical boreholes under the folder item that share an edge of the Delaunay
// triangulation of their top points, then the two boreholes of every borehole cross section, each
// unordered pair once, with the plan distance of their tops.
void abGetNeighbourBoreholePairs(const ETreeItem* folder, std::vector<EAutoHorPair>& pairs);
// The boreholes of each borehole cross section; installed by their module.
void abSetSectionBoreholePairs(std::function<std::vector<std::pair<boreholerec*, boreholerec*>>()> source);
