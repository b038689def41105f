// Specified and variable flux on the 3D mesh's boundary faces (one entry per element, the first face
// that reaches it) and specified or equivalent head on its boundary nodes, which a flux face's
// nodes never take.
#include <cstdio>

#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/maptowash/WashArcEndRules.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"

namespace {

// The list's first polygon is left out; null when there is no other, which ends the callers' loops
// at once.
const fpolyrec* innerPolygons(const coveragerec* coverage) {
  return coverage->polygons.head ? coverage->polygons.head->next : nullptr;
}

void appendFaces(EWsBcKinds<EWs3DFlowBcEntry>& flow, int kind, EWs3DFlowBcEntry entry,
                 const std::vector<bdfacerec*>& faces, std::set<int>& fluxNodes, std::set<int>& fluxElements) {
  for (const bdfacerec* face : faces) {
    entry.id2 = face->element->id;
    // Faces are counted from 0 in the mesh and from 1 in the entry, so face 0 is stored as 1.
    entry.faceNumber = face->face + 1;
    // Only the first face that reaches an element makes an entry. If faces 2 and 4 of element 7
    // are both found, in that order, only face 2 is appended, whatever the kind of the second.
    if (fluxElements.insert(face->element->id).second) flow.Append(static_cast<std::size_t>(kind), entry);
    // Runs also for a face that made no entry, so that its nodes are closed to head conditions all
    // the same.
    for (int k = 0; k < elNumFaceNodes(face->element, face->face); ++k)
      if (const noderec* n = elGetFaceNode(face->element, face->face, k)) fluxNodes.insert(n->id);
  }
}

// Fills either value or curveId and leaves the other as the caller set it, so both need their
// defaults of 0 and -1 beforehand.
void readFlux(const ECovAtts& atts, int table, int id, EWs3DFlowBcEntry& entry) {
  const int series = fmiIntValue(atts, table, id, "Flux rate TS");
  if (series == -1)
    entry.value = fmiDoubleValue(atts, table, id, "Flux rate");
  else
    entry.curveId = fmiSharedCurve(series);
}

// The answer -1 makes the callers skip the feature, which covers the flux types read by
// fmiWash3DFlux.
int headKind(const std::string& type) {
  if (type == "spec. head") return WS3D_SPECIFIED_HEAD;
  if (type == "equiv. head") return WS3D_EQUIVALENT_HEAD;
  return -1;
}

void appendHead(EWsBcKinds<EWs3DFlowBcEntry>& flow, int kind, EWs3DFlowBcEntry entry, int nodeId,
                const std::set<int>& fluxNodes, std::set<int>& headNodes) {
  // The flux test comes first, so a node refused for its flux is not entered in headNodes. A node
  // already there keeps its first head.
  if (fluxNodes.count(nodeId) || !headNodes.insert(nodeId).second) return;
  entry.id = nodeId;
  flow.Append(static_cast<std::size_t>(kind), entry);
}

}  // namespace

void fmiWash3DFlux(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                   const std::vector<bdfacerec*>& topFaces, std::set<int>& fluxNodes, std::set<int>& fluxElements) {
  if (!coverage) return;
  // Polygons go before arcs, so an element reached by both keeps the polygon's flux.
  for (const fpolyrec* p = innerPolygons(coverage); p; p = p->next) {
    const std::string type = fmiTextValue(atts, FK_POLYGON, p->id, "Flow bc");
    if (type != "spec. flux" && type != "variable flux" && type != "variable flux coupled") continue;
    EWs3DFlowBcEntry entry;
    entry.value = 0.0, entry.faceNumber = 0, entry.curveId = -1;
    // The coupled type is stored as variable flux and differs from it only by this flag.
    entry.coupled = type == "variable flux coupled" ? 1 : 0;
    readFlux(atts, FK_POLYGON, p->id, entry);
    std::vector<bdfacerec*> faces;
    fmGetTopFacesInPolygon(p, faces, topFaces);
    appendFaces(flow, type == "spec. flux" ? WS3D_SPECIFIED_FLUX : WS3D_VARIABLE_FLUX, entry, faces, fluxNodes,
                fluxElements);
  }
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    const std::string type = fmiTextValue(atts, FK_ARC, a->id, "Flow bc");
    // Arcs have no coupled type: "variable flux coupled" on an arc is skipped.
    if (type != "spec. flux" && type != "variable flux") continue;
    EWs3DFlowBcEntry entry;
    // Unlike a polygon's entry, an arc's carries a second value and curve for the head. hasValue2
    // is set to 1 for specified flux too, where value2 stays 0 and curveId2 stays -1.
    entry.value = 0.0, entry.value2 = 0.0, entry.faceNumber = 0, entry.curveId = -1, entry.curveId2 = -1;
    entry.coupled = 0, entry.hasValue2 = 1;
    readFlux(atts, FK_ARC, a->id, entry);
    // Only variable flux reads a head next to its rate. The two are independent: the rate may be
    // constant while the head follows a curve, or the other way round.
    if (type == "variable flux") {
      const int series = fmiIntValue(atts, FK_ARC, a->id, "Head TS");
      if (series == -1)
        entry.value2 = fmiDoubleValue(atts, FK_ARC, a->id, "Head");
      else
        entry.curveId2 = fmiSharedCurve(series);
    }
    std::vector<bdfacerec*> faces;
    // Takes no list of top faces, unlike the polygon search above.
    fmGetFacesAlongArc(a, faces);
    appendFaces(flow, type == "spec. flux" ? WS3D_SPECIFIED_FLUX : WS3D_VARIABLE_FLUX, entry, faces, fluxNodes,
                fluxElements);
  }
}

void fmiWash3DHead(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                   const std::vector<bdnoderec*>& topNodes, const std::set<int>& fluxNodes, std::set<int>& headNodes) {
  // fluxNodes is only read here, so fmiWash3DFlux has to have filled it before this call; a flux
  // node added later would already have its head.
  if (!coverage) return;
  for (const fpolyrec* p = innerPolygons(coverage); p; p = p->next) {
    const int kind = headKind(fmiTextValue(atts, FK_POLYGON, p->id, "Flow bc"));
    if (kind < 0) continue;
    EWs3DFlowBcEntry entry;
    entry.value = 0.0, entry.curveId = -1;
    // As with the flux, -1 stands for a constant value and any other number for a curve.
    const int series = fmiIntValue(atts, FK_POLYGON, p->id, "Head TS");
    if (series == -1)
      entry.value = fmiDoubleValue(atts, FK_POLYGON, p->id, "Head");
    else
      entry.curveId = fmiSharedCurve(series);
    std::vector<bdnoderec*> nodes;
    fmGetNodesInPolygon(p, nodes, topNodes);
    // One entry serves the whole polygon; appendHead takes it by value and sets the node id on its
    // copy.
    for (const bdnoderec* b : nodes) appendHead(flow, kind, entry, b->node->id, fluxNodes, headNodes);
  }
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    const int kind = headKind(fmiTextValue(atts, FK_ARC, a->id, "Flow bc"));
    if (kind < 0) continue;
    const FmArcEnds ends = fmiReadArcEnds(atts, a->id, "Head");
    std::vector<bdnoderec*> nodes;
    std::vector<double> fractions;
    fmGetNodesAlongArc(a, nodes, fractions, true);
    // Holds the values of the arc's two ends for all of its nodes; each node then gets its own
    // value or curve by its position and fraction.
    FmStackedArcValues values(ends, atts, a->id);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const noderec* n = nodes[i]->node;
      EWs3DFlowBcEntry entry;
      // Reset for every node, since Apply writes into both fields.
      entry.value = 0.0, entry.curveId = -1;
      char name[64];
      // Node 41 gives "Head_41", so each node's name is its own within this function.
      std::snprintf(name, sizeof name, "Head_%d", n->id);
      values.Apply(n->x, n->y, fractions[i], name, entry.value, entry.curveId);
      appendHead(flow, kind, entry, n->id, fluxNodes, headNodes);
    }
  }
}
