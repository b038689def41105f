// The FEMWATER boundary-condition cards of older map files ("conc", "flux", "head", "zones"): they act
// only in a FEMWATER coverage and write its flow and transport columns.
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"

namespace {

// An arc's and a polygon's transport type codes differ; a code without a name ends the card.
const char* transportType(int kind, int code) {
  if (kind == FK_ARC) return code == 0 ? "spec. conc." : code == 1 ? "spec. mass flux" : code == 2 ? "variable conc." : nullptr;
  return code == 0 ? "variable conc." : code == 1 ? "spec. mass flux" : nullptr;
}

void concentration(SinkWriter& writer, const SinkTarget& target, std::string& line) {
  if (target.kind == FK_POINT) {
    writer.ValueOrSeries(line, "Conc.");
    return;
  }
  int code = 0;
  if (!ioReadInt(line, code)) return;
  const char* type = transportType(target.kind, code);
  if (!type) return;
  writer.String("Transport bc", type);
  writer.ValueOrSeries(line, code == 1 ? "Mass flux" : "Conc.");
}

void flux(SinkWriter& writer, std::string& line) {
  int code = 0;
  if (!ioReadInt(line, code)) return;
  if (code == 0 || code == 1) writer.String("Flow bc", code == 0 ? "spec. flux" : "variable flux");
  writer.ValueOrSeries(line, "Flux rate");
}

// The count's next line holds the value; it is consumed as part of the card.
void zones(MapReadState& state, SinkWriter& writer, std::string& line) {
  int count = 0;
  if (!ioReadInt(line, count)) return;
  int value = 0;
  if (count != 0) {
    std::string next;
    if (!ioReadLine(next, state.mapFile) || !ioReadInt(next, value)) return;
  }
  writer.Int("Zones", value);
}

}  // namespace

bool feiReadFemwaterCard(MapReadState& state, int card, std::string& line) {
  if (card != MC_CONC && card != MC_FLUX && card != MC_HEAD && card != MC_ZONES) return false;
  if (!state.curConMod || state.curConMod->GetModel() != "FEMWATER") return true;
  if (card == MC_CONC) feiNoteSinkType(state, "Transport BC");
  if (card == MC_FLUX || card == MC_HEAD) feiNoteSinkType(state, "Flow BC");
  ECovAtts* atts = state.curCovAtts();
  const SinkTarget target = feiResolveSinkTarget(state);
  if (!atts) return true;
  SinkWriter writer(state, *atts, target);
  switch (card) {
    case MC_CONC:
      if (target.kind == FK_POINT || target.kind == FK_ARC || target.kind == FK_POLYGON) concentration(writer, target, line);
      break;
    case MC_FLUX:
      if (target.kind == FK_ARC || target.kind == FK_POLYGON) flux(writer, line);
      break;
    case MC_HEAD:
      // On a node the card fills the node's last row without opening one of its own.
      if (target.node) {
        writer.String("Flow bc", "spec. head");
        writer.ValueOrSeries(line, "Head");
      } else if (target.kind == FK_ARC) {
        writer.String("Flow bc", "spec. head");
      }
      break;
    case MC_ZONES:
      if (target.kind == FK_ARC) zones(state, writer, line);
      break;
    default: break;
  }
  return true;
}
