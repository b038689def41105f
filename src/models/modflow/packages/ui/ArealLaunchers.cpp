/*
 * Runs the recharge and ET dialogs on fresh working objects and, after OK, stores the chosen
 * option in the package record and marks the project data and dependent displays as changed.
 * Cancel returns before any of these steps.
 */
#include "models/modflow/packages/ui/ArealLaunchers.h"

#include <QApplication>

#include "core/drawing/DispAtt.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridModels.h"
#include "models/modflow/packages/ui/ArealDialogs.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "uikit/ControlHints.h"
#include "wingui/redraw/RedrawRequests.h"

bool mfEditRecharge() {
  mfrchrec* record = mfPackages().recharge.get();
  if (!record) return false;
  CDlgMfRch dialog(std::make_unique<EMfBcRech>(), QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return false;
  // "Reset" may have made the record anew.
  mfPackages().recharge->option = dialog.m_option + 1;
  setProjectModifiedFlags(PM_DATA, 1);
  dpSetRebuildAll(1);
  ptInvalidateModflowArrays(-10);
  drRequestRedraw(0);
  return true;
}

bool mfEditET(int code) {
  if (!mfPackages().evapotranspiration) return false;
  // Code -11 opens on kind 2, -6 on kind 1, and any other code on kind 0, the elevation.
  const int kind = code == -11 ? 2 : code == -6 ? 1 : 0;
  CDlgMfET dialog(kind, std::make_unique<EMfBcET>(), QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return false;
  mfPackages().evapotranspiration->option = dialog.m_option + 1;
  setProjectModifiedFlags(PM_DATA, 1);
  // All three ET arrays are invalidated, whichever was shown first.
  for (int id : {-11, -6, -8}) ptInvalidateModflowArrays(id);
  return true;
}
