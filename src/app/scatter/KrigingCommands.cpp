/*
 * Registers the jackknife, summary and Gaussian simulation commands and forwards them to the code
 * that does the work. The jackknife goes to scJackKnife; the others go through callbacks the
 * caller supplies in KrigingCommandDialogs. These are kept in a static that
 * scInstallKrigingCommands replaces as a whole, and a callback left empty makes its command do
 * nothing. The enabling rules look up the active set or the 3D grid each time they are asked.
 */
#include "app/scatter/KrigingCommands.h"

#include <utility>

#include "app/scatter/Jackknife.h"
#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"

namespace {

enum {
  CMD_SCAT2D_JACKKNIFE = 37168, CMD_SCAT2D_SUMMARY = 37171, CMD_SCAT3D_JACKKNIFE = 37236, CMD_SCAT3D_SUMMARY = 37239,
  CMD_GAUSSIAN_OPTIONS = 37902, CMD_RUN_GAUSSIAN = 37952,
};

KrigingCommandDialogs& installedDialogs() {
  static KrigingCommandDialogs dialogs;
  return dialogs;
}

// A missing active set counts as having no datasets, so the items are disabled instead of reading
// through a null pointer.
bool krigingCommandsActiveSetHasDataSets(int kind) {
  const scatterrec* set = scGetActiveScatterSet(scGetScatterList(kind));
  return set && set->points.scalars.count() > 0;
}

}  // namespace

void scSummary(int scatterKind) {
  if (installedDialogs().showJackknifeSummary) installedDialogs().showJackknifeSummary(scatterKind);
}

void scGaussianSimulationOptions() {
  if (installedDialogs().gaussianSimulationOptions) installedDialogs().gaussianSimulationOptions();
}

void scRunGaussianSimulation() {
  // The enabling rule asks only that a 3D grid exists, so its type has to be checked here, before
  // the simulation is started.
  if (ge3DGrid().gridType != kCellCentred) {
    utMessage(MSG_INFO, "Grid must be cell centered to run this simulation.");
    return;
  }
  if (installedDialogs().runGaussianSimulation) installedDialogs().runGaussianSimulation();
}

void scInstallKrigingCommands(KrigingCommandDialogs dialogs) {
  installedDialogs() = std::move(dialogs);
  // The lambdas capture the kind by value, so each pair of commands stays tied to its own module
  // after the loop ends.
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    const bool is2D = kind == SCATTER_KIND_2D;
    const int jackknife = is2D ? CMD_SCAT2D_JACKKNIFE : CMD_SCAT3D_JACKKNIFE;
    const int summary = is2D ? CMD_SCAT2D_SUMMARY : CMD_SCAT3D_SUMMARY;
    // From the menu the jackknife runs with noDialog false, so the user confirms the name and
    // options.
    cmSetCommandHandler(jackknife, [kind] { scJackKnife(kind, false); });
    cmSetEnableRule(jackknife, [kind] { return krigingCommandsActiveSetHasDataSets(kind); });
    cmSetCommandHandler(summary, [kind] { scSummary(kind); });
    cmSetEnableRule(summary, [kind] { return krigingCommandsActiveSetHasDataSets(kind); });
  }
  cmSetCommandHandler(CMD_GAUSSIAN_OPTIONS, scGaussianSimulationOptions);
  cmSetCommandHandler(CMD_RUN_GAUSSIAN, scRunGaussianSimulation);
  // Both Gaussian items depend on the 3D grid alone; no scatter set is needed to enable them.
  for (int id : {int(CMD_GAUSSIAN_OPTIONS), int(CMD_RUN_GAUSSIAN)}) cmSetEnableRule(id, [] { return ge3DGrid().exists(); });
}
