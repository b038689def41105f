#pragma once
// Map coverages as 2D scatter sets: one point per coverage point, then per node, at a location not
// taken before in the coverage (later ones are warned about and left out), with one dataset
// "elevation" of their z. The map module hands its coverages over in this form.
#include <string>
#include <vector>

struct CoverageFeature {
  double x = 0.0, y = 0.0, z = 0.0;
  bool ignored = false;  // written by the conversion: the location was taken by an earlier feature
};

struct CoveragePoints {
  std::string name;
  bool hasAttributes = true;
  std::vector<CoverageFeature> points, nodes;
};

// One coverage to one new active 2D set; false when it has no points or nodes (after "No points in
// the coverage to convert."), the name was cancelled, or it has no attribute set (the set stays).
bool scConvertMapToData(CoveragePoints& coverage);
// Each coverage in turn; a cancelled name skips only that coverage.
bool scConvertCoveragesToScatterSets(const std::vector<CoveragePoints*>& coverages);
