/*
 * Binds the transport menu's command ids to their handlers and enable rules, and registers the
 * transport model's hooks with the grid, drawing, settings and command code. The install function
 * stores callbacks; they read the simulation, grid, selection and package switches when they are
 * called, so a rule follows the state of that moment and nothing has to be installed again after
 * an edit. The run commands are split: their enable rules are set here, their handlers by
 * mtInstallTransportRunCommands. Handlers that change what the view shows finish with a redraw
 * request.
 */
#include "models/mt3d/ui/TransportCommands.h"

#include <optional>
#include <vector>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/tools/ElevationUpdates.h"
#include "display/ui/DlgDisplayOptions.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportPreferences.h"
#include "models/mt3d/display/TransportDrawing.h"
#include "models/mt3d/simulation/TransportCellActivity.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/mt3d/ui/CDlgArealSourceSink.h"
#include "models/mt3d/ui/CDlgGCGPackage.h"
#include "models/mt3d/ui/CDlgCometabolismPackage.h"
#include "models/mt3d/ui/CDlgMtBasicTransport.h"
#include "models/mt3d/ui/CDlgMt3dChemicalPackage.h"
#include "models/mt3d/ui/CDlgMt3dComputeMass.h"
#include "models/mt3d/ui/CDlgMt3dDispersionPackage.h"
#include "models/mt3d/ui/CDlgMtAdvection.h"
#include "models/mt3d/ui/CDlgMtMixingPackage.h"
#include "models/mt3d/ui/CDlgMtTobsPackage.h"
#include "models/mt3d/ui/CDlgPointSourceSink.h"
#include "models/mt3d/ui/CDlgRt3dChemReaction.h"
#include "models/mt3d/ui/CDlgSeam3DNAPL.h"
#include "models/mt3d/ui/CDlgSeam3dBiodegPackage.h"
#include "models/mt3d/ui/CDlgSeam3dDechlorPackage.h"
#include "models/mt3d/ui/ConceptModelTransportEditors.h"
#include "models/mt3d/ui/TransportRunCommands.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The run ids 37572, 37571 and 37569 are declared again beside the run handlers. Both sets must
// stay equal, or the enable rule set here and the handler set there would belong to different
// commands.
enum {
  CMD_NEW_SIMULATION = 37566, CMD_DELETE_SIMULATION = 37560,
  CMD_RUN_OPTIONS = 37572, CMD_RUN = 37571, CMD_READ_SOLUTION = 37569, CMD_DISPLAY_OPTIONS = 37562,
  CMD_POINT_SOURCES = 37567, CMD_AREAL_SOURCES = 37553, CMD_CELL_PROPERTIES = 37556,
  CMD_MATERIAL_PROPERTIES = 37564, CMD_CALCULATE_MASS = 37899, CMD_BASIC_TRANSPORT = 37554,
  CMD_ADVECTION = 37552, CMD_DISPERSION = 37561, CMD_CHEMICAL_REACTION = 37558, CMD_GCG = 37563,
  CMD_BIODEGRADATION = 37555, CMD_NAPL = 37565, CMD_DECHLORINATION = 37570, CMD_COMETABOLISM = 37559,
  CMD_MIXING = 37575, CMD_TRANSPORT_OBSERVATION = 37950,
};

// The MT3D code of the model checker.
constexpr int kCheckerTransport = 4;
// The 3D grid's display options open on their MT3D page.
constexpr int kDisplayOptions3DGrid = 7, kMt3dDisplayPage = 3;

// Each package item and its switch.
struct PackageItem {
  int id;
  int package;
};
// The ids repeat the enum's numbers as literals, for example 37552 for CMD_ADVECTION, so a changed
// id has to be changed in both places. An item listed here gets its rule from the loop in
// mtInstallTransportCommands and needs no rule of its own.
constexpr PackageItem kPackageItems[] = {
    {37552, mtpkg::adv}, {37561, mtpkg::dsp}, {37575, mtpkg::ssm}, {37558, mtpkg::rct}, {37563, mtpkg::gcg},
    {37555, mtpkg::bio}, {37565, mtpkg::npl}, {37559, mtpkg::cmt}, {37570, mtpkg::rdp}, {37950, mtpkg::tob},
};

// The grid asks the same question through its hook.
bool simulationExists() { return mtSimulationExists() && ge3DGrid().exists(); }

bool cellsSelected() { return !seGetSelectedGridCells().empty(); }

// The index is not checked, so package must be one of the mtpkg positions.
bool packageOn(int package) { return mtSimulation().packages[package]; }

// Some stress period holds transport source arrays.
bool arealSourcesDefined() {
  // No MODFLOW data counts as no arrays. The search ends at the first period that has a recharge
  // or an evapotranspiration concentration array; one of the two is enough.
  const EMfModelData* data = mfModelData().get();
  if (!data) return false;
  for (int i = 0; i < data->GetNumStressPeriods(); ++i) {
    const mfperiodrec* period = data->Period(i);
    if (!period->rechargeConcentration.empty() || !period->etConcentration.empty()) return true;
  }
  return false;
}

// Each early return comes before the first destructive step, so a cancelled question or a failed
// save leaves the simulation, its modified flags and the super file name as they were.
void deleteSimulation() {
  if (mtSimulation().exists && testProjectModifiedFlags(PM_TRANSPORT)) {
    const int answer =
        utMessageYesNoCancel(MSG_WARNING, "Do you want to save the changes you made to your simulation?");
    // An answer of -1 cancels the deletion and 1 saves first; any other answer goes on to delete
    // without saving.
    if (answer == -1) return;
    // The save writes the elevations as they now are; a save given up keeps the unsaved simulation.
    if (answer == 1) {
      fnUpdateElevationFunctions();
      if (!daSaveChangesBeforeDiscard(true, PM_TRANSPORT)) return;
    }
  }
  mcCloseModelChecker(kCheckerTransport);
  mtDeleteSimulation();
  // The flags are cleared after the deletion, so a later test of PM_TRANSPORT does not ask about
  // changes to a simulation that is gone.
  setProjectModifiedFlags(PM_TRANSPORT, 0);
  mtSetSuperFileName("");
  drRequestRedraw(0);
}

void editMaterials() {
  if (mlEditMaterials(0)) drRequestRedraw(0);
}

}  // namespace

void mtNewSimulationCommand() {
  mtNewSimulation();
  // The existence test comes first because the dialog needs a simulation to edit. Leaving the
  // dialog without OK skips only the redraw; the new simulation is not removed here.
  if (mtSimulation().exists && mtBasicTransportDialog()) drRequestRedraw(0);
}

void mtBasicTransportCommand() {
  if (!mtBasicTransportDialog()) return;
  // The display has to be marked dirty before the redraw is requested, or the view could be drawn
  // with the old symbols.
  gdMt3dDisp.gdSetMt3dDisplayDirty(true);
  drRequestRedraw(0);
}

void mtInstallTransportCommands() {
  mtInstallTransportModel();
  mtInstallConceptModelEditors();
  mtInstallTransportDrawing();
  mtInstallCellActivity();
  SetSettingsGroupExchange(SettingsGroup::Mt3d, mtExchangeTransportPreferences);
  mtInstallTransportRunCommands();
  cmSetTransportKindQuery([]() -> std::optional<int> {
    // Without a simulation there is no transport kind, which differs from the default kind:
    // nullopt means none, while a simulation that is neither RT3D nor SEAM3D reports MT3DMS.
    if (!mtSimulation().exists) return std::nullopt;
    switch (fdiTransportKind()) {
      case TransportKind::Rt3d: return kTransportRt3d;
      case TransportKind::Seam3d: return kTransportSeam3d;
      default: return kTransportMt3dms;
    }
  });

  cmSetCommandHandler(CMD_NEW_SIMULATION, mtNewSimulationCommand);
  cmSetCommandHandler(CMD_BASIC_TRANSPORT, mtBasicTransportCommand);
  // This rule asks for a grid and a MODFLOW simulation but not for a transport simulation, since
  // the command is what creates one. That is why the id is not in the list below.
  cmSetEnableRule(CMD_NEW_SIMULATION, [] { return ge3DGrid().exists() && mfSimulationExists(); });
  cmSetCommandHandler(CMD_DELETE_SIMULATION, deleteSimulation);
  cmSetCommandHandler(CMD_DISPLAY_OPTIONS, [] { dpDisplayOptions(kDisplayOptions3DGrid, kMt3dDisplayPage); });
  cmSetCommandHandler(CMD_MATERIAL_PROPERTIES, editMaterials);
  cmSetCommandHandler(CMD_CALCULATE_MASS, mtCalculateMass);
  for (int id : {CMD_DELETE_SIMULATION, CMD_RUN_OPTIONS, CMD_RUN, CMD_READ_SOLUTION,
                 CMD_DISPLAY_OPTIONS, CMD_MATERIAL_PROPERTIES, CMD_CALCULATE_MASS, CMD_BASIC_TRANSPORT})
    cmSetEnableRule(id, simulationExists);
  // The package index is copied into the stored rule, while the switch itself is looked up at each
  // call. Turning a package on or off therefore changes its menu item without a new registration.
  for (const PackageItem& item : kPackageItems)
    cmSetEnableRule(item.id, [package = item.package] { return simulationExists() && packageOn(package); });
  cmSetCommandHandler(CMD_ADVECTION, mtAdvectionDialog);
  cmSetCommandHandler(CMD_DISPERSION, mtDispersionDialog);
  cmSetCommandHandler(CMD_GCG, mtGCGDialog);
  cmSetCommandHandler(CMD_BIODEGRADATION, mtSeam3DBiodegradationDialog);
  cmSetCommandHandler(CMD_NAPL, mtSeam3DNAPLDialog);
  cmSetCommandHandler(CMD_DECHLORINATION, mtSeam3DReductDialog);
  cmSetCommandHandler(CMD_COMETABOLISM, mtSeam3DCometabolismDialog);
  cmSetCommandHandler(CMD_MIXING, [] { mtMixingPackageDialog(); });
  cmSetCommandHandler(CMD_TRANSPORT_OBSERVATION, [] { mtTransportObservationDialog(); });
  // The flavour is read when the command runs, so one menu item serves both reaction dialogs even
  // after the flavour changes.
  cmSetCommandHandler(CMD_CHEMICAL_REACTION, [] {
    if (mtSimulation().flavour == kRt3d)
      mtRt3dChemicalReactionDialog();
    else
      mtChemicalReactionDialog();
  });
  cmSetCommandHandler(CMD_POINT_SOURCES, mtCellPointSourceSinkDialog);
  // Either package is enough here: with ssm off, npl on and one cell selected the item is enabled,
  // and with no cell selected it is not.
  cmSetEnableRule(CMD_POINT_SOURCES, [] {
    return simulationExists() && (packageOn(mtpkg::ssm) || packageOn(mtpkg::npl)) && cellsSelected();
  });
  cmSetCommandHandler(CMD_AREAL_SOURCES, mtCellArealSourceSinkDialog);
  // Stricter than the point source rule: npl does not count, and some stress period must already
  // hold a concentration array.
  cmSetEnableRule(CMD_AREAL_SOURCES, [] {
    return simulationExists() && packageOn(mtpkg::ssm) && arealSourcesDefined() && cellsSelected();
  });
  cmSetEnableRule(CMD_CELL_PROPERTIES, [] { return simulationExists() && cellsSelected(); });
}
