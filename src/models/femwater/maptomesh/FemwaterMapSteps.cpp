/*
 * Turns the attribute values of a coverage's points, arcs and polygons into FEMWATER wells and
 * conditions on mesh nodes and faces. Each step walks one or two feature lists, picks the features
 * by their type text, asks a mesh lookup for the nodes or faces they reach, and stores a new
 * condition record on each. Constant values go straight into the records, while series are first
 * copied into the FEMWATER curve list and the records refer to the copy. Wells differ in that a
 * value is split by node shares and existing wells are extended through the map the caller passes
 * in.
 */
#include "models/femwater/maptomesh/FemwaterMapSteps.h"

#include <cstdio>
#include <memory>
#include <string>

#include "data/NodeList.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/maptowash/WashArcEndRules.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "plots/series/XYSeries.h"

namespace {

// Passes over the first record of the polygon list, so the steps below never give it conditions;
// null for an empty list.
const fpolyrec* innerPolygons(const coveragerec& coverage) {
  return coverage.polygons.head ? coverage.polygons.head->next : nullptr;
}

// A value read from a column pair "<name>" and "<name> TS"; present when either column exists.
struct FmColumnValue {
  // Tells a value of 0 that was entered from one that is missing, which the value and series alone
  // can't show.
  bool present = false;
  double value = 0.0;
  int series = -1;
};

FmColumnValue readValue(const ECovAtts& atts, int kind, int id, const std::string& name) {
  FmColumnValue v;
  const bool constant = atts.GetDoubleValue(kind, id, name, v.value);
  const bool series = atts.GetIntValue(kind, id, name + " TS", v.series);
  // Reset so that the result doesn't depend on what a failed read left in its output argument.
  if (!constant) v.value = 0.0;
  if (!series) v.series = -1;
  v.present = constant || series;
  return v;
}

// A well's share of the point's rate: a scaled constant, or its own scaled copy of the series
// (an identical copy is not shared, since scaling it would change every well that uses it).
std::unique_ptr<fwbcrec> wellValue(const FmColumnValue& v, double share, const std::string& wellName) {
  // A constant rate of 200 with a share of 0.25 gives this node 50.
  if (v.series == -1) return fwNewConstantBc(0, share * v.value);
  const int copy = xyCopySeriesToList(kFwBcCurveList, v.series, false);
  if (copy == -1) return nullptr;
  // Scales the copy, which leaves the source series untouched for the other nodes that still have
  // to copy it.
  xyScaleYValues(copy, share);
  const std::string name = xyGetSeriesName(copy);
  // A copy named "Q1" becomes "Q1_others"; one named "Curve", or whose name already contains
  // "others", takes the well's name instead.
  xySetSeriesName(copy, name == "Curve" || name.find("others") != std::string::npos ? wellName : name + "_others");
  return fwNewTransientBc(0, copy);
}

// One value shared by the nodes or faces of a feature: its curve is copied once, when first needed.
class FmFeatureValue {
 public:
  FmFeatureValue(int bcType, double value, int series) : bcType_(bcType), value_(value), series_(series) {}
  // Call it once per node or face: each call returns a separate record that the receiver owns,
  // while transient records of the same feature refer to one curve.
  std::unique_ptr<fwbcrec> Make() {
    if (series_ == -1) return fwNewConstantBc(bcType_, value_);
    // Copying waits for the first call, so a feature that reaches no node or face adds no curve.
    // After a failed copy curve_ is still -1 and the next call tries again.
    if (curve_ == -1) curve_ = fmiSharedCurve(series_, kFwBcCurveList);
    return curve_ == -1 ? nullptr : fwNewTransientBc(bcType_, curve_);
  }

 private:
  int bcType_;
  double value_;
  int series_;
  int curve_ = -1;
};

// Maps the type text to a flux kind; -1 means the feature sets no flux, and callers skip it so
// that its faces keep what they have.
int fluxKind(const std::string& type, const char* specified, const char* variable) {
  if (type == specified) return FW_FLUX;
  if (type == variable) return FW_RAIN_SEEP;
  return -1;
}

void giveFaces(const std::vector<bdfacerec*>& faces, FmFeatureValue& value, bool transport) {
  // The assignment replaces the face's earlier condition, and a null from Make leaves the face
  // with none.
  for (bdfacerec* face : faces) (transport ? face->concBc : face->flowBc) = value.Make();
}

void arcFaces(const coveragerec& coverage, const ECovAtts& atts, const char* column, const char* specified,
              const char* variable, const char* valueName, bool transport) {
  for (const farcrec* a = coverage.arcs.head; a; a = a->next) {
    const int kind = fluxKind(fmiTextValue(atts, FK_ARC, a->id, column), specified, variable);
    if (kind < 0) continue;
    // The present flag isn't consulted here: an arc of a matching type with neither column gets a
    // constant 0.
    const FmColumnValue v = readValue(atts, FK_ARC, a->id, valueName);
    FmFeatureValue value(kind, v.value, v.series);
    std::vector<bdfacerec*> faces;
    fmGetFacesAlongArc(a, faces);
    giveFaces(faces, value, transport);
  }
}

void polygonFaces(const coveragerec& coverage, const ECovAtts& atts, const std::vector<bdfacerec*>& topFaces,
                  const char* column, const char* specified, const char* variable, const char* valueName,
                  bool transport) {
  for (const fpolyrec* p = innerPolygons(coverage); p; p = p->next) {
    const int kind = fluxKind(fmiTextValue(atts, FK_POLYGON, p->id, column), specified, variable);
    if (kind < 0) continue;
    const FmColumnValue v = readValue(atts, FK_POLYGON, p->id, valueName);
    FmFeatureValue value(kind, v.value, v.series);
    std::vector<bdfacerec*> faces;
    // The search is limited to the top faces handed in, so a polygon can't reach side or bottom
    // faces.
    fmGetTopFacesInPolygon(p, faces, topFaces);
    giveFaces(faces, value, transport);
  }
}

std::string headName(int nodeId) {
  char name[32];
  std::snprintf(name, sizeof name, "Head_%d", nodeId);
  return name;
}

}  // namespace

void fmiMapWells(const coveragerec& coverage, const ECovAtts& atts, FmWellMap& wells) {
  for (const fpointrec* p = coverage.points.head; p; p = p->next) {
    // The id used for every attribute read comes from info, so a point without it can't be looked
    // up.
    if (!p->info) continue;
    const int id = p->info->id;
    const std::string type = fmiTextValue(atts, FK_POINT, id, "Type");
    const bool superNode = type == "well (super node)";
    if (type != "well" && !superNode) continue;
    const std::string name = fmiTextValue(atts, FK_POINT, id, "Name");
    std::vector<noderec*> nodes;
    std::vector<double> shares;
    fmGetWellScreenNodes(nodes, shares, p, fmiDoubleValue(atts, FK_POINT, id, "Top scr."),
                         fmiDoubleValue(atts, FK_POINT, id, "Bot. scr."), true);
    const FmColumnValue flow = readValue(atts, FK_POINT, id, "Flow rate");
    const FmColumnValue conc = readValue(atts, FK_POINT, id, "Conc.");
    // Without a rate or a concentration there is nothing to store, and no empty well is made.
    if (!flow.present && !conc.present) continue;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const auto found = wells.find(nodes[i]);
      fwwellrec* well = found == wells.end() ? nullptr : found->second;
      // A further well is needed only when the point brings a condition the first well already
      // has. If that well has a flow and the point brings only a concentration, the concentration
      // joins it; if the point brings a flow too, a new well takes both.
      if (!well || (well->flow && flow.present) || (well->conc && conc.present)) {
        fwNewWell(well);
        // A well that can't be made ends the whole step; wells made before it stay.
        if (!well) return;
        well->node = nodes[i];
        well->name = name;
        // The map keeps the first well of the node, so later points are compared with that one and
        // not with the further wells.
        if (found == wells.end()) wells.emplace(nodes[i], well);
      }
      if (superNode) well->superNode = true;
      // Nodes and shares are parallel lists. Only an empty slot is filled, so a condition the well
      // already has is kept.
      if (!well->flow && flow.present) well->flow = wellValue(flow, shares[i], well->name);
      if (!well->conc && conc.present) well->conc = wellValue(conc, shares[i], well->name);
    }
  }
}

void fmiMapSpecifiedHead(const coveragerec& coverage, const ECovAtts& atts, const std::vector<bdnoderec*>& topNodes) {
  for (const fpolyrec* p = innerPolygons(coverage); p; p = p->next) {
    if (fmiTextValue(atts, FK_POLYGON, p->id, "Flow bc") != "spec. head") continue;
    std::vector<bdnoderec*> nodes;
    fmGetNodesInPolygon(p, nodes, topNodes);
    // The curve is named after the first node, so an empty list must be left before that.
    if (nodes.empty()) continue;
    const FmColumnValue v = readValue(atts, FK_POLYGON, p->id, "Head");
    int curve = -1;
    if (v.series != -1) {
      // One copy for the polygon, named by its first node.
      curve = xyCopySeriesToList(kFwBcCurveList, v.series, false);
      // Must skip the polygon: below, a curve of -1 means a constant head, and a failed copy would
      // pass for one.
      if (curve == -1) continue;
      xySetSeriesName(curve, headName(nodes.front()->node->id));
    }
    // Each node gets its own record; with a series they all refer to the same curve.
    for (bdnoderec* b : nodes) b->headBc = curve == -1 ? fwNewConstantBc(0, v.value) : fwNewTransientBc(0, curve);
  }
  // Arcs come after polygons, so a node reached by both ends up with the arc's head.
  for (const farcrec* a = coverage.arcs.head; a; a = a->next) {
    if (fmiTextValue(atts, FK_ARC, a->id, "Flow bc") != "spec. head") continue;
    const FmArcEnds ends = fmiReadArcEnds(atts, a->id, "Head");
    // A series at either end makes the whole arc transient, even if the other end is constant.
    const bool transient = ends.series[0] != -1 || ends.series[1] != -1;
    std::vector<bdnoderec*> nodes;
    std::vector<double> fractions;
    fmGetNodesAlongArc(a, nodes, fractions, true);
    FmStackedArcValues values(ends, atts, a->id, kFwBcCurveList);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const noderec* n = nodes[i]->node;
      double value = 0.0;
      int curve = -1;
      values.Apply(n->x, n->y, fractions[i], headName(n->id), value, curve);
      // A constant arc stores the value and a transient one the curve. A transient node for which
      // no curve came back keeps the head it had.
      if (!transient)
        nodes[i]->headBc = fwNewConstantBc(0, value);
      else if (curve != -1)
        nodes[i]->headBc = fwNewTransientBc(0, curve);
    }
  }
}

void fmiMapSpecifiedConc(const coveragerec& coverage, const ECovAtts& atts) {
  for (const farcrec* a = coverage.arcs.head; a; a = a->next) {
    if (fmiTextValue(atts, FK_ARC, a->id, "Transport bc") != "spec. conc.") continue;
    const FmColumnValue v = readValue(atts, FK_ARC, a->id, "Conc.");
    FmFeatureValue value(0, v.value, v.series);
    std::vector<bdnoderec*> nodes;
    std::vector<double> fractions;
    fmGetNodesAlongArc(a, nodes, fractions, true);
    // All nodes of the arc take the same concentration; unlike heads, it isn't interpolated
    // between the ends.
    for (bdnoderec* b : nodes) b->concBc = value.Make();
  }
}

void fmiMapArcFlux(const coveragerec& coverage, const ECovAtts& atts) {
  arcFaces(coverage, atts, "Flow bc", "spec. flux", "variable flux", "Flux rate", false);
}

void fmiMapTransportFlux(const coveragerec& coverage, const ECovAtts& atts, const std::vector<bdfacerec*>& topFaces) {
  // Arcs go first, so a top face reached by an arc and a polygon ends with the polygon's
  // condition.
  arcFaces(coverage, atts, "Transport bc", "spec. mass flux", "variable conc.", "Conc.", true);
  polygonFaces(coverage, atts, topFaces, "Transport bc", "spec. mass flux", "variable conc.", "Conc.", true);
}

void fmiMapPolygonFlux(const coveragerec& coverage, const ECovAtts& atts, const std::vector<bdfacerec*>& topFaces) {
  polygonFaces(coverage, atts, topFaces, "Flow bc", "spec. flux", "variable flux", "Flux rate", false);
}
