// The flux-observation cards of older map files: the observed flow through the current feature with
// its calibration target, steady or, after a transient FLUXOPTS card, a series of rates. The observed
// flow type joins the coverage's source/sink types.
#include <string>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

// The current point or node, arc, arc group or polygon, else the feature of the last source/sink or
// flux card; a node is never remembered.
SinkTarget fluxTarget(MapReadState& state) {
  SinkTarget target;
  if (state.curPoint)
    target = feiResolveSinkTarget(state);
  else if (state.curArc)
    target = {false, FK_ARC, state.curArc->id};
  else if (state.curArcGroup)
    target = {false, FK_ARCGROUP, state.curArcGroup->id};
  else if (state.curPolygon)
    target = {false, FK_POLYGON, state.curPolygon->id};
  else
    return {false, state.sinkTargetKind, state.sinkTargetId};
  if (!target.node) state.sinkTargetKind = target.kind, state.sinkTargetId = target.id;
  return target;
}

void readFluxObservation(MapReadState& state, SinkWriter& writer, std::string& line) {
  int flag = 0;
  if (!ioReadInt(line, flag)) return;
  writer.Int("Obs. flow", flag);
  if (state.fluxObsTransient) {
    int fileId = 0;
    if (!ioReadInt(line, fileId)) return;
    writer.Int("Obs. flow rate", feiSeriesCopy(state, fileId));
  } else {
    double rate = 0.0;
    if (!ioReadDouble(line, rate)) return;
    writer.Double("Obs. flow rate", rate);
  }
  int stdDevGiven = 0;
  double given = 0.0, confidence = 0.0;
  if (!ioReadInt(line, stdDevGiven) || !ioReadDouble(line, given) || !ioReadDouble(line, confidence)) return;
  const int percent = feiConfidencePercent(confidence);
  writer.Int("Obs. flow conf(%)", percent);
  feiWriteTargetSpread(writer, stdDevGiven == 1, given, percent, "Obs. flow std. dev.", "Obs. flow interval");
}

}  // namespace

bool feiReadFluxObservationCard(MapReadState& state, int card, std::string& line) {
  if (card == MC_FLUXBEGT || card == MC_FLUXENDT) {
    std::string dropped;
    ioReadLine(dropped, state.mapFile);
    return true;
  }
  if (card != MC_OBSFLUX) return false;
  feiNoteSinkType(state, state.fluxObsTransient ? "Trans. Observed Flow" : "Observed Flow");
  ECovAtts* atts = state.curCovAtts();
  if (!atts) return true;
  const SinkTarget target = fluxTarget(state);
  if (target.kind == -1) return true;
  SinkWriter writer(state, *atts, target);
  readFluxObservation(state, writer, line);
  return true;
}
