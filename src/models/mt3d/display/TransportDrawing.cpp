/*
 * Hooks the transport symbols and their legend into the display. Installation registers the scene
 * step and the legend functions; after that the display calls back, and each list is described by
 * a dpListBuild whose body does the drawing. The switches and dirty flags come from the global
 * gdMt3dDisp.
 */
#include "models/mt3d/display/TransportDrawing.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/AttributeLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "display/SceneSteps.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/display/TransportSymbols.h"

namespace {

bool transportShown() { return mtSimulation().exists && ge3DGrid().exists(); }

// The callbacks hold att by reference, so it must outlive the build; the callers here pass members
// of the global options.
void buildList(const char* name, EDispAttSymbol& att, unsigned char force, void (*content)()) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = att.IsDirty() != 0;
  b.optionOn = att.IsOn() != 0;
  b.objectShown = ge3DGrid().visible;
  b.body = [&att, content] {
    // The overlay mode is switched on for this list's content and must go off again, also when
    // there is no transport to draw.
    dpSetOrthoOverlay(true);
    dpSetDispAtt(att);
    if (transportShown()) content();
    dpSetOrthoOverlay(false);
    return false;
  };
  b.markBuilt = [&att] { att.SetDirty(0); };
  dpBuildList(b, force);
}

int legendLabelWidth() {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> texts;
  mtGetSymbolLegendItems(attributes, texts);
  // Width 0 stands for a legend that is off or has no entry.
  if (!gdMt3dDisp.symbolLegend.IsOn() || attributes.empty()) return 0;
  std::string title;
  return dpAttributeLegendWidth(mtGetSymbolLegendTitle(title), texts);
}

void buildLegend(dpLegendPosition& position, unsigned char force) {
  dpListBuild b;
  b.name = "Legend_Mt3d";
  // Rebuilt without asking a dirty flag, since the entries also depend on the simulation and its
  // cells and the drawing on the position passed in.
  b.needsRebuild = true;
  b.optionOn = gdMt3dDisp.symbolLegend.IsOn() != 0;
  b.objectShown = transportShown();
  b.body = [&position] {
    mtDrawSymbolLegend(position);
    return false;
  };
  dpBuildLegendList(std::move(b), kAttributeLegendFont, force);
}

}  // namespace

void dpDrawMt3dSymbolLists(unsigned char force) {
  mtgriddisprec& o = gdMt3dDisp;
  buildList("Mt3d_SourceSinks", o.pointSources, force, mtDrawPointSourceSymbols);
  buildList("Mt3d_Naples", o.naplPointSources, force, mtDrawNaplSymbols);
  buildList("Mt3d_ConstConc", o.constantConcentration, force, mtDrawConstConcSymbols);
  dpCheckEscape();
}

void mtInstallTransportDrawing() {
  // The static initialiser runs once, so repeated calls do not add the scene step twice, while the
  // legend is simply set again.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Mt3d, dpDrawMt3dSymbolLists);
    return true;
  }();
  (void)installed;
  dpSetModelLegend(dpModelLegend::Mt3d, {legendLabelWidth, buildLegend});
}
