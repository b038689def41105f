#include "models/wash123d/WashBcReports.h"

#include <cstdint>
#include <vector>

#include "base/text/FormatReal.h"
#include "models/wash123d/WashSimulation.h"
#include "plots/series/XYSeries.h"

namespace {

const char* const kEol = "\r\n";

std::string number(double value) { return ouFormatReal(value, -1, 15, 0); }

// The lines of one value under a label: the constant beside it, or the series' points.
void writeValue(std::string& text, const std::string& label, double value, std::int32_t curveId) {
  if (curveId == -1) {
    text += label + "\t" + number(value) + kEol;
    return;
  }
  std::vector<double> x, y;
  xyGetXValues(curveId, x);
  xyGetYValues(curveId, y);
  text += label + "\t\t";
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (i > 0) text += "\t\t";
    text += number(x[i]) + "\t" + number(y[i]) + kEol;
  }
  if (x.empty() || y.empty()) text += kEol;
}

std::string nodeLabel(int id) { return std::to_string(id); }
std::string pairLabel(int a, int b) { return std::to_string(a) + "." + std::to_string(b); }

const char* const kNodeHeader = "Node\tValue\tCrvX\tCrvY";
const char* const kFaceHeader = "El.Fc\tValue\tCrvX\tCrvY";

template <class Entry>
const std::vector<Entry>* entriesOf(const EWsBcKinds<Entry>& store, int kind) {
  return store.HasKind(kind) && !store.Entries(kind).empty() ? &store.Entries(kind) : nullptr;
}

void title(std::string& text, const char* name, const char* header) {
  text += std::string(name) + kEol + header + kEol;
}

}  // namespace

void EWsSimulation::Report3DBcs(std::string& text, bool flow) const {
  if (bc3DFlow.KindCount() == 0) return;
  struct Table {
    int kind;
    const char* name;
    bool faces;
  };
  if (flow) {
    text += std::string("WASH 3D Flow BCs") + kEol;
    const Table tables[] = {{WS3D_WELLS, "WASH 3D wells", false},
                            {WS3D_SPECIFIED_HEAD, "WASH 3D specified head", false},
                            {WS3D_SPECIFIED_FLUX, "WASH 3D specified flux", true},
                            {WS3D_VARIABLE_FLUX, "WASH 3D variable flux", true},
                            {WS3D_DISCHARGE_SECTION, "WASH 3D discharge cross section", false}};
    for (const Table& t : tables) {
      const auto* entries = entriesOf(bc3DFlow, t.kind);
      if (!entries) continue;
      title(text, t.name, t.faces ? kFaceHeader : kNodeHeader);
      for (const EWs3DFlowBcEntry& e : *entries)
        writeValue(text, t.faces ? pairLabel(e.id2, e.faceNumber) : nodeLabel(e.id), e.value, e.curveId);
    }
    return;
  }
  text += std::string("WASH 3D Transport BCs") + kEol;
  const Table tables[] = {{WS3T_WELL_CONCENTRATION, "WASH 3D wells", false},
                          {WS3T_SPECIFIED_CONCENTRATION, "WASH 3D specified conc.", false},
                          {WS3T_MASS_FLUX, "WASH 3D spec. mass flux", true},
                          {WS3T_VARIABLE_CONCENTRATION, "WASH 3D variable conc.", true}};
  for (const Table& t : tables) {
    const auto* entries = entriesOf(bc3DTransport, t.kind);
    if (!entries) continue;
    title(text, t.name, t.faces ? kFaceHeader : kNodeHeader);
    for (const EWs3DTransportBcEntry& e : *entries) {
      const std::string label = t.faces ? pairLabel(e.elementId, e.faceNumber) : nodeLabel(e.nodeId);
      for (std::size_t c = 0; c < e.values.size(); ++c)
        writeValue(text, label, e.values[c], c < e.curveIds.size() ? e.curveIds[c] : -1);
    }
  }
}

void EWsSimulation::Report2DBcs(std::string& text) const {
  if (bc2D.KindCount() == 0) return;
  text += std::string("WASH 2D Flow BCs") + kEol;
  struct Table {
    int kind;
    const char* name;
    const char* header;
  };
  const Table tables[] = {{WS2D_RAINFALL, "WASH 2D rainfall", "Elem\tValue\tCrvX\tCrvY"},
                          {WS2D_SOURCE_SINK, "WASH 2D point ss", kNodeHeader},
                          {WS2D_STAGE, "WASH 2D specified stage", kNodeHeader},
                          {WS2D_DEPTH, "WASH 2D specified depth", kNodeHeader},
                          {WS2D_UPSTREAM_FLUX, "WASH 2D upstream flux boundary", "N1.N2\tValue\tCrvX\tCrvY"},
                          {WS2D_DOWNSTREAM_FLUX, "WASH 2D downstream flux boundary", "N1.N2\tValue\tCrvX\tCrvY"},
                          {WS2D_DISCHARGE_SECTION, "WASH 2D discharge cross section", kNodeHeader}};
  for (const Table& t : tables) {
    const auto* entries = entriesOf(bc2D, t.kind);
    if (!entries) continue;
    title(text, t.name, t.header);
    for (const EWs2DBcEntry& e : *entries) {
      switch (t.kind) {
        case WS2D_RAINFALL: writeValue(text, nodeLabel(e.id2), e.value, e.curveId); break;
        case WS2D_UPSTREAM_FLUX:
        case WS2D_DOWNSTREAM_FLUX: writeValue(text, pairLabel(e.id, e.secondNodeId), e.value, e.curveId); break;
        case WS2D_DISCHARGE_SECTION:
          for (int id : e.idList) text += nodeLabel(id) + kEol;
          break;
        default: writeValue(text, nodeLabel(e.id), e.value, e.curveId); break;
      }
    }
  }
}

void wsReport3DBcs(std::string& text, bool flow) {
  if (wsSimulation) wsSimulation->Report3DBcs(text, flow);
}

void wsReport2DBcs(std::string& text) {
  if (wsSimulation) wsSimulation->Report2DBcs(text);
}
