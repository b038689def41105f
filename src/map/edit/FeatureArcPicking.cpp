/*
 * Gives the selection module a function that lists the shown arcs of the active coverage as rows
 * of points.
 */
#include "map/edit/FeatureArcPicking.h"

#include <utility>
#include <vector>

#include "edit/selection/MapFeaturePicking.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

// Appends one shape per shown arc, its points running from the start node through the vertices to
// the end node. The arc pointer goes with the shape, so a pick can name the record. False means
// that no coverage is active.
bool activeCoverageArcs(std::vector<seFeatureArcShape>& shapes) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return false;
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!arc->state) continue;  // hidden arcs are never found
    seFeatureArcShape shape{arc, {}};
    shape.points.push_back({arc->startNode->x, arc->startNode->y, arc->startNode->z});
    for (const fvertexlink* link = arc->vertices; link; link = link->next)
      shape.points.push_back({link->vertex->x, link->vertex->y, link->vertex->z});
    shape.points.push_back({arc->endNode->x, arc->endNode->y, arc->endNode->z});
    shapes.push_back(std::move(shape));
  }
  return true;
}

}  // namespace

void feInstallFeatureArcPicking() { seSetFeatureArcShapes(activeCoverageArcs); }
