/*
 * Converts standard colour numbers to RGB and holds the one installed options editor; while that
 * is empty, plRunFlowDataOptions returns false.
 */
#include "plots/flow/FlowPlotLook.h"

#include <utility>

#include "wingui/draw/Colors.h"

uint32_t plStandardColour(int number) {
  drColor colour;
  drGetStandardColor(number, &colour);
  return drColorToRGB(colour);
}

namespace {
plFlowDataOptions& editor() {
  static plFlowDataOptions e;
  return e;
}
}  // namespace

void plSetFlowDataOptions(plFlowDataOptions e) { editor() = std::move(e); }
bool plRunFlowDataOptions(EPlot& plot) { return editor() && editor()(plot); }
