#include "display/PlotAxisList.h"

#include "display/DisplayListBuild.h"
#include "display/PlotAxes.h"
#include "display/SceneSteps.h"

void dpDisplayPlotAxisList(unsigned char force) {
  plotaxesrec& axes = dpGetPlotAxes();
  dpListBuild b;
  b.name = "PlotAxis";
  b.needsRebuild = axes.IsDirty() != 0;
  b.optionOn = axes.IsOn() != 0;
  b.objectShown = true;
  // The box follows the data and the view as they are when the list is compiled.
  b.body = [&axes] {
    if (!axes.IsOn()) return false;
    axes.Build();
    axes.Draw();
    return false;
  };
  b.markBuilt = [&axes] { axes.SetDirty(0); };
  dpBuildList(b, force);
}

void dpInstallPlotAxisList() {
  static const bool stepAdded = [] {
    dpAddSceneStep(dpSceneStep::PlotAxes, dpDisplayPlotAxisList);
    return true;
  }();
  (void)stepAdded;
}
