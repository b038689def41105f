#include "models/modpath/data/ModpathInstall.h"

#include <utility>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/prefs/SettingsLoader.h"
#include "core/view/ViewRecord.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "display/SelectionHighlights.h"
#include "geom/grid/CurrentParticleSets.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/DataSource.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modpath/ModpathGridData.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathDefaults.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/ParticleSelectTools.h"
#include "models/modpath/particles/Particles.h"

namespace {

gdParticleContainer containerOf(EParticles& particles) {
  return {[&particles] { return particles.GetNumParticles(); },
          [&particles] {
            if (particles.GetActiveSet() >= 0) particles.GetSet(-1).dirty = kSetDirtyAll;
          },
          [&particles] { particles.SetDisplayDirty(true); }};
}

// The particle numbers of the active sets of both containers.
dpListBuild startLocIndexBuild() {
  const ptdisprec& opts = gdParticleDisp;
  dpListBuild b;
  b.name = "Modpath_StartLocIndices";
  b.needsRebuild = true;
  b.optionOn = opts.startingLocationIndices.IsOn() != 0 && opts.startingLocations.IsOn() != 0;
  b.objectShown = ge3DGrid().visible != 0;
  // The numbers stand beside the starting points as seen from above.
  b.shownExtra = maGetViewMode() == kViewPlan;
  b.body = [] {
    mpModflowParticles().DrawIdLabels();
    mpFemwaterParticles().DrawIdLabels();
    return false;
  };
  return b;
}

// The numbers are drawn without depth test, so whatever list comes later paints over them: they
// follow the pathlines, and come once more after the FEMWATER lists (only moved, not compiled again).
void buildStartLocIndexList(unsigned char force) { dpBuildList(startLocIndexBuild(), force); }

void showStartLocIndexListAgain() {
  dpListBuild b = startLocIndexBuild();
  b.needsRebuild = false;
  dpBuildList(b, 0);
}

std::function<void(bool&)>& femwaterPathlineUpdate() {
  static std::function<void(bool&)> update;
  return update;
}

// The step right after the FEMWATER lists.
void drawFemwaterParticles(unsigned char force) {
  showStartLocIndexListAgain();
  bool stop = false;
  if (femwaterPathlineUpdate()) femwaterPathlineUpdate()(stop);
  if (!stop) mpFemwaterParticles().Draw(force != 0);
}

std::function<bool()>& modflowPathlineRecompute() {
  static std::function<bool()> recompute;
  return recompute;
}

// Sets whose pathlines MODPATH is about to track are drawn once they are read back.
void drawModflowParticles(unsigned char force) {
  if (mpIsRunning()) return;
  if (modflowPathlineRecompute() && modflowPathlineRecompute()()) return;
  mpModflowParticles().Draw(force != 0);
  buildStartLocIndexList(force);
}

// The MODPATH arrays a display shows at a cell: "Porosity" (19) and "Zone Codes" (20, the IBOUND
// value without its sign), both kept in the cell's MODFLOW block.
bool modpathArrayValue(int cellId, const datasourcerec& source, double& value) {
  const gridrec& g = ge3DGrid();
  if (source.arrayCode != 19 && source.arrayCode != 20) return false;
  if (cellId < 1 || cellId > static_cast<int>(g.cells.size())) return false;
  const gridcellrec* cell = g.cells[static_cast<size_t>(cellId - 1)];
  const mfcellrec* record = cell ? mfCellRecord(cell) : nullptr;
  if (!record) return false;
  value = mfCellArrayValue(*record, source.arrayCode == 19 ? kArrayAquiferPorosity : kArrayZoneType);
  return true;
}

}  // namespace

void mpSetFemwaterPathlineUpdate(std::function<void(bool& stop)> update) {
  femwaterPathlineUpdate() = std::move(update);
}

void mpSetModflowPathlineRecompute(std::function<bool()> recompute) {
  modflowPathlineRecompute() = std::move(recompute);
}

void mpInstallGridEditObserver() {
  GridEditObserver observer;
  observer.sliceInserted = [](int direction, int slice) {
    if (direction == 2) mpInsertLayer(slice);
  };
  fdiSetGridEditObserver(GridModel::Modpath, std::move(observer));
}

void mpInstallModpath() {
  mfSetModpathServices(
      [] { mpNewSimulation(); }, [](bool et) { return et ? mpGetEtItopDefault() : mpGetRechargeItopDefault(); },
      [] {
        mpModflowParticles().Clear();
        mpModflowParticles().RebuildTreeItems(false);
      });
  fdiSetGridModelHooks(GridModel::Modpath, {mpModpathDataExists, [] { mpDeleteSimulation(); }});
  fdiSetGridModelArrayValues(GridModel::Modpath, modpathArrayValue);
  mpInstallGridEditObserver();
  SetSettingsGroupExchange(SettingsGroup::Modpath, mpExchangeDefaults);
  gdSetParticleContainer(gdParticleKind::Modpath, containerOf(mpModflowParticles()));
  gdSetParticleContainer(gdParticleKind::Femwater, containerOf(mpFemwaterParticles()));
  // Scene steps add up, so each routine goes in once however often the program starts.
  static const bool stepsAdded = [] {
    dpAddSceneStep(dpSceneStep::Modpath, drawModflowParticles);
    dpAddSceneStep(dpSceneStep::FemwaterParticles, drawFemwaterParticles);
    return true;
  }();
  (void)stepsAdded;
  mpInstallParticleSelectTools();
  // The selection pass has set the highlight colour and exclusive-or already.
  dpSetSelectionDrawing(dpSelectionKind::Particles, [] {
    mpModflowParticles().DrawSelected(false);
    mpFemwaterParticles().DrawSelected(false);
  });
}
