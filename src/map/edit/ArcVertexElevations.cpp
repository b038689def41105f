/*
 * Gives the vertices of selected arcs heights on a straight grade between the two end nodes, by
 * the plan distance run from the start node.
 */
#include "map/edit/ArcVertexElevations.h"

#include <cmath>

#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

void feInterpolateSelectedArcVertexElevations(coveragerec* coverage) {
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!arc->selected) continue;
    const double length = feGetArcLength(arc);
    // Skipping such an arc also avoids a division by zero below.
    if (!(length > 0.0)) continue;
    const double z0 = arc->startNode->z, z1 = arc->endNode->z;
    const fpointrec* previous = arc->startNode;
    double along = 0.0;
    for (fvertexlink* link = arc->vertices; link; link = link->next) {
      fpointrec* v = link->vertex;
      along += std::hypot(v->x - previous->x, v->y - previous->y);
      // With end heights 10 and 20, a vertex 25 along an arc of length 100 gets 12.5.
      v->z = z0 - (z0 - z1) * along / length;
      previous = v;
    }
  }
}

bool feInterpolateArcVertexElevations() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return false;
  feInterpolateSelectedArcVertexElevations(coverage);
  return true;
}
