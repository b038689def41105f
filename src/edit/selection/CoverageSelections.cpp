#include "edit/selection/CoverageSelections.h"

namespace {

CoverageFeatures* current = nullptr;

}  // namespace

void seSetCurrentCoverage(CoverageFeatures* coverage) { current = coverage; }
CoverageFeatures* seGetCurrentCoverage() { return current; }

int seGetSelectedPolygons(std::vector<CoveragePolygon*>& polygons) {
  polygons.clear();
  if (!current) return 0;
  for (std::size_t i = 1; i < current->polygons.size(); ++i)
    if (current->polygons[i].selected) polygons.push_back(&current->polygons[i]);
  return static_cast<int>(polygons.size());
}

int seGetSelectedPoints(std::vector<CoveragePoint*>& points, int kinds) {
  points.clear();
  if (!current) return 0;
  for (CoveragePoint& p : current->points)
    if (p.selected && (p.kind & kinds)) points.push_back(&p);
  return static_cast<int>(points.size());
}
