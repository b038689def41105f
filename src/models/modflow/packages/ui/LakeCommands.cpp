/*
 * Runs the lake dialog on the live lake record, and installs that as a menu command with its
 * enable rule. The dialog is filled from the record and writes back to it only after OK, so Cancel
 * leaves the record, the modified flag and the display untouched. The edit function tests for a
 * record itself and does not count on the enable rule having run.
 */
#include "models/modflow/packages/ui/LakeCommands.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/ui/CDlgMFLakePack.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ControlHints.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kLakePackage = 38193;

}  // namespace

void mfEditLakePackage() {
  mflakrec* record = mfLakeRecord().get();
  if (!record) return;
  CDlgMFLakePack dialog(QApplication::activeWindow());
  dialog.LoadFromRecord(*record);
  if (dialog.DoModal() != IDC_KIT_OK) return;
  dialog.StoreToRecord(*record);
  setProjectModifiedFlags(PM_DATA, 1);
  // Sets every dirty bit of the grid display, so nothing drawn from the old lakes counts as
  // current when the redraw is requested below.
  ge3DGrid().displayDirty = ~0u;
  gdModflowDisp.gdSetGridDisplayDirty(true);
  drRequestRedraw(0);
}

void mfInstallLakeCommands() {
  cmSetCommandHandler(kLakePackage, [] { mfEditLakePackage(); });
  // As the other package items, for a simulation whose package is on; the dialog edits existing lake data.
  cmSetEnableRule(kLakePackage, [] {
    return mfSimulation() && mfIsPackageOn(mfIunitSlots().lak3) && mfLakeRecord() != nullptr;
  });
}
