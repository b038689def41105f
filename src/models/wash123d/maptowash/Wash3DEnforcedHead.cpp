// Enforced total head on the top surface of the 3D mesh: polygons give their head to the top nodes
// strictly inside them, arcs interpolate theirs along the nodes on them; a node keeps the first.
#include <cstdio>

#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/maptowash/WashArcEndRules.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"

namespace {

// The answer -1 marks a condition that is not an enforced head; the callers skip the feature.
int enforcedKind(const std::string& type) {
  if (type == "enforced total head") return WS3D_ENFORCED_HEAD;
  if (type == "init. enforced total head") return WS3D_INITIAL_ENFORCED_HEAD;
  return -1;
}

void appendUntaken(EWsBcKinds<EWs3DFlowBcEntry>& flow, int kind, EWs3DFlowBcEntry entry, int nodeId,
                   std::set<int>& taken) {
  // The set belongs to the caller, so a node taken before this call is refused as well. The entry
  // is a copy, which lets one polygon's entry serve all its nodes.
  if (!taken.insert(nodeId).second) return;
  entry.id = nodeId;
  flow.Append(static_cast<std::size_t>(kind), entry);
}

}  // namespace

void fmiWash3DEnforcedHead(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                           const std::vector<bdnoderec*>& topNodes, std::set<int>& taken) {
  if (!coverage) return;
  // Starts at the second record: the first polygon in the list is never mapped.
  for (const fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p; p = p->next) {
    const int kind = enforcedKind(fmiTextValue(atts, FK_POLYGON, p->id, "Flow bc"));
    if (kind < 0) continue;
    EWs3DFlowBcEntry entry;
    entry.value = 0.0, entry.id = 0, entry.curveId = -1;
    // A series of -1 means a constant head, stored in value. Any other number gives a curve, and
    // value stays 0.
    const int series = fmiIntValue(atts, FK_POLYGON, p->id, "Head TS");
    if (series == -1)
      entry.value = fmiDoubleValue(atts, FK_POLYGON, p->id, "Head");
    else
      entry.curveId = fmiSharedCurve(series);
    std::vector<bdnoderec*> nodes;
    fmGetNodesInPolygon(p, nodes, topNodes);
    for (const bdnoderec* b : nodes) appendUntaken(flow, kind, entry, b->node->id, taken);
  }
  // Arcs come after all polygons, so a node that both reach keeps the polygon's head.
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    const int kind = enforcedKind(fmiTextValue(atts, FK_ARC, a->id, "Flow bc"));
    if (kind < 0) continue;
    const FmArcEnds ends = fmiReadArcEnds(atts, a->id, "Head");
    std::vector<bdnoderec*> nodes;
    std::vector<double> fractions;
    fmGetNodesAlongArc(a, nodes, fractions, true, &topNodes);
    // Made once per arc and asked for each node in turn, with the fraction found for that node.
    FmStackedArcValues values(ends, atts, a->id);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const noderec* n = nodes[i]->node;
      EWs3DFlowBcEntry entry;
      // Set afresh for each node, because Apply fills value and curveId and nothing may carry over
      // from the node before.
      entry.value = 0.0, entry.id = 0, entry.curveId = -1;
      char name[64];
      // The node's id makes the name differ from node to node: node 41 gives "Depth_41".
      std::snprintf(name, sizeof name, "Depth_%d", n->id);
      values.Apply(n->x, n->y, fractions[i], name, entry.value, entry.curveId);
      appendUntaken(flow, kind, entry, n->id, taken);
    }
  }
}
