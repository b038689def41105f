#pragma once
// Neighbouring boreholes: the pairs whose slopes the horizon score compares. The pairs come from the
// borehole triangulation of the horizon auto-build, a module above this one, which installs them.
#include <functional>
#include <vector>

#include "geom/borehole/horizons/HorizonTable.h"

class ETreeItem;

using abNeighbourPairsSource = std::function<void(const ETreeItem* folder, std::vector<EAutoHorPair>& pairs)>;

// The installed source's pairs for the boreholes under the folder; none while nothing is installed.
void abGetNeighbourBoreholePairs(const ETreeItem* folder, std::vector<EAutoHorPair>& pairs);
void abSetNeighbourBoreholePairs(abNeighbourPairsSource source);
