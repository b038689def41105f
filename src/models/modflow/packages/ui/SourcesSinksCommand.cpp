/*
 * Opens the source and sink sheet on the selected grid cells and writes its pages to the model
 * after OK. The selection is read once, when the sheet is built. The display, the arrays and the
 * project are marked only after ApplyToModel succeeds, and the redraw comes last so that it finds
 * the display already dirty.
 */
#include "models/modflow/packages/ui/SourcesSinksCommand.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/packages/BcWriteFailure.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinks.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ControlHints.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSourcesSinks = 37490;

}  // namespace

void mfEditSourcesSinks() {
  // The enable rule tests the simulation and the selection but not the model data, so that test
  // has to be made here.
  if (!mfSimulation() || !mfModelData()) return;
  CDlgMFSourceSinks sheet(seGetSelectedGridCells(), QApplication::activeWindow());
  if (sheet.DoModal() != IDC_KIT_OK) return;
  // A failed write leaves the model as it was: nothing to redraw or save.
  if (!sheet.ApplyToModel()) return mfWarnBcsNotWritten();
  gdModflowDisp.gdSetGridDisplayDirty(true);
  ptInvalidateModflowArrays(-1);
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void mfInstallSourcesSinksCommand() {
  cmSetCommandHandler(kSourcesSinks, [] { mfEditSourcesSinks(); });
  cmSetEnableRule(kSourcesSinks, [] { return mfSimulation() && seCountSelectedGridCells() > 0; });
}
