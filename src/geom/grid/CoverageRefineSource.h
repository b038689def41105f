#pragma once
// What the map coverages tell the grid builders: the refine points of their feature points and arc
// end nodes, and the box of the active coverage. The coverages install the source; until they do,
// the map has no active coverage and no refine point.
#include <functional>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/grid/RefinePoints.h"

// A feature point or arc end node whose "Refine" attribute is set, at its world x and y.
struct MapRefineFeature {
  double x = 0.0, y = 0.0;
  refinepointrec refine;
};

struct CoverageRefineSource {
  // Whether the active coverage belongs to a conceptual model of the MODFLOW kind.
  std::function<bool()> activeCoverageIsModflow;
  std::function<std::vector<MapRefineFeature>()> activeCoverageRefinePoints;
  // One list per other coverage of the active coverage's conceptual model, in tree order.
  std::function<std::vector<std::vector<MapRefineFeature>>()> otherCoverageRefinePoints;
  // The feature points that the map form of Create Grid checks: the active coverage's only, or
  // those of every coverage whose attributes hold refine points.
  std::function<std::vector<MapRefineFeature>(bool activeOnly)> refinePointsToCheck;
  // The box of the active coverage's points and nodes; false without any.
  std::function<bool(Point3d& min, Point3d& max)> activeCoverageBox;
};

void fdiSetCoverageRefineSource(CoverageRefineSource source);
const CoverageRefineSource& fdiCoverageRefineSource();
bool feHasActiveCoverage();

// The suggested grid box: x and y from the active coverage's points and nodes widened by 5 % on
// each side (without them the middle two thirds of the data), z from the data widened by 10 % (by a
// twentieth of the x and y sizes when flat).
void feGetActiveCoverageExtents(Point3d& min, Point3d& max);
