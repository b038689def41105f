/*
 * Turns the ids held by the map selection lists into pointers to the records of one current
 * coverage. The getters refill the caller's vector, and the pointers lead into the coverage's own
 * arrays, so they last only until those arrays are resized or destroyed.
 */
#include "edit/selection/CoverageSelections.h"

#include "edit/selection/MapSelections.h"

namespace {

CoverageFeatures* current = nullptr;

seFeatureKind featureKindOf(const CoveragePoint& point) {
  switch (point.kind) {
    case SE_FEATURE_NODES:
      return seFeatureKind::Node;
    case SE_FEATURE_VERTICES:
      return seFeatureKind::Vertex;
    default:
      return seFeatureKind::Point;
  }
}

}  // namespace

void seSetCurrentCoverage(CoverageFeatures* coverage) {
  // Setting the same coverage again keeps its selection.
  if (coverage == current) return;
  current = coverage;
  seClearSelectedFeatures(true);
}

int seGetSelectedPolygons(std::vector<CoveragePolygon*>& polygons) {
  polygons.clear();
  if (!current) return 0;
  for (std::size_t i = 1; i < current->polygons.size(); ++i)
    if (seIsFeatureSelected(seFeatureKind::Polygon, static_cast<int>(i))) polygons.push_back(&current->polygons[i]);
  return static_cast<int>(polygons.size());
}

int seGetSelectedPoints(std::vector<CoveragePoint*>& points, int kinds) {
  points.clear();
  if (!current) return 0;
  for (std::size_t i = 0; i < current->points.size(); ++i) {
    CoveragePoint& p = current->points[i];
    // The id is the position in the array shared by all three kinds: a node at index 5 is node 5,
    // even if it is the first node.
    if ((p.kind & kinds) && seIsFeatureSelected(featureKindOf(p), static_cast<int>(i))) points.push_back(&p);
  }
  return static_cast<int>(points.size());
}
