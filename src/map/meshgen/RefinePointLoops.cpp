/*
 * Puts closed hexagonal arcs around the refine points of the active coverage and takes them away
 * again. A list private to the file remembers the arcs between the two calls, so both the deletion
 * and the membership test rest on what the adding call recorded. The ring points carry the refine
 * size as their z.
 */
#include "map/meshgen/RefinePointLoops.h"

#include <algorithm>
#include <vector>

#include "map/edit/ArcCreation.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/topology/FeatureDeletion.h"

namespace {

std::vector<farcrec*> loops;

}  // namespace

// The rounded factor is the one the loops have always had; meshes made before keep their ring nodes.
void meiHexagonAroundPoint(double x, double y, double r, Point3d points[6]) {
  constexpr double kHalfHeight = 0.866;
  const double h = kHalfHeight * r;
  const Point3d ring[6] = {{x + r, y, r},         {x + r / 2, y - h, r}, {x - r / 2, y - h, r},
                           {x - r, y, r},         {x - r / 2, y + h, r}, {x + r / 2, y + h, r}};
  std::copy(ring, ring + 6, points);
}

bool meiRefinePointLoops(bool add) {
  coveragerec* coverage = feGetActiveCoverage();
  if (!add) {
    for (farcrec* arc : loops)
      if (coverage) feDeleteFeatureArc(coverage, arc, true);
    loops.clear();
    return false;
  }
  if (!coverage) return false;
  for (const MeshRefinePoint& r : meiGetRefinePoints(coverage)) {
    Point3d ring[7];
    meiHexagonAroundPoint(r.x, r.y, r.size, ring);
    // The seventh point repeats the first, so the arc's two end nodes coincide and can be merged
    // into one.
    ring[6] = ring[0];
    farcrec* arc = feCreateArcFromPoints(coverage, ring, 7);
    if (!arc) continue;
    // One node closes the loop.
    feMergeNodes(arc->endNode, arc->startNode);
    loops.push_back(arc);
  }
  return !loops.empty();
}

bool meiIsRefinePointLoop(const farcrec* arc) { return std::find(loops.begin(), loops.end(), arc) != loops.end(); }
