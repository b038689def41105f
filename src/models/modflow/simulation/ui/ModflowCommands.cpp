/*
 * Connects the MODFLOW menu to its dialogs and supplies the rules that enable, check and name its
 * items. One install routine calls the installers of the model's other parts and registers a
 * handler and an enable rule for the commands handled here. Most rules ask the current simulation
 * at the time they are called, so nothing has to be registered again when a simulation is created
 * or deleted. The switch between key and final values shares one display flag between the menu and
 * the array's context menu.
 */
#include "models/modflow/simulation/ui/ModflowCommands.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/ui/CDlgMf2kParamStoch.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/ProjectState.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/checker/ui/CDlgModelChecker.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/display/ModflowDrawing.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/ui/CDlgMf2kGlobalOptions.h"
#include "models/modflow/mf2kfiles/ui/CDlgMf2kPackages.h"
#include "models/modflow/mf2kfiles/ui/CDlgMf2kSensitivity.h"
#include "models/modflow/mf2kfiles/ui/CDlgMfOutputControl.h"
#include "models/modflow/mf2kfiles/ui/CMf2kParamEstOptions.h"
#include "models/modflow/mf2kfiles/ui/SolverEditors.h"
#include "models/modflow/observations/ui/CDlgMf2kObsDlog.h"
#include "models/modflow/runs/ui/StochasticCommands.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/ui/ArraySheetEditors.h"
#include "models/modflow/simulation/ui/CDlgMFStressPeriods.h"
#include "models/modflow/simulation/ui/RunModflowCommand.h"
#include "models/modflow/solution/SolutionCommands.h"
#include "models/modflow/simulation/ui/FlowPackageCommand.h"
#include "models/modflow/solvers/SolverDefaults.h"
#include "models/modflow/solvers/ui/CDlgMfConvergenceOpts.h"
#include "models/modflow/solvers/ui/SolverPackageCommand.h"
#include "models/modflow/tree/KeyValueMap.h"
#include "models/modflow/tree/ModflowSubtree.h"
#include "models/modflow/tree/ModflowTreeItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_NEW_SIMULATION = 37485, CMD_DELETE_SIMULATION = 37477, CMD_DISPLAY_FINAL_VALUES = 38390,
  CMD_DISPLAY_KEY_VALUES = 38391, CMD_MODFLOW_DISPLAY_OPTIONS = 37478, CMD_CONVERGENCE_OPTIONS = 37738,
  CMD_SOLVER_PACKAGE = 37497,
  CMD_OUTPUT_CONTROL = 37487, CMD_GLOBAL_OPTIONS = 37479, CMD_PARAMETERS = 37489, CMD_SENSITIVITY = 37496,
  CMD_PARAMETER_ESTIMATION = 37488, CMD_MATERIAL_PROPERTIES = 37484,
};
// The run options' flags, as EMfSimulation keeps them.
constexpr int kSensitivityRun = 0, kEstimationRun = 1;
// The material editor opens on the MODFLOW page.
constexpr int kModflowMaterialPage = 0;

// Cancelling the options of a just-created simulation leaves no simulation behind, nor the MODPATH
// data made beside it.
void newSimulation() {
  // A failed creation ends here, before the options are opened and before anything is marked
  // modified.
  if (!mfNewSimulation()) return;
  if (mfOpenNewSimulationOptions(0)) {
    setProjectModifiedFlags(PM_DATA, 1);
    return;
  }
  mfDeleteSimulation(false);
  fdiDeleteGridModel(GridModel::Modpath);
}

std::vector<ETreeItem*> selectedArrays() {
  std::vector<ETreeItem*> arrays;
  ptGetSelectedItemsOfKind(arrays, TI_ARRAY);
  return arrays;
}

// Key values show the parameter keys in the arrays' cells; final values what they stand for.
void displayKeyValues(bool keys) {
  gdModflowDisp.displayKeyValues = keys ? 1 : 0;
  for (ETreeItem* item : selectedArrays()) {
    // Selected items that are not array nodes give null and are passed over.
    if (auto* node = dynamic_cast<ETreeItemArray*>(item)) {
      // Marked out of date before it is activated, so that activation meets a node whose values no
      // longer count as current.
      node->SetOutOfDate(true);
      node->MakeActive();
    }
  }
  // Sets every bit of the dirty mask, so no part of the grid display is taken as still valid after
  // the switch.
  ge3DGrid().displayDirty = ~0u;
  drRequestRedraw(0);
}

// The choice serves only an array whose cells parameters of the simulation can stand in.
bool selectedArrayHasKeyValues() {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return false;
  for (ETreeItem* item : selectedArrays()) {
    const auto* node = dynamic_cast<const ETreeItemArray*>(item);
    // An item that is no array node gets -1 and is skipped like an array without a parameter type.
    // One matching array is enough: if the first of two selected arrays has no type and the second
    // has parameters of its type, the result is true.
    const int type = node ? mfArrayParameterType(node->GetArrayId()) : -1;
    if (type < 0) continue;
    std::vector<EMf2kParam*> params;
    EMf2kParam::CollectByType(simulation->parameters, type, params);
    if (!params.empty()) return true;
  }
  return false;
}

// What the MODFLOW menu's texts depend on: the flow package and the solver of the simulation.
SimulationMenuFacts modflowMenuFacts() {
  SimulationMenuFacts f;
  f.modflowExists = mfSimulation() != nullptr;
  // The remaining facts describe a simulation, so without one they keep their initial values.
  if (!f.modflowExists) return f;
  switch (fdiModflowFlowPackage()) {
    case ModflowFlowPackage::Bcf: f.flowPackage = kFlowPackageBcf; break;
    case ModflowFlowPackage::Huf: f.flowPackage = kFlowPackageHuf; break;
    // Any package other than BCF and HUF gets the LPF text.
    default: f.flowPackage = kFlowPackageLpf; break;
  }
  f.solver = mfSolverChoice();
  return f;
}

}  // namespace

// Handlers and rules are registered as functions that look up the simulation when they run, so
// this can be called while there is none. The flow-package installer has to come before the global
// options editor is added below, since that step builds on the editors set so far.
void mfInstallModflowCommands() {
  mfInstallModflowModel();
  mfInstallModflowTree();
  mfInstallModflowDrawing();
  mfInstallFlowPackageCommand();
  mfInstallArraySheets();
  mfInstallLayerRepair();
  mcInstallModelChecker();
  // The display options are read, written and reset with the other MODFLOW defaults, first.
  SetSettingsGroupExchange(SettingsGroup::Modflow, [](int mode) {
    mfLoadDisplayOptions(mode);
    mfLoadModflowSettings(mode);
  });
  cmSetCommandHandler(CMD_NEW_SIMULATION, newSimulation);
  // A simulation is built on the 3D grid, so creating one requires the grid rather than an
  // existing simulation.
  cmSetEnableRule(CMD_NEW_SIMULATION, [] { return ge3DGrid().exists(); });
  cmSetCommandHandler(CMD_DELETE_SIMULATION, [] { mfOnDeleteSimulation(false); });
  cmSetEnableRule(CMD_DELETE_SIMULATION, [] { return mfSimulation() != nullptr; });
  // The display options open on the 3D grid's MODFLOW page.
  cmSetCommandHandler(CMD_MODFLOW_DISPLAY_OPTIONS, [] { dpDisplayOptions(kGridModule3D, 1); });
  cmSetEnableRule(CMD_MODFLOW_DISPLAY_OPTIONS, [] { return mfSimulation() != nullptr; });
  cmSetCommandHandler(CMD_MATERIAL_PROPERTIES, [] {
    // Redraws only when the editor reports a change to take over; otherwise the view is left
    // alone.
    if (mlEditMaterials(kModflowMaterialPage)) drRequestRedraw(0);
  });
  cmSetEnableRule(CMD_MATERIAL_PROPERTIES, [] { return mfSimulation() != nullptr; });
  cmSetSimulationMenuFacts(modflowMenuFacts);
  cmSetCommandHandler(CMD_CONVERGENCE_OPTIONS, mfEditConvergenceOptions);
  cmSetCommandHandler(CMD_SOLVER_PACKAGE, mfEditSolver);
  mfInstallMultigridSolverEditors();
  cmSetCommandHandler(CMD_OUTPUT_CONTROL, mfEditOutputControl);
  cmSetCommandHandler(CMD_GLOBAL_OPTIONS, [] { mfEditGlobalOptions(); });
  // The dialog's result is passed on here, unlike in the menu handler above, because newSimulation
  // must know whether the options were accepted.
  mfSetNewSimulationOptions([](int) { return mfEditGlobalOptions(); });
  // Fetches the current set, adds one entry and hands it back. Starting from an empty set would
  // drop the LPF, HUF and BCF editors registered by mfInstallFlowPackageCommand.
  ModflowItemEditors editors = mfModflowItemEditors();
  editors.globalOptions = [](int) { mfEditGlobalOptions(); };
  mfSetModflowItemEditors(editors);
  mfInstallPackagesDialog();
  mfInstallObservationCommands();
  mfInstallStressPeriodsDialog();
  mfInstallRunModflow();
  mfInstallSolutionCommands();
  cmSetCommandHandler(CMD_SENSITIVITY, mfEditSensitivityOptions);
  cmSetCommandHandler(CMD_PARAMETER_ESTIMATION, mfEditParamEstOptions);
  mfInstallStochasticCommands();
  mfInstallParametersDialog();
  for (int id : {CMD_CONVERGENCE_OPTIONS, CMD_SOLVER_PACKAGE, CMD_GLOBAL_OPTIONS})
    cmSetEnableRule(id, [] { return mfSimulation() != nullptr; });
  // Output control needs its package switched on as well; the simulation is tested first, so the
  // slot is looked up only when there is one.
  cmSetEnableRule(CMD_OUTPUT_CONTROL, [] { return mfSimulation() && mfIsPackageOn(mfIunitSlots().out1); });
  // The sensitivity and estimation options serve only a run that the global options select.
  cmSetEnableRule(CMD_SENSITIVITY, [] { return mfSimulation() && mfSimulation()->runFlags[kSensitivityRun]; });
  cmSetEnableRule(CMD_PARAMETER_ESTIMATION, [] { return mfSimulation() && mfSimulation()->runFlags[kEstimationRun]; });
  // Uses the simulation without a test of its own and relies on the enable rule below, which
  // requires one.
  cmSetCommandHandler(CMD_PARAMETERS, [] { mfSimulation()->EditParameters(); });
  // Open once the parameters dialog has installed itself.
  cmSetEnableRule(CMD_PARAMETERS, [] { return mfSimulation() != nullptr && mfHasParametersDialog(); });
  cmSetCommandHandler(CMD_DISPLAY_FINAL_VALUES, [] { displayKeyValues(false); });
  cmSetCommandHandler(CMD_DISPLAY_KEY_VALUES, [] { displayKeyValues(true); });
  // The array's explorer menu carries both; the check marks show which of the two is in force.
  for (const bool keys : {false, true}) {
    const int id = keys ? CMD_DISPLAY_KEY_VALUES : CMD_DISPLAY_FINAL_VALUES;
    // Compares the flag with this command's own side, so exactly one of the two is checked: with
    // the flag at 1, key values gives true and final values false.
    const auto chosen = [keys] { return (gdModflowDisp.displayKeyValues != 0) == keys; };
    cmSetEnableRule(id, selectedArrayHasKeyValues);
    cmSetCheckRule(id, chosen);
    // The context menu gets the same two functions as the main menu, so both show the same state.
    // The empty middle entry leaves that rule unset.
    ptSetContextCommandState(id, {selectedArrayHasKeyValues, {}, chosen});
  }
}
