#pragma once
// The refine points the grid builders take from the coverages: feature points and arc end nodes
// whose "Refine" attribute is set, with their base size, bias and largest size.
#include <vector>

#include "geom/grid/CoverageRefineSource.h"

class coveragerec;

// The coverage's refine points, each node once; none without an attribute set.
std::vector<MapRefineFeature> fcGetCoverageRefinePoints(const coveragerec* coverage);
// Hands the grid builders the source over the active coverage and its conceptual model.
void fcInstallRefineSource();
