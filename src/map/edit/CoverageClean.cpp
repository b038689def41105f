/*
 * Repairs a coverage by running the requested steps in a fixed order, and holds the settings kept
 * between runs. A null coverage means the active one, and with none active the result is 0.
 * Snapping and intersecting come before the dangling test, so that test sees the arc ends as the
 * joins left them.
 */
#include "map/edit/CoverageClean.h"

#include "map/edit/ArcIntersection.h"
#include "map/edit/CoincidentPoints.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/topology/FeatureDeletion.h"

namespace {

// False for a null node and for one without arc links; true for exactly one link.
bool hasSingleArc(const fpointrec* node) {
  return node && node->info && node->info->arcLinks && !node->info->arcLinks->next;
}

}  // namespace

feCleanSettings& feGetCleanSettings() {
  static feCleanSettings settings;
  return settings;
}

void feResetCleanSettings() { feGetCleanSettings() = feCleanSettings{}; }

int feCleanCoverage(bool snapNodes, double tolerance, bool intersectArcs, bool removeDanglingArcs,
                    double minimumLength, bool snapSelectedNodes, bool intersectSelectedArcs, coveragerec* coverage,
                    double intersectionTolerance) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return 0;
  if (snapNodes) feCleanCoincidentNodesAndVertices(tolerance, coverage);
  if (intersectArcs) feIntersectAllArcs(coverage, intersectionTolerance);
  if (removeDanglingArcs) feRemoveDanglingArcs(minimumLength, coverage);
  if (snapSelectedNodes) feSnapSelectedNodes(coverage);
  return intersectSelectedArcs ? feIntersectSelectedArcs(coverage, intersectionTolerance) : 0;
}

int feRemoveDanglingArcs(double minimumLength, coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return 0;
  int removed = 0;
  for (farcrec* arc = coverage->arcs.head; arc;) {
    // Read before the arc can be deleted, since its record must not be used afterwards.
    farcrec* next = arc->next;
    const bool dangles = hasSingleArc(arc->startNode) || hasSingleArc(arc->endNode);
    // Strictly shorter: with a minimum of 0.1 an arc of length 0.1 stays.
    if (dangles && feGetArcLength(arc) < minimumLength) {
      feDeleteFeatureArc(coverage, arc, true);
      ++removed;
    }
    arc = next;
  }
  return removed;
}
