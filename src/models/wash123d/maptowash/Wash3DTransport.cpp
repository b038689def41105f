// The 3D transport conditions of a coverage: specified mass flux and variable concentration on
// boundary faces, specified concentration on boundary nodes, each with one value or curve per
// chemical of the model.
#include <optional>

#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"

namespace {

// Ties a condition's type to the store's kind, the wording of its attribute columns and whether it
// goes on faces or nodes, so polygons and arcs can share the code that follows.
struct TransportKind {
  int kind;
  const char* value;  // the chemical's column is "<chemical> <value>", its series "<chemical> <value> TS"
  bool onFaces;
};

// An empty answer means that the feature has no transport condition of these three types, and the
// callers skip it.
std::optional<TransportKind> kindOf(const std::string& type) {
  if (type == "spec. mass flux") return TransportKind{WS3T_MASS_FLUX, "mass flux", true};
  if (type == "variable conc.") return TransportKind{WS3T_VARIABLE_CONCENTRATION, "conc.", true};
  if (type == "spec. conc.") return TransportKind{WS3T_SPECIFIED_CONCENTRATION, "conc.", false};
  return std::nullopt;
}

// Builds the part of an entry that is the same for the whole feature. The two lists run parallel
// to chemicals: values[i] and curveIds[i] belong to chemicals[i], so both must grow by one in each
// round.
EWs3DTransportBcEntry chemicalValues(const ECovAtts& atts, int table, int id, const char* value,
                                     const std::vector<std::string>& chemicals) {
  EWs3DTransportBcEntry entry;
  for (const std::string& chemical : chemicals) {
    // For a chemical "A" and the value "conc." the columns are "A conc." and "A conc. TS".
    const std::string column = chemical + " " + value;
    const int series = fmiIntValue(atts, table, id, column + " TS");
    // A chemical with a series still gets a 0.0 here; leaving it out would shift the values of the
    // chemicals after it.
    entry.values.push_back(series == -1 ? fmiDoubleValue(atts, table, id, column) : 0.0);
    entry.curveIds.push_back(fmiSharedCurve(series));
  }
  return entry;
}

void appendFaces(EWsBcKinds<EWs3DTransportBcEntry>& transport, int kind, EWs3DTransportBcEntry entry,
                 const std::vector<bdfacerec*>& faces) {
  // Each face given makes an entry, with no check for faces taken before. The face number is
  // stored counted from 1.
  for (const bdfacerec* face : faces) {
    entry.elementId = face->element->id;
    entry.faceNumber = face->face + 1;
    transport.Append(static_cast<std::size_t>(kind), entry);
  }
}

}  // namespace

void fmiWash3DTransportBcs(const coveragerec* coverage, const ECovAtts& atts, const std::vector<bdfacerec*>& topFaces,
                           const std::vector<bdnoderec*>& topNodes, EWsBcKinds<EWs3DTransportBcEntry>& transport) {
  if (!coverage) return;
  std::vector<std::string> chemicals;
  // Read once for the whole coverage, so every entry lists the chemicals in the same order.
  atts.GetChemNames(chemicals);
  for (const fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p; p = p->next) {
    const auto kind = kindOf(fmiTextValue(atts, FK_POLYGON, p->id, "Transport bc"));
    if (!kind) continue;
    // Built before any face or node is sought; the steps below add only the place to it.
    EWs3DTransportBcEntry entry = chemicalValues(atts, FK_POLYGON, p->id, kind->value, chemicals);
    if (kind->onFaces) {
      std::vector<bdfacerec*> faces;
      fmGetTopFacesInPolygon(p, faces, topFaces);
      appendFaces(transport, kind->kind, entry, faces);
      continue;
    }
    std::vector<bdnoderec*> nodes;
    fmGetNodesInPolygon(p, nodes, topNodes);
    for (const bdnoderec* b : nodes) {
      // Only the node id changes from round to round; Append is given the same values each time.
      entry.nodeId = b->node->id;
      transport.Append(static_cast<std::size_t>(kind->kind), entry);
    }
  }
  // Where two arcs meet, the shared node keeps the concentration of the arc that comes first in
  // the list. Polygon nodes are not entered here, so an arc still adds its own entry for a node
  // that a polygon has.
  std::set<int> concentrationNodes;  // of this coverage's arcs
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    const auto kind = kindOf(fmiTextValue(atts, FK_ARC, a->id, "Transport bc"));
    if (!kind) continue;
    EWs3DTransportBcEntry entry = chemicalValues(atts, FK_ARC, a->id, kind->value, chemicals);
    if (kind->onFaces) {
      std::vector<bdfacerec*> faces;
      fmGetFacesAlongArc(a, faces);
      appendFaces(transport, kind->kind, entry, faces);
      continue;
    }
    std::vector<bdnoderec*> nodes;
    std::vector<double> fractions;
    // The fractions are not used afterwards: concentrations do not vary along an arc, and each of
    // its nodes gets the same values.
    fmGetNodesAlongArc(a, nodes, fractions, true);
    for (const bdnoderec* b : nodes) {
      if (!concentrationNodes.insert(b->node->id).second) continue;
      entry.nodeId = b->node->id;
      transport.Append(static_cast<std::size_t>(kind->kind), entry);
    }
  }
}
