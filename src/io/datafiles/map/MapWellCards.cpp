// The well cards of older map files: flow rate, concentration and screen of the well at the current
// point. What they write depends on the coverage's model; in other models they only name "Wells".
#include <vector>

#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

// The screen: an optional leading number, then top and bottom; fewer than two numbers give none.
bool screen(std::string& line, double& top, double& bottom) {
  std::vector<double> values;
  for (double value = 0.0; values.size() < 3 && ioReadDouble(line, value);) values.push_back(value);
  if (values.size() < 2) return false;
  top = values[values.size() - 2];
  bottom = values.back();
  return true;
}

void screenElevations(SinkWriter& writer, std::string& line, bool modflow) {
  int useScreen = 0;
  double top = 0.0, bottom = 0.0;
  if ((modflow && !ioReadInt(line, useScreen)) || !screen(line, top, bottom)) return;
  if (modflow) writer.Int("Use screen", useScreen);
  writer.Double("Top scr.", top);
  writer.Double("Bot. scr.", bottom);
}

}  // namespace

bool feiReadWellCard(MapReadState& state, int card, std::string& line) {
  if (card != MC_WELLFLUX && card != MC_WELLCONC && card != MC_WELLELEVS) return false;
  feiNoteSinkType(state, "Wells");
  const std::string model = state.curConMod ? state.curConMod->GetModel() : "";
  const bool modflow = model == "MODFLOW";
  ECovAtts* atts = state.curCovAtts();
  if (!atts || !state.curPoint || state.curPoint->type != 'p' || (!modflow && model != "FEMWATER")) return true;
  SinkWriter writer(state, *atts, {false, FK_POINT, state.curPoint->info->id});
  switch (card) {
    case MC_WELLFLUX: writer.Type("well"); writer.ValueOrSeries(line, "Flow rate"); break;
    case MC_WELLCONC:
      writer.Type("well");
      if (modflow)
        writer.SpeciesValue(line, "conc.");
      else
        writer.ValueOrSeries(line, "Conc.");
      break;
    case MC_WELLELEVS: screenElevations(writer, line, modflow); break;
    default: break;
  }
  return true;
}
