/*
 * Opens the barrier table and toggles a single barrier between two neighbouring cells, and
 * registers both menu commands with their enable rules. The toggle first makes sure the package is
 * switched on, then passes to the pair editor, which looks the barrier up and changes, adds or
 * deletes it. The cell selection is read afresh at each step instead of being handed on.
 */
#include "models/modflow/packages/ui/BarrierCommands.h"

#include <QApplication>
#include <cstdlib>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/ui/CDlgHFBPackage.h"
#include "models/modflow/packages/ui/CDlgModflowToggleFlowBarrier.h"
#include "models/modflow/simulation/BarrierPairs.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ControlHints.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kHfbPackage = 37480, kToggleBarrier = 37499;
constexpr int kHfbUnit = 18;

// The two selected cells when exactly two are selected and they share a face within one layer: with a
// third cell selected it would be unclear which face the barrier goes on.
bool selectedNeighbours(gridcellrec** a, gridcellrec** b) {
  const std::vector<gridcellrec*> cells = seGetSelectedGridCells();
  if (cells.size() != 2) return false;
  const gridcellrec& p = *cells[0];
  const gridcellrec& q = *cells[1];
  // Row and column distances must add up to 1: cells (3,4) and (3,5) give 0 + 1 and pass, a
  // diagonal pair gives 2 and fails.
  const int di = std::abs(p.i() - q.i()), dj = std::abs(p.j() - q.j());
  if (p.k() != q.k() || di + dj != 1) return false;
  *a = cells[0];
  *b = cells[1];
  return true;
}

}  // namespace

void mfEditHFBPackage() {
  if (!mfBarrierData()) return;
  CDlgHFBPackage dialog(QApplication::activeWindow());
  // The dialog flags the project and requests the redraw in its own OK; only the barrier display
  // is left to mark.
  if (dialog.DoModal() == IDC_KIT_OK) gdModflowDisp.barrier.SetDirty(true);
}

bool mfCanToggleBarrier() {
  gridcellrec *a = nullptr, *b = nullptr;
  return mfSimulation() && selectedNeighbours(&a, &b);
}

void mfToggleBarrier() {
  mfbasicrec* basic = mfPackages().basic.get();
  if (!basic) return;
  // A reference, so that the assignment below switches the package on in the record itself.
  int& unit = basic->iunit[mfIunitSlots().hfb1];
  if (unit == 0) {
    bool ok = true;
    utMessageOkCancel(MSG_WARNING, "The MODFLOW Barrier Package has not been initialized.  Do you want to continue?",
                      &ok);
    if (!ok) return;
    // The package stays on even if the pair dialog that follows is cancelled.
    unit = kHfbUnit;
    mfInitializeBarrier();
  }
  mfEditCellPairBarrier();
}

void mfEditCellPairBarrier() {
  gridcellrec *a = nullptr, *b = nullptr;
  // Checked again because this function can also be called without the toggle command's enable
  // rule.
  if (!mfBarrierData() || !selectedNeighbours(&a, &b)) return;
  mfbarrierrec* existing = mfFindBarrier(a, b);
  CDlgModflowToggleFlowBarrier dialog(existing != nullptr, existing ? existing->hydraulicCharacteristic : 0.0,
                                      QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return;
  // An existing barrier keeps its record and only gets a new value. Off with no barrier changes no
  // data, yet the project is still flagged below.
  if (dialog.BarrierOn() && existing)
    existing->hydraulicCharacteristic = dialog.HydraulicCharacteristic();
  else if (dialog.BarrierOn())
    mfAddNewBarrier(a, b, dialog.HydraulicCharacteristic(), nullptr);
  else if (existing)
    mfDeleteBarrier(existing);
  setProjectModifiedFlags(PM_MODFLOW, 1);
  gdModflowDisp.barrier.SetDirty(true);
  drRequestRedraw(0);
}

void mfInstallBarrierCommands() {
  cmSetCommandHandler(kHfbPackage, [] { mfEditHFBPackage(); });
  // The table needs the package on as well as barrier data, whereas the toggle below needs only a
  // simulation and a valid pair, since it can switch the package on itself.
  cmSetEnableRule(kHfbPackage, [] { return mfSimulation() && mfIsPackageOn(mfIunitSlots().hfb1) && mfBarrierData(); });
  cmSetCommandHandler(kToggleBarrier, [] { mfToggleBarrier(); });
  cmSetEnableRule(kToggleBarrier, [] { return mfCanToggleBarrier(); });
}
