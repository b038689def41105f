#include "map/edit/VertexStringsToArcs.h"

#include <vector>

#include "base/Messages.h"
#include "base/geom/PointTests.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "edit/selection/VertexStrings.h"
#include "geom/tin/VertexList.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcCreation.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The node, else the free point, at the position; null when neither is there.
fpointrec* nodeOrPointAt(const coveragerec& coverage, const Point3d& at) {
  const double tolerance = GetXYTolerance();
  for (const fpointlist* list : {&coverage.nodes, &coverage.points})
    for (fpointrec* p = list->head; p; p = p->next)
      if (p->type != 'v' && gmPointsEqual2D(p->x, p->y, at.x, at.y, tolerance)) return p;
  return nullptr;
}

// The new arc's end node gives way to the existing feature at its place, made a node first.
fpointrec* joinToExisting(coveragerec* coverage, fpointrec* existing, fpointrec* newNode) {
  if (!existing || existing == newNode) return newNode;
  if (existing->type == 'p') feTogglePointNode(coverage, existing, true);
  return feMergeNodes(newNode, existing);
}

// One arc over the points, joined at its ends to what was found there.
void finishArc(coveragerec* coverage, const std::vector<Point3d>& points, fpointrec* start, fpointrec* end,
               fpointrec** endNode) {
  *endNode = nullptr;
  farcrec* arc = feCreateArcFromPoints(coverage, points.data(), static_cast<int>(points.size()));
  if (!arc) return;
  fpointrec* startNode = joinToExisting(coverage, start, arc->startNode);
  // A string closed on a free point: that point became the start node just now.
  if (end && end == start) end = startNode;
  *endNode = joinToExisting(coverage, end, arc->endNode);
}

std::vector<Point3d> positionsOf(const VertexString& string) {
  std::vector<Point3d> points;
  for (const vertexrec* v : string)
    if (points.empty() || points.back().x != v->x || points.back().y != v->y) points.push_back({v->x, v->y, v->z});
  return points;
}

void stringToArcs(coveragerec* coverage, const std::vector<Point3d>& string) {
  std::vector<Point3d> points{string.front()};
  // The first end is a node from the outset, so that a string closed on itself, or passing over its
  // first vertex again, meets that node there.
  fpointrec* start = nodeOrPointAt(*coverage, string.front());
  if (!start) feNewFeaturePoint(coverage, &start, 'n', &string.front());
  for (size_t i = 1; i < string.size(); ++i) {
    const Point3d& p = string[i];
    fpointrec* found = nodeOrPointAt(*coverage, p);
    points.push_back(p);
    if (!found && i + 1 < string.size()) continue;
    fpointrec* endNode = nullptr;
    finishArc(coverage, points, start, found, &endNode);
    points = {p};
    start = endNode;
  }
}

}  // namespace

void tnVertexStringsToArcs() {
  const std::vector<VertexString>& strings = seSelectedVertexStrings();
  if (strings.empty() || strings.front().size() < 2) {
    utMessage(MSG_ERROR, "You must have more than one vertex selected.");
    return;
  }
  coveragerec* coverage = feEnsureActiveCoverage();
  if (!coverage) return;
  for (const VertexString& string : strings) {
    const std::vector<Point3d> points = positionsOf(string);
    if (points.size() >= 2) stringToArcs(coverage, points);
  }
  feSetMapDisplayDirty();
  drFlush();
  seClearVertexStrings(false);
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}
