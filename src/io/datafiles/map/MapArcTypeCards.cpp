// The arc type cards of older map files: each names a boundary-condition kind and gives the current
// arc that type; they read no fields.
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

struct ArcType {
  int card;
  const char* kind;  // of the BCS set
  const char* type;  // the arc's "Type"
};

constexpr ArcType kArcTypes[] = {
    {MC_SPECHEAD, "Specified Head", "spec. head"}, {MC_SPECCONC, "Specified Conc.", "spec. conc."},
    {MC_MASSLOAD, "Mass Loading", "mass loading"}, {MC_GENHEAD, "General Head", "gen. head"},
    {MC_DRAIN, "Drain", "drain"},                  {MC_RIVER, "River", "river"},
    {MC_STREAM, "Stream", "stream"},               {MC_BARRIER, "Barrier", "barrier"},
};

}  // namespace

bool feiReadArcTypeCard(MapReadState& state, int card, std::string&) {
  for (const ArcType& arcType : kArcTypes) {
    if (arcType.card != card) continue;
    feiNoteSinkType(state, arcType.kind);
    if (ECovAtts* atts = state.curCovAtts(); atts && state.curArc)
      SinkWriter(state, *atts, {false, FK_ARC, state.curArc->id}).Type(arcType.type);
    return true;
  }
  return false;
}
