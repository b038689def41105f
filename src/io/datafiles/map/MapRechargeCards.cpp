// The recharge and evapotranspiration cards of older map files: a constant or a series of the current
// polygon, for recharge concentration per species. Each names its areal property first, also without
// a polygon.
#include <string>

#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

struct RechargeCard {
  int card;
  const char* property;
  const char* column;  // the constant's; the series column adds the series suffix
};

const RechargeCard kCards[] = {
    {MC_RCHRATE, "Recharge rate", "Recharge rate"},
    {MC_RCHCONC, "Recharge conc.", "Recharge conc."},
    {MC_ETRATE, "Max ET rate", "Max ET rate"},
    {MC_ETELEV, "ET elev.", "ET elev."},
    {MC_ETEXTINCT, "ET Extinction depth", "ET ext. depth"},
};

}  // namespace

bool feiReadRechargeCard(MapReadState& state, int card, std::string& line) {
  const RechargeCard* entry = nullptr;
  for (const RechargeCard& c : kCards)
    if (c.card == card) entry = &c;
  if (!entry) return false;
  state.arealTypesSeen.insert(entry->property);
  ECovAtts* atts = state.curCovAtts();
  if (!atts) return true;
  // Without a polygon nothing is written, but RCHCONC still checks its species.
  const fpolyrec* polygon = state.curPolygon;
  SinkWriter writer(state, *atts, polygon ? SinkTarget{false, FK_POLYGON, polygon->id} : SinkTarget{});
  if (card == MC_RCHCONC)
    writer.SpeciesValue(line, entry->column);
  else if (polygon)
    writer.ValueOrSeries(line, entry->column);
  return true;
}
