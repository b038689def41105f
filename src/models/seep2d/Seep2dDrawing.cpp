#include "models/seep2d/Seep2dDrawing.h"

#include <cmath>
#include <functional>

#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/DataSetList.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/MeshEdges.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dLentNodeValues.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolutionKinds.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr int kPhreaticContourSlot = 7, kFlowRateUnits = 20200, kLengthUnits = 20000;
constexpr unsigned char kNodeShown = 0x2;

void buildList(const char* name, EDispAtt& att, unsigned char force, const std::function<void()>& content) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = att.IsDirty() != 0;
  b.optionOn = att.IsOn() != 0;
  b.objectShown = spMeshShown();
  b.body = [&content] {
    content();
    return false;
  };
  b.markBuilt = [&att] { att.SetDirty(0); };
  dpBuildList(b, force);
}

void drawNodeSymbols(int type, const EDispAttSymbol& att) {
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
    if ((n->flags & kNodeShown) && n->seep2dBc && n->seep2dBc->type == type) dpDrawAttSymbol(n->x, n->y, n->z, att);
}

// As the condition values are written: automatic digits, or the precision with or without exponent.
std::string formatValue(double value, const EDispAttFontKVX& att) {
  if (att.autoformat) return ouFormatReal(value, -1, 15, 0);
  return ouFormatReal(value, att.precision, 15, att.scientific ? FORMAT_EXPONENT : 0);
}

// A text in screen pixels, centred on x by a third of its width as the title is.
void drawScreenText(const std::string& text, const EDispAttFontKVX& att, double heightFraction) {
  const int previous = drGetProjectionMode();
  drSetProjectionMode(kProjectScreen);
  drSetFont(att.font);
  dpSetDispAtt(att);
  int width = 0, height = 0, depth = 0, windowWidth = 0, windowHeight = 0;
  drGetTextExtent(text, att.font, &width, &height, &depth, false);
  drGetWindowSize(&windowWidth, &windowHeight);
  const double x = std::round(windowWidth / 2.0) - width / 3.0 * drGetOutputScaleX();
  dpDrawTextRotated(text, {x, std::round(heightFraction * windowHeight), 0.0}, nullptr, nullptr, att.font, 0, 0);
  drSetProjectionMode(previous);
}

std::string unitsLabel(int id) {
  std::string text;
  gnGetUnitsLabel(id, text);
  return text;
}

}  // namespace

void spDrawHeadSymbols(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  buildList("Seep2d_HeadSymbols", o.headSymbols, force, [&o] { drawNodeSymbols(SEEP_BC_HEAD, o.headSymbols); });
}

void spDrawExitFaceSymbols(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  buildList("Seep2d_Exitface_Symbols", o.exitFaceSymbols, force,
            [&o] { drawNodeSymbols(SEEP_BC_EXIT_FACE, o.exitFaceSymbols); });
}

void spDrawFlowRateSymbols(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  buildList("Seep2d_Flowrate_Symbols", o.flowRateSymbols, force,
            [&o] { drawNodeSymbols(SEEP_BC_FLOW_RATE, o.flowRateSymbols); });
}

void spDrawFluxSymbols(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  buildList("Seep2d_Flux_Symbols", o.fluxSymbols, force, [&o] {
    for (const meshedgerec* e = spGetMeshEdges(); e; e = e->next)
      if (e->node1 && e->node2)
        dpDrawAttSymbol((e->node1->x + e->node2->x) / 2, (e->node1->y + e->node2->y) / 2,
                        (e->node1->z + e->node2->z) / 2, o.fluxSymbols);
  });
}

void spDrawBCValues(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  buildList("Seep2d_BCValues", o.bcValues, force, [&o] {
    drSetFont(o.bcValues.font);
    dpSetDispAtt(o.bcValues);
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      if ((n->flags & kNodeShown) && n->seep2dBc)
        dpDrawTextRotated(formatValue(n->seep2dBc->value, o.bcValues), {n->x - 1, n->y - 1, n->z - 2}, nullptr,
                          nullptr, o.bcValues.font, 0, 0);
  });
}

void spDrawTitle(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  buildList("Seep2d_Title", o.title, force, [&o] {
    if (spSimulationExists()) drawScreenText(spAnalysis().title, o.title, 0.07);
  });
}

std::string spTotalFlowRateText() {
  // The labels come in their own parentheses: "(ft^3/d)", per unit width "(ft^3/d)/(ft)".
  std::string units = unitsLabel(kFlowRateUnits);
  if (spAnalysis().problemType == 0) units += "/" + unitsLabel(kLengthUnits);
  return "Total Flowrate = " + formatValue(spAnalysis().totalFlowRate, spDisplayOptions().totalFlowRate) + " " + units;
}

void spDrawTotalFlowRate(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  buildList("Seep2d_Totalflowrate", o.totalFlowRate, force, [&o] {
    if (spSimulationExists()) drawScreenText(spTotalFlowRateText(), o.totalFlowRate, 0.11);
  });
}

void spDrawPhreaticSurface() {
  functionrec* pressureHead = spGetSolutionDataset(SEEP_KIND_PRESSURE_HEAD);
  if (!pressureHead) return;
  const Seep2dLentNodeValues lent(pressureHead);
  const EDispAttLine& line = spDisplayOptions().phreaticSurface;
  dpSetDispAtt(line);
  cnGetContourOptions(kPhreaticContourSlot).SetLineAttributes(line);
  cnSelectContourOptions(kPhreaticContourSlot);
  // Contoured into a list of its own, so the mesh keeps its own contours.
  ContourListPtr contours;
  bool aborted = false;
  mdDrawMeshContours(me2DMesh().elements, contours, nullptr, &aborted);
}

void spBuildSeep2DLists(unsigned char force) {
  spDrawHeadSymbols(force);
  spDrawExitFaceSymbols(force);
  spDrawFlowRateSymbols(force);
  spDrawFluxSymbols(force);
  spDrawTitle(force);
  spDrawTotalFlowRate(force);
  spDrawBCValues(force);
  seep2ddispoptsrec& o = spDisplayOptions();
  dpListBuild b;
  b.name = "Seep2d_phreatic";
  b.needsRebuild = o.phreaticSurface.IsDirty() != 0;
  b.optionOn = o.phreaticSurface.IsOn() != 0;
  b.objectShown = spMeshShown();
  b.body = [] {
    const int previous = drGetProjectionMode();
    drSetProjectionMode(kProjectOnTop);
    if (spSimulationExists()) spDrawPhreaticSurface();
    drSetProjectionMode(previous);
    return false;
  };
  b.markBuilt = [&o] { o.phreaticSurface.SetDirty(0); };
  dpBuildList(b, force);
  dpCheckEscape();
}

void spInstallSeep2DDrawing() {
  static const bool installed = (dpAddSceneStep(dpSceneStep::Seep2d, spBuildSeep2DLists), true);
  (void)installed;
}
