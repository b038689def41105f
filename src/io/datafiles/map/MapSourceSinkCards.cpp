// The source/sink cards of older map files: specified head and concentration, mass loading, general
// head, drain and river values of the current feature. Each writes into the coverage's attribute set,
// or for a node into the reader's node table, which the coverage's arcs take over when the block
// ends. The other card families of older files that describe features branch off here.
#include <string>

#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/CovAtts.h"

namespace {

// The source/sink type each card notes in the block's BCS set; null for none.
const char* sinkTypeName(int card) {
  switch (card) {
    case MC_SPECHHEAD: return "Specified Head";
    case MC_SPECCCONC: return "Specified Conc.";
    case MC_MLSCONC: return "Mass Loading";
    case MC_GENHHEAD: case MC_GENHCOND: case MC_GENHCONC: return "General Head";
    case MC_DRAINCOND: case MC_DRAINELEV: return "Drain";
    case MC_RIVERSTAGE: case MC_RIVERCOND: case MC_RIVERELEV: case MC_RIVERCONC: return "River";
    default: return nullptr;
  }
}

bool isValueCard(int card) {
  switch (card) {
    case MC_SPECHHEAD: case MC_GENHHEAD: case MC_GENHCOND: case MC_DRAINCOND: case MC_DRAINELEV: case MC_RIVERSTAGE:
    case MC_RIVERCOND: case MC_RIVERELEV: case MC_SPECHCONC: case MC_SPECCCONC: case MC_MLSCONC: case MC_GENHCONC:
    case MC_RIVERCONC: return true;
    default: return false;
  }
}

void specifiedHead(SinkWriter& writer, const SinkTarget& target, std::string& line) {
  if (target.kind == FK_ARC) return;
  writer.Type("spec. head");
  if (target.kind != FK_POLYGON) writer.ValueOrSeries(line, "Head-Stage");
}

}  // namespace

bool feiReadSourceSinkCard(MapReadState& state, int card, std::string& line) {
  if (!isValueCard(card))
    return feiReadArcTypeCard(state, card, line) || feiReadFemwaterCard(state, card, line) ||
           feiReadWellCard(state, card, line) || feiReadStreamBarrierCard(state, card, line) ||
           feiReadMeshingCard(state, card, line) || feiReadMeasurementCard(state, card, line) ||
           feiReadObservationPointCard(state, card, line) || feiReadFluxObservationCard(state, card, line) ||
           feiReadMaterialCard(state, card, line) || feiReadRechargeCard(state, card, line) ||
           feiReadRefineCard(state, card, line);
  if (const char* name = sinkTypeName(card)) feiNoteSinkType(state, name);
  ECovAtts* atts = state.curCovAtts();
  const SinkTarget target = feiResolveSinkTarget(state);
  if (!atts || target.kind == -1) return true;
  // The concentration cards take a node like a point: nodes have no point rows, so they write nothing there.
  const bool concentration = card == MC_SPECHCONC || card == MC_SPECCCONC || card == MC_MLSCONC;
  const SinkTarget written = concentration && target.node ? SinkTarget{false, FK_POINT, target.id} : target;
  if (!written.node) state.sinkTargetKind = written.kind, state.sinkTargetId = written.id;
  SinkWriter writer(state, *atts, written);
  switch (card) {
    case MC_SPECHHEAD: specifiedHead(writer, written, line); break;
    case MC_GENHHEAD: writer.Type("gen. head"); writer.ValueOrSeries(line, "Head-Stage"); break;
    case MC_GENHCOND: case MC_DRAINCOND: writer.Number(line, "Cond."); break;
    case MC_DRAINELEV: {
      // The type is written only with the elevation, so that a card without it has no effect.
      double elevation = 0.0;
      if (!ioReadDouble(line, elevation)) break;
      writer.Type("drain");
      writer.Double("Bot. elev.", elevation);
      break;
    }
    case MC_RIVERSTAGE: writer.Type("river"); writer.ValueOrSeries(line, "Head-Stage"); break;
    // On a node the conductance goes to its last row, so that it reaches the river arcs at the block's end.
    case MC_RIVERCOND: writer.Number(line, "Cond."); break;
    case MC_RIVERELEV: writer.Number(line, "Bot. elev."); break;
    case MC_SPECHCONC: case MC_GENHCONC: case MC_RIVERCONC: writer.SpeciesValue(line, "conc."); break;
    case MC_SPECCCONC: writer.Type("spec. conc."); writer.SpeciesValue(line, "conc."); break;
    case MC_MLSCONC: writer.Type("mass loading"); writer.SpeciesValue(line, "mass rate"); break;
    default: break;
  }
  return true;
}
