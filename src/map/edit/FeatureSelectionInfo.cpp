#include "map/edit/FeatureSelectionInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/geom/Tolerance.h"
#include "core/view/DataExtents.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditSupport.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/edit/FeaturePointDragging.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

constexpr int kToolSelectPointsNodes = 0x8A00, kToolSelectFeatureVertices = 0x8A01, kToolSelectArcs = 0x8A02,
              kToolSelectArcGroups = 0x8A06, kToolSelectPolygons = 0x8A07;

std::string fixed2(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string count(int n) { return "Number selected: " + std::to_string(n); }

// X and Y read-only and mixed beyond the plan tolerance, Z editable and mixed beyond the z tolerance.
void severalPoints(XYZFInfo& info, const std::vector<fpointrec*>& points) {
  const fpointrec& first = *points.front();
  double low = first.z, high = first.z;
  for (const fpointrec* p : points) low = std::min(low, p->z), high = std::max(high, p->z);
  const double plan = GetXYTolerance(), vertical = ComputeZTolerance(low, high);
  info.xFlags = info.yFlags = kFieldReadOnly;
  info.zFlags = kFieldEdit;
  for (const fpointrec* p : points) {
    if (std::fabs(p->x - first.x) > plan) info.xFlags |= XYZF_MIXED;
    if (std::fabs(p->y - first.y) > plan) info.yFlags |= XYZF_MIXED;
    if (std::fabs(p->z - first.z) > vertical) info.zFlags |= XYZF_MIXED;
  }
}

bool pointsInfo(XYZFInfo& info, coveragerec& coverage, int kinds, int tool, bool named) {
  info.kind = tool;
  const std::vector<fpointrec*> points = feSelectedFeaturePoints(&coverage, kinds);
  if (points.empty()) return false;
  const fpointrec& first = *points.front();
  info.x = first.x, info.y = first.y, info.z = first.z;
  info.fFlags = kFieldOff;
  if (points.size() > 1) {
    info.text = count(static_cast<int>(points.size()));
    severalPoints(info, points);
    return true;
  }
  info.xFlags = info.yFlags = info.zFlags = kFieldEdit;
  if (!named) {
    info.text = count(1);
    return true;
  }
  const int id = first.info ? first.info->id : 0;
  info.text = "ID: " + std::to_string(id);
  std::string name;
  if (const ECovAtts* atts = fcGetCoverageAtts(&coverage);
      atts && first.type == 'p' && atts->GetStringValue(FK_POINT, id, ATT_NAME_COLUMN, name))
    info.text += "; Name = " + name;
  return true;
}

farcrec* arcWithId(coveragerec& coverage, int id) {
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next)
    if (arc->id == id) return arc;
  return nullptr;
}

double planLength(const farcrec& arc) {
  std::vector<Point3d> points;
  int n = 0;
  feGetArcPointVector(&arc, points, &n);
  double length = 0.0;
  for (std::size_t k = 1; k < points.size(); ++k)
    length += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
  return length;
}

int nodeId(const fpointrec* node) { return node && node->info ? node->info->id : 0; }

bool arcsInfo(XYZFInfo& info, coveragerec& coverage) {
  info.kind = kToolSelectArcs;
  std::vector<farcrec*> arcs;
  for (int id : seGetSelectedFeatureArcs())
    if (farcrec* arc = arcWithId(coverage, id)) arcs.push_back(arc);
  if (arcs.empty()) return false;
  const farcrec& first = *arcs.front();
  if (arcs.size() == 1)
    info.text = "ID: " + std::to_string(first.id) + ", Node 1 ID: " + std::to_string(nodeId(first.startNode)) +
                ", Node 2 ID: " + std::to_string(nodeId(first.endNode)) + "; Length: " + fixed2(planLength(first));
  else
    info.text = count(static_cast<int>(arcs.size()));
  info.xFlags = info.yFlags = info.fFlags = kFieldOff;
  info.zFlags = kFieldEdit;
  info.z = first.startNode->z;
  for (const farcrec* arc : arcs) {
    std::vector<Point3d> points;
    int n = 0;
    feGetArcPointVector(arc, points, &n);
    for (const Point3d& p : points)
      if (p.z != info.z) info.zFlags |= XYZF_MIXED;
  }
  return true;
}

bool idsInfo(XYZFInfo& info, int tool, const std::vector<int>& ids, const std::string& extra) {
  info.kind = tool;
  if (ids.empty()) return false;
  info.text = ids.size() == 1 ? "ID: " + std::to_string(ids.front()) + extra : count(static_cast<int>(ids.size()));
  info.xFlags = info.yFlags = info.zFlags = info.fFlags = kFieldOff;
  return true;
}

std::string polygonArea(coveragerec& coverage, const std::vector<int>& ids) {
  if (ids.size() != 1) return {};
  for (const fpolyrec* p = coverage.polygons.head; p; p = p->next)
    if (p->id == ids.front()) return "; AREA: " + fixed2(feGetPolygonNetArea(p));
  return {};
}

}  // namespace

bool feFeatureSelectionInfo(XYZFInfo& info) {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return false;
  const bool attributed = fcGetCoverageAtts(coverage) != nullptr;
  if (attributed &&
      pointsInfo(info, *coverage, SE_FEATURE_POINTS | SE_FEATURE_NODES, kToolSelectPointsNodes, true))
    return true;
  if (pointsInfo(info, *coverage, SE_FEATURE_VERTICES, kToolSelectFeatureVertices, false)) return true;
  if (attributed && arcsInfo(info, *coverage)) return true;
  if (idsInfo(info, kToolSelectArcGroups, seGetSelectedFeatureArcGroups(), {})) return true;
  const std::vector<int> polygons = seGetSelectedFeaturePolys();
  return idsInfo(info, kToolSelectPolygons, polygons, polygonArea(*coverage, polygons));
}

int feApplyTypedFeatureCoordinate(const double* x, const double* y, const double* z) {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return 0;
  int result = 0;
  const std::vector<fpointrec*> points =
      feSelectedFeaturePoints(coverage, SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES);
  if (!points.empty()) {
    Point3d at{points.front()->x, points.front()->y, points.front()->z};
    edSetOneCoordinate(x, y, z, at);
    result = ewDragFeaturePoints(0, &at);
  }
  if (!z) return result;
  for (int id : seGetSelectedFeatureArcs()) {
    farcrec* arc = arcWithId(*coverage, id);
    if (!arc) continue;
    arc->startNode->z = arc->endNode->z = *z;
    for (fvertexlink* v = arc->vertices; v; v = v->next) v->vertex->z = *z;
  }
  return result;
}
