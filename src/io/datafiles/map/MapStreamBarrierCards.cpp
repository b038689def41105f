// The stream and flow-barrier cards of older map files. A stream is described by its arcs (inflow,
// conductance, shape, diversion, concentrations) and by the nodes at their ends (stage and streambed
// elevations), which reach the arcs when the block ends; a barrier arc takes its hydraulic
// characteristic.
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

bool isNodeCard(int card) { return card == MC_STRSTAGE || card == MC_STRTOP || card == MC_STRBOT; }

bool isReachCard(int card) {
  switch (card) {
    case MC_STRFLOW: case MC_STRCOND: case MC_STRWIDTH: case MC_STRSIN: case MC_STRROUGH: case MC_STRDIV:
    case MC_STRCONC: return true;
    default: return false;
  }
}

void streamCard(MapReadState& state, ECovAtts& atts, int card, std::string& line) {
  const SinkTarget target = feiResolveSinkTarget(state);
  // The node cards act on a node, the reach cards on an arc; on any other feature they set nothing.
  if (isNodeCard(card) ? !target.node : target.kind != FK_ARC) return;
  if (!target.node) state.sinkTargetKind = target.kind, state.sinkTargetId = target.id;
  SinkWriter writer(state, atts, target);
  switch (card) {
    case MC_STRSTAGE: writer.Type("stream"); writer.ValueOrSeries(line, "Head-Stage"); break;
    case MC_STRTOP: writer.Number(line, "Top elev."); break;
    case MC_STRBOT: writer.Number(line, "Bot. elev."); break;
    case MC_STRFLOW: writer.ValueOrSeries(line, "Inc. flow"); break;
    case MC_STRCOND: writer.Number(line, "Cond."); break;
    case MC_STRWIDTH: writer.Number(line, "Width"); break;
    case MC_STRSIN: writer.Number(line, "Sinuosity"); break;
    case MC_STRROUGH: writer.Number(line, "Roughness"); break;
    case MC_STRDIV: {
      int diversion = 0;
      if (ioReadInt(line, diversion)) writer.Int("Diversion", diversion);
      break;
    }
    case MC_STRCONC: writer.SpeciesValue(line, "conc."); break;
    default: break;
  }
}

}  // namespace

bool feiReadStreamBarrierCard(MapReadState& state, int card, std::string& line) {
  if (card == MC_HFB) {
    feiNoteSinkType(state, "Barrier");
    if (ECovAtts* atts = state.curCovAtts(); atts && state.curArc)
      SinkWriter(state, *atts, {false, FK_ARC, state.curArc->id}).Number(line, "Hyd. char.");
    return true;
  }
  if (!isNodeCard(card) && !isReachCard(card)) return false;
  feiNoteSinkType(state, "Stream");
  if (ECovAtts* atts = state.curCovAtts()) streamCard(state, *atts, card, line);
  return true;
}
