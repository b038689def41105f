// Specified stage and depth, constant, time-varying and tidal, on the 2D mesh nodes: polygons first,
// then arcs, then points, each node taken by the first feature that reaches it.
#include <cstdio>
#include <optional>

#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/wash123d/maptowash/WashArcEndRules.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashNodeFlags.h"

namespace {

struct StageDepthKind {
  int kind;
  const char* value;  // "Stage" or "Depth"
};

// "downstream variable bndy" takes a stage on arcs only.
std::optional<StageDepthKind> kindOf(const std::string& type, bool arc) {
  if (type == "spec. stage") return StageDepthKind{WS2D_STAGE, "Stage"};
  if (type == "spec. depth") return StageDepthKind{WS2D_DEPTH, "Depth"};
  if (type == "spec. stage tidal") return StageDepthKind{WS2D_TIDAL_STAGE, "Stage"};
  if (type == "spec. depth tidal") return StageDepthKind{WS2D_TIDAL_DEPTH, "Depth"};
  if (arc && type == "downstream variable bndy") return StageDepthKind{WS2D_VARIABLE, "Stage"};
  return std::nullopt;
}

void appendFree(EWsBcKinds<EWs2DBcEntry>& lists, int kind, EWs2DBcEntry entry, int nodeId, FmWashNodeFlags& flags) {
  entry.id = nodeId;
  if (fmiNodeFlagged(flags, nodeId)) return;
  lists.Append(static_cast<std::size_t>(kind), entry);
  fmiFlagNode(flags, nodeId);
}

// A polygon or a point: one constant or one shared curve for all its nodes.
EWs2DBcEntry featureEntry(const ECovAtts& atts, int table, int id, const char* value) {
  EWs2DBcEntry entry;
  entry.value = 0.0, entry.id = 0, entry.curveId = -1;
  const int series = fmiIntValue(atts, table, id, std::string(value) + " TS");
  if (series == -1)
    entry.value = fmiDoubleValue(atts, table, id, value);
  else
    entry.curveId = fmiSharedCurve(series);
  return entry;
}

}  // namespace

void fmiWash2DStageDepth(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists,
                         FmWashNodeFlags& nodeFlags, double tolerance) {
  if (!coverage) return;
  // The first polygon is the outer one every coverage owns.
  for (const fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p; p = p->next) {
    const auto kind = kindOf(fmiTextValue(atts, FK_POLYGON, p->id, "Flow bc"), false);
    if (!kind) continue;
    const EWs2DBcEntry entry = featureEntry(atts, FK_POLYGON, p->id, kind->value);
    std::vector<noderec*> nodes;
    fmGet2DNodesInPolygon(p, nodes);
    for (const noderec* n : nodes) appendFree(lists, kind->kind, entry, n->id, nodeFlags);
  }
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    const std::string type = fmiTextValue(atts, FK_ARC, a->id, "Flow bc");
    const auto kind = kindOf(type, true);
    if (!kind) continue;
    const FmArcEnds ends = fmiReadArcEnds(atts, a->id, kind->value);
    std::vector<noderec*> nodes;
    std::vector<double> fractions;
    fmGet2DNodesAlongArc(a, tolerance, nodes, fractions);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      EWs2DBcEntry entry;
      entry.value = 0.0, entry.id = 0, entry.curveId = -1;
      char name[256];
      std::snprintf(name, sizeof name, "%s_%d", type.c_str(), nodes[i]->id);
      // The curve is made (and the arc recorded) even for a node that is taken already.
      fmiArcEndValue(ends, fractions[i], name, atts, a->id, entry.value, entry.curveId);
      appendFree(lists, kind->kind, entry, nodes[i]->id, nodeFlags);
    }
  }
  for (const fpointrec* p = coverage->points.head; p; p = p->next) {
    if (!p->info) continue;
    const auto kind = kindOf(fmiTextValue(atts, FK_POINT, p->info->id, "Type"), false);
    if (!kind) continue;
    const EWs2DBcEntry entry = featureEntry(atts, FK_POINT, p->info->id, kind->value);
    std::vector<noderec*> nodes;
    fmGet2DNodeAtPoint(p, nodes);
    for (const noderec* n : nodes) appendFree(lists, kind->kind, entry, n->id, nodeFlags);
  }
}
