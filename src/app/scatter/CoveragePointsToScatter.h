#pragma once
// Map coverages as 2D scatter sets: one point per coverage point, then per node, at a location not
// taken before in the coverage (later ones are warned about and left out), with one dataset
// "elevation" of their z. A coverage with observed measurements and points converts its
// observations instead.
#include <vector>

#include "app/scatter/CoveragePoints.h"

// One coverage to one new active 2D set; false when it has no points or nodes (after "No points in
// the coverage to convert."), the name was cancelled, or it has no attribute set (the set stays).
bool scConvertMapToData(CoveragePoints& coverage);
// Each coverage with an attribute set in turn; a cancelled name or dialog skips only that coverage.
// False when an observation conversion could not go on, which ends the run.
bool scConvertCoveragesToScatterSets(const std::vector<CoveragePoints*>& coverages);
