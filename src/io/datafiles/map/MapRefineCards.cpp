// The refinement cards of older map files: a grid refinement point (base size, bias, maximum size) or
// a mesh refinement point (element size) at the current point or node. They name their type among the
// coverage's source/sink types, also when they then write nothing.
#include <string>

#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

// The four keywords are one card: the last of them on a feature wins. A card short of its three
// numbers is passed over.
void refinePoint(SinkWriter& writer, std::string& line) {
  double base = 0.0, bias = 0.0, maximum = 0.0;
  if (!ioReadDouble(line, base) || !ioReadDouble(line, bias) || !ioReadDouble(line, maximum)) return;
  writer.Int("Refine", 1);
  writer.Double("Base size", base);
  writer.Double("Bias", bias);
  writer.Double("Max size", maximum);
}

// Mesh refinement exists for FEMWATER and SEEP2D only; a node's values go to its own row in both, so
// that a FEMWATER node keeps the file's element size.
void meshRefine(SinkWriter& writer, const std::string& model, std::string& line) {
  double size = 0.0;
  if ((model != "FEMWATER" && model != "SEEP2D") || !ioReadDouble(line, size)) return;
  writer.Int("Refine", 1);
  writer.Double("Elem. size", size);
}

}  // namespace

bool feiReadRefineCard(MapReadState& state, int card, std::string& line) {
  const bool pointCard = card == MC_CCX || card == MC_CBX || card == MC_CCY || card == MC_CBY;
  if (!pointCard && card != MC_REFINE) return false;
  feiNoteSinkType(state, pointCard ? "Refine points" : "Refinement");
  ECovAtts* atts = state.curCovAtts();
  if (!atts || !state.curPoint) return true;
  SinkWriter writer(state, *atts, feiResolveSinkTarget(state));
  if (pointCard)
    refinePoint(writer, line);
  else if (state.curConMod)
    meshRefine(writer, state.curConMod->GetModel(), line);
  return true;
}
