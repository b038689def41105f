#include <algorithm>
#include <cfloat>

#include "app/horizons/Horizons.h"

// Map coverages and conceptual models come with the map module; until then no horizon has a
// coverage, so the limits below reduce to storing the values and raising the running top.
const void* EHorizons::FindHorizonCoverage(int) const { return nullptr; }

bool EHorizons::AddCoverageEdgePoints(HorizonPointSet&) {
  currentCoverage = FindHorizonCoverage(currentHorizonId);
  return true;
}

void EHorizons::StoreSurfaceRow(const std::vector<Point3d>&, const std::vector<float>& values, int row,
                                int firstIndex) {
  std::vector<float>& surface = surfaces[static_cast<size_t>(row)];
  const size_t end = std::min(surface.size(), values.size());
  if (row == 0 || !options.useConceptualModel) {
    for (size_t i = static_cast<size_t>(firstIndex); i < end; ++i) surface[i] = values[i];
    if (row == 0 && options.useConceptualModel) runningTop = surface;
    return;
  }
  if (runningTop.size() < surface.size()) runningTop.resize(surface.size(), -FLT_MAX);
  for (size_t i = static_cast<size_t>(firstIndex); i < end; ++i) {
    surface[i] = values[i];
    runningTop[i] = std::max(runningTop[i], surface[i]);
  }
}
