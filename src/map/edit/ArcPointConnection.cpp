/*
 * Joins two or three selected arcs like the rungs of a ladder: point k of each outer arc gets an
 * arc to point k of the middle one. The point lists are taken and their lengths compared before
 * anything is changed, so a refused selection leaves the coverage as it was. Vertices have to
 * become nodes before the rungs are created, because a new arc runs between nodes.
 */
#include "map/edit/ArcPointConnection.h"

#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcCreation.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/SelectedArcs.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<fpointrec*> pointsOf(const farcrec* arc) {
  std::vector<fpointrec*> points{arc->startNode};
  for (const fvertexlink* v = arc->vertices; v; v = v->next) points.push_back(v->vertex);
  points.push_back(arc->endNode);
  return points;
}

double distanceToMidpoint(const fpointrec* p, const fpointrec* a, const fpointrec* b) {
  return std::hypot(p->x - (a->x + b->x) / 2, p->y - (a->y + b->y) / 2);
}

// With three arcs, the one whose start lies nearest the midpoint of the other two starts.
std::size_t middleIndex(const std::vector<farcrec*>& arcs) {
  // Of two arcs the first listed serves as the middle, and the other is joined to it.
  if (arcs.size() == 2) return 0;
  const fpointrec *p1 = arcs[0]->startNode, *p2 = arcs[1]->startNode, *p3 = arcs[2]->startNode;
  const double d1 = distanceToMidpoint(p1, p2, p3), d2 = distanceToMidpoint(p2, p1, p3),
               d3 = distanceToMidpoint(p3, p1, p2);
  // Starts at x = 0, 10 and 20 on one line give distances 15, 0 and 15, so index 1 is chosen. On a
  // tie within gmTolerance the later index wins.
  if (d2 - d1 > gmTolerance && d3 - d1 > gmTolerance) return 0;
  if (d3 - d2 > gmTolerance) return 1;
  return 2;
}

}  // namespace

void feConnectArcPoints() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  const std::vector<farcrec*> arcs = seListSelectedFeatureArcs(coverage);
  if (arcs.size() < 2 || arcs.size() > 3) {
    utMessage(2, "You must have at least 2 arcs selected, but not more than 3, to execute this command. Aborting.");
    return;
  }
  std::vector<std::vector<fpointrec*>> points;
  for (const farcrec* arc : arcs) points.push_back(pointsOf(arc));
  for (const auto& p : points)
    if (p.size() != points.front().size()) {
      utMessage(2, "All of the selected arcs must have the same number of points to execute this command. Aborting.");
      return;
    }
  const std::size_t middle = middleIndex(arcs);
  // The group is created while the middle arc alone is marked; the marks of the others come back
  // right after it.
  for (farcrec* arc : arcs) arc->selected = 0;
  arcs[middle]->selected = 1;
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(coverage, &group);
  for (farcrec* arc : arcs) arc->selected = 1;
  // The split keeps each vertex's record, now a node, so the lists taken above stay valid.
  for (const auto& p : points)
    for (fpointrec* point : p)
      if (!point->info) feToggleNodeVertex(point, nullptr);
  // Three arcs of four points each give eight connecting arcs.
  for (std::size_t side = 0; side < arcs.size(); ++side) {
    if (side == middle) continue;
    for (std::size_t k = 0; k < points[side].size(); ++k)
      feCreateArcBetweenNodes(coverage, points[side][k], points[middle][k]);
  }
  feRemoveDuplicateArcs(coverage, false);
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}
