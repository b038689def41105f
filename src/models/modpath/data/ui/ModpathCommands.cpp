/*
 * Connects the MODPATH menu commands to their handlers and carries out the two that generate
 * particles. Each generating command shows a dialog, stores the accepted choices for the next use,
 * hands the work to the particle generator, then flags the project and asks for a redraw. The
 * remembered choices are state shared by the whole program and change only after OK.
 * mpInstallModpathCommands must run before the commands can be used; it also installs the
 * neighbouring MODPATH modules and lends the particle dialog to the capture-zone analysis.
 */
#include "models/modpath/data/ui/ModpathCommands.h"

#include <algorithm>
#include <set>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/tools/RiskAnalysis.h"
#include "display/ui/DlgDisplayOptions.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "models/modpath/capture/CaptureZoneDrawing.h"
#include "models/modpath/capture/ui/CaptureZoneCommands.h"
#include "models/modpath/data/CellParticles.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/data/WellParticles.h"
#include "models/modpath/data/ui/CDlgGenParticlesAtWells.h"
#include "models/modpath/data/ui/ModpathArrayCommands.h"
#include "models/modpath/data/ui/CDlgGenParticles.h"
#include "models/modpath/data/ui/CDlgMPGeneralOptions.h"
#include "models/modpath/data/ui/CDlgModpathIFACE.h"
#include "models/modpath/data/ui/CDlgModpathITOP.h"
#include "models/modpath/files/ui/ModpathRunCommands.h"
#include "models/modpath/particles/ui/ParticleSetCommands.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_MODPATH_DISPLAY_OPTIONS = 37526, CMD_GENERATE_PARTICLES_AT_CELLS = 37527, CMD_MODPATH_GENERAL_OPTIONS = 37725,
  CMD_MODPATH_ITOP = 37482, CMD_MODPATH_IFACE = 37481, CMD_GENERATE_PARTICLES_AT_WELLS = 37528,
};
// The MODPATH page of the 3D grid's display options.
constexpr int kModpathPage = 2;

// The command's choices, kept from one use to the next.
mpParticleDistribution& commandDistribution() {
  // Built on first use and returned by reference, so assigning through the result is what stores
  // the choices.
  static mpParticleDistribution distribution;
  return distribution;
}

// The capture-zone analysis edits its placement in the same dialog, without the choices it fixes.
bool editPlacement(ParticlePlacement& placement) {
  mpParticleDistribution d;
  d.sliderPosition = placement.first;
  d.allowMoreOptions = 0;
  d.allowDistributionChoice = 0;
  d.distribution = placement.mode;
  // SetCounts goes by position: the first three values come back below as nx, ny and nz, the last
  // two as face6Nx and face6Ny. The zeros between fill the counts a placement does not hold, so a
  // value added or dropped here would shift the others.
  d.SetCounts({placement.cellCounts[0], placement.cellCounts[1], placement.cellCounts[2], 0, 0, 0, 0, 0, 0, 0, 0, 0,
               0, placement.faceCounts[0], placement.faceCounts[1]});
  CDlgGenParticles dialog(d);
  if (dialog.DoModal() != 1) return false;
  // The placement is written only after OK. Its mode is not copied back, since the dialog was
  // opened with the distribution choice turned off.
  const mpParticleDistribution& r = dialog.record;
  placement.first = r.sliderPosition;
  placement.cellCounts[0] = r.nx, placement.cellCounts[1] = r.ny, placement.cellCounts[2] = r.nz;
  placement.faceCounts[0] = r.face6Nx, placement.faceCounts[1] = r.face6Ny;
  return true;
}

bool modflowAndModpath() { return mfSimulationExists() && mpModpathDataExists(); }

// The well command's choices, kept from one use to the next.
int wellParticles = 20, wellType = kWellsExtraction;

}  // namespace

void mpGenerateParticlesAtWells() {
  int injecting = 0, extracting = 0;
  mpCountWellRates(&injecting, &extracting);
  // Refused only when both counts are zero: with 0 injecting and 3 extracting wells the dialog
  // opens and is given both numbers.
  if (injecting == 0 && extracting == 0) {
    utMessage(MSG_ERROR, "There are no wells (or all wells have 0.0 flow rate).");
    return;
  }
  std::set<int> selected;
  // Cells are compared by id, because the well cells below come as a set of ids too.
  for (const gridcellrec* c : seGetSelectedGridCells()) selected.insert(static_cast<int>(c->id()));
  // Any well counts here, a well without flow too: the scope offered follows the selection.
  const std::set<int> wellCells = mpAllWellCells();
  const bool selectedWell =
      std::any_of(selected.begin(), selected.end(), [&](int id) { return wellCells.count(id) != 0; });
  CDlgGenParticlesAtWells dialog(wellParticles, wellType, injecting, extracting,
                                 selectedWell ? kSearchSelectedCells : kSearchAllCells, -1.0);
  if (dialog.DoModal() != 1) return;
  // Reached only after OK, so a cancelled dialog leaves the previous choices for the next use.
  wellParticles = dialog.particlesPerWell;
  wellType = dialog.wellType;
  // The selected ids are passed whatever the scope is; the flag before them says whether the
  // search is limited to them.
  mpiGenerateWellParticles(wellParticles, wellType, dialog.searchScope == kSearchSelectedCells, selected,
                           mpModflowBackwardStart());
  setProjectModifiedFlags(PM_MODPATH, 1);
  drRequestRedraw(0);
}

void mpGenerateParticlesAtCellsCommand() {
  CDlgGenParticles dialog(commandDistribution());
  if (dialog.DoModal() != 1) return;
  // The choices are stored before the selection is looked at, so they are remembered even when no
  // cell is selected and nothing is generated.
  mpParticleDistribution& d = commandDistribution();
  d = dialog.record;
  const std::vector<gridcellrec*> cells = seGetSelectedGridCells();
  if (cells.empty()) return;
  mpGenerateCellParticles(d.distribution, d.Counts(), cells);
  setProjectModifiedFlags(PM_MODPATH, 1);
  drRequestRedraw(0);
}

void mpInstallModpathCommands() {
  // The capture zones come first in the MODPATH step, before the particle sets and the
  // starting-location numbers drawn over them.
  mpInstallCaptureZoneDrawing();
  mpInstallModpath();
  mpInstallParticleSetCommands();
  mpInstallModpathRuns();
  mpInstallCaptureZoneCommands();
  mpInstallModpathArrayCommands();
  fnSetParticlePlacementEditor(editPlacement);
  cmSetCommandHandler(CMD_GENERATE_PARTICLES_AT_CELLS, mpGenerateParticlesAtCellsCommand);
  // This rule asks for a simulation and at least one selected cell, not for MODPATH data as the
  // rule for wells does.
  cmSetEnableRule(CMD_GENERATE_PARTICLES_AT_CELLS,
                  [] { return mfSimulationExists() && seCountSelectedGridCells() > 0; });
  cmSetCommandHandler(CMD_MODPATH_DISPLAY_OPTIONS, [] { dpDisplayOptions(kGridModule3D, kModpathPage); });
  cmSetEnableRule(CMD_MODPATH_DISPLAY_OPTIONS, [] { return mfSimulationExists(); });
  cmSetCommandHandler(CMD_MODPATH_GENERAL_OPTIONS, mpGeneralOptionsCommand);
  cmSetEnableRule(CMD_MODPATH_GENERAL_OPTIONS, [] { return mpModpathDataExists(); });
  cmSetCommandHandler(CMD_MODPATH_ITOP, mpItopCommand);
  // The packages are looked at only once the simulation and the MODPATH data are known to exist,
  // because the test stops at the first false part; keep this order. The IFACE rule below relies
  // on the same short cut.
  cmSetEnableRule(CMD_MODPATH_ITOP, [] { return modflowAndModpath() && mpItopPackagesExist(); });
  cmSetCommandHandler(CMD_GENERATE_PARTICLES_AT_WELLS, mpGenerateParticlesAtWells);
  cmSetEnableRule(CMD_GENERATE_PARTICLES_AT_WELLS, [] { return mpModpathDataExists(); });
  cmSetCommandHandler(CMD_MODPATH_IFACE, mpEditIFACE);
  cmSetEnableRule(CMD_MODPATH_IFACE, [] { return modflowAndModpath() && mpIfaceRowSelected(); });
}
