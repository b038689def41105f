#include "models/modflow/simulation/SimulationLifecycle.h"

#include <cstdlib>
#include <new>

#include "base/Messages.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridRenumber.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kModflowI = -2, kModflowJ = 1, kModflowK = -3;
constexpr unsigned kUnsavedModelBits = PM_MODFLOW | PM_TRANSPORT | PM_MODPATH;
// The model checker's codes of the two models that go with the simulation.
constexpr int kCheckerModflow = 1, kCheckerModpath = 3;

struct Axis {
  int v[3] = {0, 0, 0};
};

Axis unitVector(int code) {
  Axis a;
  a.v[std::abs(code) - 1] = code > 0 ? 1 : -1;
  return a;
}

bool askYesNo(int type, const char* text) {
  bool yes = false;
  utAskYesNo(type, text, &yes, nullptr);
  return yes;
}

bool okCancel(int type, const char* text) {
  bool ok = false;
  utMessageOkCancel(type, text, &ok);
  return ok;
}

// Brings the grid into MODFLOW's numbering, asking first; false when the user declined.
bool orientGrid() {
  gridrec& g = ge3DGrid();
  int i = g.iAxis, j = g.jAxis, k = g.kAxis;
  if (!mfiCheckGridOrientation(i, j, k)) {
    if (!askYesNo(MSG_WARNING, "Current orientation does not match MODFLOW format.  Reorient grid?")) return false;
    k = -k;
  } else if (i == kModflowI && j == kModflowJ && k == kModflowK) {
    return true;
  } else {
    if (!askYesNo(MSG_ERROR, "The True Layer option is not supported with the current grid IJK orientation.  "
                             "Reorient grid?"))
      return false;
    i = kModflowI, j = kModflowJ, k = kModflowK;
  }
  if (g.scalarData.count() + g.vectorData.count() >= 2 &&
      !okCancel(MSG_WARNING, "Reorienting grid will delete all data sets."))
    return false;
  geRenumber3DGrid(i, j, k, g.iAxis, g.jAxis, g.kAxis);
  return true;
}

// The table of a new simulation: one period of ten steps, unless the transport model holds one.
void createStressPeriods() {
  if (!mfDeleteStressPeriodsIfUnused(kCallerModflow)) return;
  mfSetNumStressPeriods(1);
  mfstressperiodrec period;
  period.length = 1.0;
  period.numTimeSteps = 10;
  mfSetStressPeriod(0, kCallerInitialisation, period);
}

// The cells take the constants that the flow package's layer arrays show, so what the dialogs show
// is what the files get.
void takeLayerConstants() {
  const gridrec& g = ge3DGrid();
  for (size_t n = 0; n < g.cells.size(); ++n) {
    mfcellrec* mf = mfCellRecord(g.cells[n]);
    if (!mf) continue;
    const int layer = geGetCellIndices(g, static_cast<int>(n) + 1).k - 1;
    for (int kind : {kArrayTransmissivity, kArrayHorizontalK, kArrayHorizontalAnisotropy, kArrayVerticalK,
                     kArraySpecificStorage, kArraySpecificYield, kArrayWetDry})
      if (const arrayrec* rec = mfGetLayerArrayRec(kind, 0, layer); rec && rec->kind == kArrayConstant)
        mfSetCellArrayValue(*mf, kind, rec->value);
  }
}

// Every cell's top and bottom from the grid's own layer edges (layer 1 on top), and its starting
// head at the top of layer 1, so that a new model is valid before anything is edited.
void takeGridElevations() {
  const gridrec& g = ge3DGrid();
  const int n = static_cast<int>(g.edgesZ.size());
  if (n != g.countZ + 1) return;
  const double top = g.originZ + g.edgesZ[static_cast<size_t>(n - 1)];
  for (size_t c = 0; c < g.cells.size(); ++c) {
    mfcellrec* mf = mfCellRecord(g.cells[c]);
    if (!mf) continue;
    const int k = geGetCellIndices(g, static_cast<int>(c) + 1).k;
    if (k < 1 || k > n - 1) continue;
    mf->top = g.originZ + g.edgesZ[static_cast<size_t>(n - k)];
    mf->bottom = g.originZ + g.edgesZ[static_cast<size_t>(n - k - 1)];
    mf->startingHead = top;
  }
}

}  // namespace

bool mfiCheckGridOrientation(int iAxis, int jAxis, int kAxis) {
  const Axis a = unitVector(jAxis), b = unitVector(iAxis), k = unitVector(kAxis);
  const int cross[3] = {a.v[1] * b.v[2] - a.v[2] * b.v[1], a.v[2] * b.v[0] - a.v[0] * b.v[2],
                        a.v[0] * b.v[1] - a.v[1] * b.v[0]};
  return cross[0] == k.v[0] && cross[1] == k.v[1] && cross[2] == k.v[2];
}

bool mfNewSimulation() {
  gridrec& g = ge3DGrid();
  if (!g.exists()) return false;
  if (g.gridType != kCellCentred) {
    utMessage(MSG_WARNING, "You can not initialize MODFLOW with a mesh centered grid. Create a cell centered grid "
                           "to be able to initialize MODFLOW.");
    return false;
  }
  if (!orientGrid()) return false;
  if (mfSimulation() && !okCancel(MSG_WARNING, "This will delete all current MODFLOW data ")) return false;
  // The new object first: out of memory, the old simulation stays.
  std::unique_ptr<EMfSimulation> made;
  try {
    made = std::make_unique<EMfSimulation>("");
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfNewSimulation");
    return false;
  }
  mfFilesWritten() = false;
  mfDeleteSimulation(false);
  mfSimulation() = std::move(made);
  mfNewGridData();
  int ni = 0, nj = 0, nk = 0;
  g.GetDimensions(&ni, &nj, &nk);
  mfInitializeCellData(ni * nj * nk);
  mfpackages& p = mfPackages();
  mfInitializeBasic(p.basic);
  if (p.basic) mfInitializePackages(p.basic->iunit);
  takeLayerConstants();
  takeGridElevations();
  createStressPeriods();
  tlPositionGridNodes();
  mfResetReferenceTime();
  mpInitializeSimulation();
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_MODFLOW, 1);
  return true;
}

void mfDeleteSimulation(bool keepTree) {
  // Only a simulation that goes takes the HUF choice with it: clearing the slot before one is made
  // (a new simulation, a project being read) keeps the choice the T-PROGS data were read with.
  const bool existed = mfSimulation() != nullptr;
  mfSimulation().reset();
  // Pathlines traced through the flow field that goes would mislead beside the next simulation.
  if (existed) mpDeleteParticleSets();
  mfDeleteRiver();
  mfDeleteStream();
  mfDeleteWell();
  mfDeleteDrain();
  mfDeleteGeneralHead();
  mfDeleteSpecHead();
  mfDeleteBarriers(mfBarrierData());
  mfDeleteET();
  mfDeleteRecharge();
  mfDeleteSIP();
  mfDeleteSSOR();
  mfDeletePCG2();
  mfDeleteOutput();
  mfDeleteBCF();
  if (mfPackages().basic) {
    mfDeleteBasic();
    mfDeleteStressPeriodsIfUnused(mtSimulationExists() ? kCallerModflow : kCallerInitialisation);
  }
  if (mfGetHUFData()) mfDeleteHUFData();
  mfDeleteGridData();
  // The lake record belongs to the simulation: a later one must not find this one's lakes.
  mfDeleteLakeData();
  mfDeleteCellData();
  mfiCloseUnitFiles();
  gdModflowDisp.gdSetGridDisplayDirty(true);
  // Without a flow model only the transport ICBUND can say which cells are active, so the option
  // that chose IBOUND is put back and the grid's activity is built again.
  if (mtSimulationExists() && gdMt3dDisp.displayIcbund == 0) {
    gdMt3dDisp.displayIcbund = 1;
    ge3DGrid().activeCells.clear();
  }
  if (!keepTree) ptBuildModflowItems();
  if (existed) mfiResetTsimOutput();
}

bool mfDeleteSimulationUnlessKept(bool keep) {
  if (!keep && mfSimulation()) mfDeleteSimulation(false);
  return mfSimulation() != nullptr;
}

bool mfConfirmSimulationDelete() {
  if (testProjectModifiedFlags(kUnsavedModelBits) != 0) {
    ouBeep();
    const int answer = utMessageYesNoCancel(MSG_WARNING, "Do you want to save your changes?");
    if (answer == -1) return false;
    // A save cancelled or failed keeps the simulation and its changes.
    if (answer == 1 && !daSaveChangesBeforeDiscard(false, kUnsavedModelBits)) return false;
  }
  setProjectModifiedFlags(kUnsavedModelBits, 0);
  return true;
}

void mfOnDeleteSimulation(bool keepTree) {
  if (!mfConfirmSimulationDelete()) return;
  mfFilesWritten() = false;
  // MODPATH goes with the flow model, so a MODPATH check would list what is gone.
  for (int model : {kCheckerModflow, kCheckerModpath}) mcCloseModelChecker(model);
  mfDeleteSimulation(keepTree);
  fdiDeleteGridModel(GridModel::Modpath);
  fdiDeleteGridModel(GridModel::Transport);
  mfModflowPresent() = false;
  gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt | kResetLayerContourArrays);
  // The grid's lists were built with the simulation's arrays and cell states.
  ge3DGrid().displayDirty = ~0u;
  drRequestRedraw(0);
}
