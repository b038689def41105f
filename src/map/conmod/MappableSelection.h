#pragma once
// What the explorer's "Map To" items convert: coverages that hold something, picked directly or
// through their conceptual model.
#include <string>
#include <vector>

// The explorer's selection holds a coverage with points or arcs, or a conceptual model with such a
// coverage; with model kinds given, only a model of one of those kinds counts.
bool fcSelectionHasMappableCoverage(const std::vector<std::string>& modelKinds = {});

// What the explorer's conversions to TINs, meshes and scatter sets are enabled by: its first selected
// coverage, else the active coverage, has points or arcs.
bool feCoverageToConvertHasFeatures();
