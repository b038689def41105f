/*
 * Turns the boundary conditions of the current simulation into tab-separated text. The two free
 * functions at the end pass the caller's string to the simulation, which walks a fixed table of
 * kinds and appends a title, a column header and the entry lines for each kind that has entries.
 * The tables set the order, the titles and the label style, while nearly all values go through
 * writeValue, which keeps constants and series in the same four columns.
 */
#include "models/wash123d/WashBcReports.h"

#include <cstdint>
#include <span>
#include <vector>

#include "base/text/FormatReal.h"
#include "models/wash123d/WashSimulation.h"
#include "plots/series/XYSeries.h"

namespace {

const char* const kEol = "\r\n";

std::string number(double value) { return ouFormatReal(value, -1, 15, 0); }

// The lines of one value under a label: the constant beside it, or the series' points.
void writeValue(std::string& text, const std::string& label, double value, std::int32_t curveId) {
  // A curve id of -1 means the constant applies; with any other id the constant is ignored and the
  // series is written.
  if (curveId == -1) {
    text += label + "\t" + number(value) + kEol;
    return;
  }
  std::vector<double> x, y;
  xyGetXValues(curveId, x);
  xyGetYValues(curveId, y);
  // Two tabs leave the Value column empty, so the first point lands under CrvX and CrvY.
  text += label + "\t\t";
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    // Later points leave both the label and the Value column empty. For label 12 with points (0,
    // 3) and (10, 4), the first line holds 12, an empty cell, 0 and 3, and the second holds two
    // empty cells, 10 and 4.
    if (i > 0) text += "\t\t";
    text += number(x[i]) + "\t" + number(y[i]) + kEol;
  }
  // Without points the loop wrote no line end, so the label's line is closed here and the next
  // label starts on its own line.
  if (x.empty() || y.empty()) text += kEol;
}

std::string nodeLabel(int id) { return std::to_string(id); }
// Element 7 with face 3 gives "7.3", and an edge from node 12 to node 15 gives "12.15". This is a
// label of two ids, not a decimal number.
std::string pairLabel(int a, int b) { return std::to_string(a) + "." + std::to_string(b); }

constexpr const char* kNodeHeader = "Node\tValue\tCrvX\tCrvY";
constexpr const char* kFaceHeader = "El.Fc\tValue\tCrvX\tCrvY";

// Gives null both for a kind beyond the array and for one without entries, so callers need one
// test. HasKind must come first, because Entries throws for a kind out of range. The pointer
// refers into the store and holds only while that list is unchanged.
template <class Entry>
const std::vector<Entry>* entriesOf(const EWsBcKinds<Entry>& store, int kind) {
  return store.HasKind(kind) && !store.Entries(kind).empty() ? &store.Entries(kind) : nullptr;
}

void title(std::string& text, const char* name, const char* header) {
  text += std::string(name) + kEol + header + kEol;
}

// The kinds each report lists, in its order, with their titles.
struct Table3D {
  int kind;
  const char* name;
  // True labels the lines by element and face, false by node.
  bool faces;
};
constexpr Table3D k3DFlowTables[] = {{WS3D_WELLS, "WASH 3D wells", false},
                                     {WS3D_SPECIFIED_HEAD, "WASH 3D specified head", false},
                                     {WS3D_SPECIFIED_FLUX, "WASH 3D specified flux", true},
                                     {WS3D_VARIABLE_FLUX, "WASH 3D variable flux", true},
                                     {WS3D_DISCHARGE_SECTION, "WASH 3D discharge cross section", false}};
constexpr Table3D k3DTransportTables[] = {{WS3T_WELL_CONCENTRATION, "WASH 3D wells", false},
                                          {WS3T_SPECIFIED_CONCENTRATION, "WASH 3D specified conc.", false},
                                          {WS3T_MASS_FLUX, "WASH 3D spec. mass flux", true},
                                          {WS3T_VARIABLE_CONCENTRATION, "WASH 3D variable conc.", true}};

std::span<const Table3D> tables3D(bool flow) {
  return flow ? std::span<const Table3D>(k3DFlowTables) : std::span<const Table3D>(k3DTransportTables);
}

// Null for a kind the chosen table does not list, such as WS3D_ENFORCED_HEAD, which Report3DKind
// then leaves out.
const Table3D* find3D(bool flow, int kind) {
  for (const Table3D& t : tables3D(flow))
    if (t.kind == kind) return &t;
  return nullptr;
}

struct Table2D {
  int kind;
  const char* name;
  const char* header;
};
constexpr Table2D k2DTables[] = {{WS2D_RAINFALL, "WASH 2D rainfall", "Elem\tValue\tCrvX\tCrvY"},
                                 {WS2D_SOURCE_SINK, "WASH 2D point ss", kNodeHeader},
                                 {WS2D_STAGE, "WASH 2D specified stage", kNodeHeader},
                                 {WS2D_DEPTH, "WASH 2D specified depth", kNodeHeader},
                                 {WS2D_UPSTREAM_FLUX, "WASH 2D upstream flux boundary", "N1.N2\tValue\tCrvX\tCrvY"},
                                 {WS2D_DOWNSTREAM_FLUX, "WASH 2D downstream flux boundary", "N1.N2\tValue\tCrvX\tCrvY"},
                                 {WS2D_DISCHARGE_SECTION, "WASH 2D discharge cross section", kNodeHeader}};

}  // namespace

void EWsSimulation::Report3DBcs(std::string& text, bool flow) const {
  if (bc3DFlow.KindCount() == 0) return;
  // The heading is written before any kind is looked at, so it appears even if no listed kind has
  // entries.
  text += std::string(flow ? "WASH 3D Flow BCs" : "WASH 3D Transport BCs") + kEol;
  for (const Table3D& t : tables3D(flow)) Report3DKind(text, t.kind, !t.faces, flow);
}

// The caller chooses the label style through nodes, which sets header and labels together; the
// table entry supplies only the title.
void EWsSimulation::Report3DKind(std::string& text, int kind, bool nodes, bool flow) const {
  const Table3D* table = find3D(flow, kind);
  if (!table) return;
  if (flow) {
    const auto* entries = entriesOf(bc3DFlow, kind);
    if (!entries) return;
    title(text, table->name, nodes ? kNodeHeader : kFaceHeader);
    for (const EWs3DFlowBcEntry& e : *entries)
      writeValue(text, nodes ? nodeLabel(e.id) : pairLabel(e.id2, e.faceNumber), e.value, e.curveId);
    return;
  }
  const auto* entries = entriesOf(bc3DTransport, kind);
  if (!entries) return;
  title(text, table->name, nodes ? kNodeHeader : kFaceHeader);
  // One group of lines per chemical, all under the entry's label.
  for (const EWs3DTransportBcEntry& e : *entries) {
    const std::string label = nodes ? nodeLabel(e.nodeId) : pairLabel(e.elementId, e.faceNumber);
    // A chemical without a matching curve id counts as constant. With two values and one curve id,
    // the second value is written as a number.
    for (std::size_t c = 0; c < e.values.size(); ++c)
      writeValue(text, label, e.values[c], c < e.curveIds.size() ? e.curveIds[c] : -1);
  }
}

void EWsSimulation::Report2DBcs(std::string& text) const {
  if (bc2D.KindCount() == 0) return;
  text += std::string("WASH 2D Flow BCs") + kEol;
  for (const Table2D& t : k2DTables) Report2DKind(text, t.kind);
}

void EWsSimulation::Report2DKind(std::string& text, int kind) const {
  const Table2D* table = nullptr;
  // Kinds missing from the table, such as WS2D_RIVER_FLUX, leave it null and produce no text.
  for (const Table2D& t : k2DTables)
    if (t.kind == kind) table = &t;
  const auto* entries = table ? entriesOf(bc2D, kind) : nullptr;
  if (!entries) return;
  title(text, table->name, table->header);
  for (const EWs2DBcEntry& e : *entries) {
    switch (kind) {
      // Rainfall belongs to elements, so its label comes from id2 and not from the node id.
      case WS2D_RAINFALL: writeValue(text, nodeLabel(e.id2), e.value, e.curveId); break;
      case WS2D_UPSTREAM_FLUX:
      case WS2D_DOWNSTREAM_FLUX: writeValue(text, pairLabel(e.id, e.secondNodeId), e.value, e.curveId); break;
      case WS2D_DISCHARGE_SECTION:
        // A cross section has no value or curve, so each node id stands alone on its line. Several
        // sections follow one another without a separator.
        for (int id : e.idList) text += nodeLabel(id) + kEol;
        break;
      // Point sources, stage and depth arrive here, each labelled by its node.
      default: writeValue(text, nodeLabel(e.id), e.value, e.curveId); break;
    }
  }
}

void wsReport3DBcs(std::string& text, bool flow) {
  if (wsSimulation) wsSimulation->Report3DBcs(text, flow);
}

void wsReport2DBcs(std::string& text) {
  if (wsSimulation) wsSimulation->Report2DBcs(text);
}
