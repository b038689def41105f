/*
 * Builds the line of text and the field states the coordinate bar shows for the selected feature
 * objects, and applies a coordinate typed there. feFeatureSelectionInfo tries one builder per kind
 * in a fixed order, and the first that finds something selected fills the record. Each builder
 * gives details for a single object, and a count with summed computed flows for several.
 * feApplyTypedFeatureCoordinate works on the same selection but goes through points and arcs
 * alike, not just the kind that was shown.
 */
#include "map/edit/FeatureSelectionInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/geom/Tolerance.h"
#include "base/text/FormatReal.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditSupport.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeaturePointDragging.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/targets/CoverageTargets.h"

namespace {

// Two decimals, used for lengths and areas; a text longer than the buffer is cut by snprintf, not
// written past its end.
std::string fixed2(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string count(int n) { return "Number selected: " + std::to_string(n); }

std::string number(double value) { return ouFormatReal(value, -1, 15, FORMAT_MAX_DIGITS); }

// Transport results are mass fluxes, every other model's are flows.
std::string computedLabel(const std::string& model) {
  return model == "MT3DMS" ? "COMPUTED MASS FLUX:" : "COMPUTED FLOW:";
}

// The computed and the observed flow of one feature, each when it has one; arc groups and polygons put
// no blank between the computed label and its value.
std::string flowTexts(const obTargetValues& values, bool blankAfterLabel) {
  // Each part brings its own leading "; ", so the result can be appended to any text and is empty
  // when neither flow exists.
  std::string text;
  if (values.computed != kNoTargetValue)
    text += "; " + computedLabel(values.model) + (blankAfterLabel ? " " : "") + number(values.computed);
  if (values.observed != kNoTargetValue) text += "; OBSERVED FLOW: " + number(values.observed);
  return text;
}

// The computed flows of several features added up; nothing when they sum to 0.
struct FlowSum {
  double sum = 0.0;
  std::string model;
  void Add(const obTargetValues& values) {
    if (values.computed == kNoTargetValue) return;
    sum += values.computed;
    // The label of the whole sum follows the model of the last value added.
    model = values.model;
  }
  // Flows that cancel out, such as 5 and -5, give no text, just as when no value was added.
  std::string Text() const { return sum != 0.0 ? "; " + computedLabel(model) + " " + number(sum) : ""; }
};

// A point without a "Type" attribute counts as an ordinary point.
bool isObservationPoint(const ECovAtts& atts, int id) {
  std::string type;
  return atts.GetStringValue(FK_POINT, id, "Type", type) && type == "obs. pt";
}

std::string fixed3(double value) { return ouFormatReal(value, 3, 15, 0); }

// An observation point compares its computed and observed values; any other point tells its flows.
std::string pointFlowTexts(const ECovAtts& atts, const fpointrec& point) {
  obTargetValues values;
  obGetPointTarget(&point, values);
  // Reads point.info unchecked, so callers must first rule out a point without it.
  if (!isObservationPoint(atts, point.info->id)) return flowTexts(values, true);
  if (values.computed == kNoTargetValue || values.observed == kNoTargetValue) return {};
  // The residual carries no sign: computed 3 with observed 5 and computed 5 with observed 3 both
  // give 2.
  return " Computed: " + fixed3(values.computed) + ", Observed: " + fixed3(values.observed) +
         ", Residual: " + fixed3(std::fabs(values.observed - values.computed));
}

std::string summedPointFlows(const ECovAtts& atts, const std::vector<fpointrec*>& points) {
  FlowSum flows;
  for (const fpointrec* p : points) {
    // Nodes and observation points stay out of the sum, though the count shown before it includes
    // them.
    if (p->type != 'p' || !p->info || isObservationPoint(atts, p->info->id)) continue;
    obTargetValues values;
    obGetPointTarget(p, values);
    flows.Add(values);
  }
  return flows.Text();
}

// X and Y read-only and mixed beyond the plan tolerance, Z editable and mixed beyond the z tolerance.
void severalPoints(XYZFInfo& info, const std::vector<fpointrec*>& points) {
  // Needs at least one point. Each point is compared with the first only, not with the others:
  // with a tolerance of 0.1, x values of 0, 0.08 and -0.08 are not mixed, although the last two
  // lie 0.16 apart.
  const fpointrec& first = *points.front();
  const double plan = GetXYTolerance(), vertical = gmToleranceZ;
  info.xFlags = info.yFlags = kFieldReadOnly;
  info.zFlags = kFieldEdit;
  for (const fpointrec* p : points) {
    if (std::fabs(p->x - first.x) > plan) info.xFlags |= XYZF_MIXED;
    if (std::fabs(p->y - first.y) > plan) info.yFlags |= XYZF_MIXED;
    if (std::fabs(p->z - first.z) > vertical) info.zFlags |= XYZF_MIXED;
  }
}

bool pointsInfo(XYZFInfo& info, coveragerec& coverage, int kinds, int tool, bool named) {
  // Set before the test for an empty selection, so it is also changed when false is returned; the
  // next builder then puts its own tool here.
  info.kind = tool;
  const std::vector<fpointrec*> points = feSelectedFeaturePoints(&coverage, kinds);
  if (points.empty()) return false;
  const fpointrec& first = *points.front();
  // With several points the fields hold the first one's location, and the mixed flags tell where
  // others differ.
  info.x = first.x, info.y = first.y, info.z = first.z;
  info.fFlags = kFieldOff;
  // Stays null for vertices, which are then described by their count alone.
  const ECovAtts* atts = named ? fcGetCoverageAtts(&coverage) : nullptr;
  if (points.size() > 1) {
    info.text = count(static_cast<int>(points.size()));
    if (atts) info.text += summedPointFlows(*atts, points);
    severalPoints(info, points);
    return true;
  }
  info.xFlags = info.yFlags = info.zFlags = kFieldEdit;
  if (!atts) {
    info.text = count(1);
    return true;
  }
  const int id = first.info ? first.info->id : 0;
  info.text = "ID: " + std::to_string(id);
  // A node's text ends with its id; name and flows are for free points. The test of info also
  // protects pointFlowTexts, which relies on it.
  if (first.type != 'p' || !first.info) return true;
  std::string name;
  if (atts->GetStringValue(FK_POINT, id, ATT_NAME_COLUMN, name)) info.text += "; Name = " + name;
  info.text += pointFlowTexts(*atts, first);
  return true;
}

farcrec* arcWithId(coveragerec& coverage, int id) {
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next)
    if (arc->id == id) return arc;
  return nullptr;
}

// Adds up the segments in x and y and ignores z: (0,0,0), (3,4,10), (3,10,10) gives 5 + 6 = 11.
// Fewer than two points give 0.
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
  info.kind = kToolSelectMapArcs;
  std::vector<farcrec*> arcs;
  // Selected ids with no arc in this coverage are passed over, so the count below covers only arcs
  // found here.
  for (int id : seGetSelectedFeatureArcs())
    if (farcrec* arc = arcWithId(coverage, id)) arcs.push_back(arc);
  if (arcs.empty()) return false;
  const farcrec& first = *arcs.front();
  // The attribute set is used without a test: feFeatureSelectionInfo calls this only for a
  // coverage that has one.
  const std::string model = fcGetCoverageAtts(&coverage)->GetConModName();
  const bool flows = model == "MODFLOW" || model == "MODAEM";
  if (arcs.size() == 1) {
    info.text = "ID: " + std::to_string(first.id) + ", Node 1 ID: " + std::to_string(nodeId(first.startNode)) +
                ", Node 2 ID: " + std::to_string(nodeId(first.endNode)) + "; Length: " + fixed2(planLength(first));
    obTargetValues values;
    obGetArcTarget(&first, values);
    if (flows) info.text += flowTexts(values, true);
  } else {
    info.text = count(static_cast<int>(arcs.size()));
    FlowSum sum;
    for (const farcrec* arc : arcs) {
      obTargetValues values;
      obGetArcTarget(arc, values);
      sum.Add(values);
    }
    if (flows) info.text += sum.Text();
  }
  info.xFlags = info.yFlags = info.fFlags = kFieldOff;
  info.zFlags = kFieldEdit;
  // The first arc's start node supplies the Z shown and the value that all the points are compared
  // with.
  info.z = first.startNode->z;
  for (const farcrec* arc : arcs) {
    std::vector<Point3d> points;
    int n = 0;
    feGetArcPointVector(arc, points, &n);
    // The comparison is exact, unlike the one for points: 10.0 and 10.0001 already count as mixed.
    for (const Point3d& p : points)
      if (p.z != info.z) info.zFlags |= XYZF_MIXED;
  }
  return true;
}

// Arc groups and polygons: one tells its id, the extra text and its flows, several their count and
// the computed flows summed; no field applies.
bool idsInfo(XYZFInfo& info, int tool, const std::vector<int>& ids, const std::string& extra,
             const obTargetValues& one, const FlowSum& several) {
  info.kind = tool;
  if (ids.empty()) return false;
  info.text = ids.size() == 1 ? "ID: " + std::to_string(ids.front()) + extra + flowTexts(one, false)
                              : count(static_cast<int>(ids.size())) + several.Text();
  info.xFlags = info.yFlags = info.zFlags = info.fFlags = kFieldOff;
  return true;
}

// A group's flows are those of its own; the sum over several goes through the arcs of every group.
bool arcGroupsInfo(XYZFInfo& info, coveragerec& coverage) {
  const std::vector<int> ids = seGetSelectedFeatureArcGroups();
  obTargetValues one;
  FlowSum several;
  for (const farcgrouprec* g = coverage.arcGroups.head; g; g = g->next) {
    if (std::find(ids.begin(), ids.end(), g->id) == ids.end()) continue;
    // A single group is asked for its own target; with several, the link loop below adds up arc
    // targets instead, and an arc linked into two selected groups is added once for each.
    if (ids.size() == 1) obGetArcGroupTarget(g, one);
    for (const farcgrouplink* link = g->arcLinks; link && ids.size() > 1; link = link->next) {
      obTargetValues values;
      if (link->arc) obGetArcTarget(link->arc, values);
      several.Add(values);
    }
  }
  return idsInfo(info, kToolSelectMapArcGroups, ids, {}, one, several);
}

bool polygonsInfo(XYZFInfo& info, coveragerec& coverage) {
  const std::vector<int> ids = seGetSelectedFeaturePolys();
  std::string area;
  obTargetValues one;
  FlowSum several;
  for (const fpolyrec* p = coverage.polygons.head; p; p = p->next) {
    if (std::find(ids.begin(), ids.end(), p->id) == ids.end()) continue;
    obTargetValues values;
    obGetPolygonTarget(p, values);
    several.Add(values);
    // Area and separate flows are shown only for a lone polygon; with several, the loop just feeds
    // the sum.
    if (ids.size() != 1) continue;
    area = "; AREA: " + fixed2(feGetPolygonNetArea(p));
    one = values;
  }
  return idsInfo(info, kToolSelectMapPolygons, ids, area, one, several);
}

}  // namespace

// The order decides what is shown in a mixed selection: with one node and three arcs selected, the
// bar describes the node. Without an attribute set, points, nodes and arcs are skipped, while
// vertices, arc groups and polygons are still reported.
bool feFeatureSelectionInfo(XYZFInfo& info) {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return false;
  const bool attributed = fcGetCoverageAtts(coverage) != nullptr;
  if (attributed &&
      pointsInfo(info, *coverage, SE_FEATURE_POINTS | SE_FEATURE_NODES, kToolSelectMapPointsNodes, true))
    return true;
  if (pointsInfo(info, *coverage, SE_FEATURE_VERTICES, kToolSelectMapVertices, false)) return true;
  if (attributed && arcsInfo(info, *coverage)) return true;
  return arcGroupsInfo(info, *coverage) || polygonsInfo(info, *coverage);
}

int feApplyTypedFeatureCoordinate(const double* x, const double* y, const double* z) {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return 0;
  int result = 0;
  const std::vector<fpointrec*> points =
      feSelectedFeaturePoints(coverage, SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES);
  if (!points.empty()) {
    // Starts from the first selected point's location, so the drag gets a complete target even
    // when just one coordinate was typed.
    Point3d at{points.front()->x, points.front()->y, points.front()->z};
    edSetOneCoordinate(x, y, z, at);
    result = ewDragFeaturePoints(0, &at);
    feSetMapDisplayDirty();
  }
  // A null z means that no Z was typed, and the arcs then stay as they are.
  if (!z) return result;
  for (int id : seGetSelectedFeatureArcs()) {
    farcrec* arc = arcWithId(*coverage, id);
    if (!arc) continue;
    // Arcs take the Z directly, without a drag, so the result returned speaks only for the points
    // above. End nodes are set apart from the vertex list, which is walked next.
    arc->startNode->z = arc->endNode->z = *z;
    for (fvertexlink* v = arc->vertices; v; v = v->next) v->vertex->z = *z;
    feSetMapDisplayDirty();
  }
  return result;
}
