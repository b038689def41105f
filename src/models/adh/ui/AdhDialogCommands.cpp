/*
 * Connects the ADH menu command ids to the functions that run their dialogs. The Create Set
 * command redraws only when the dialog reports that a set was made.
 */
#include "models/adh/ui/AdhDialogCommands.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "display/ui/DlgDisplayOptions.h"
#include "models/adh/AdhMenu.h"
#include "models/adh/AdhSimulation.h"
#include "models/adh/ui/CDlgADHAnalysisOpts.h"
#include "models/adh/ui/CDlgADHBoundaryConditions.h"
#include "models/adh/ui/CDlgADHCreateSet.h"
#include "models/adh/ui/CDlgADHNodeAtts.h"
#include "models/adh/ui/CDlgADHViewSets.h"
#include "models/adh/ui/CDlgDispOptsADH.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMesh3DDisplayKind = 6;

}  // namespace

// The result of DoModal is not looked at: Created() alone tells whether a set was made, whichever
// button closed the dialog.
void adCreateSetCommand() {
  CDlgADHCreateSet dialog(QApplication::activeWindow());
  dialog.DoModal();
  // Cancel after "View Sets..." keeps the set made there; its symbols are drawn all the same.
  if (!dialog.Created()) return;
  adSetDisplayDirty(true);
  drRequestRedraw(0);
}

void adViewSetsCommand() {
  CDlgADHViewSets dialog(QApplication::activeWindow());
  dialog.DoModal();
}

void adInstallAdhDialogCommands() {
  adInstallDisplayOptionsPage();
  // The handler is called without arguments, so a lambda supplies the display kind and the page
  // code that bring the options dialog up for ADH.
  cmSetCommandHandler(AD_CMD_DISPLAY_OPTIONS, [] { dpDisplayOptions(kMesh3DDisplayKind, kAdhDisplayPageCode); });
  cmSetCommandHandler(AD_CMD_ANALYSIS_OPTIONS, adAnalysisOptionsCommand);
  cmSetCommandHandler(AD_CMD_CREATE_SET, adCreateSetCommand);
  cmSetCommandHandler(AD_CMD_VIEW_SETS, adViewSetsCommand);
  cmSetCommandHandler(AD_CMD_BOUNDARY_CONDITIONS, adBoundaryConditionsCommand);
  cmSetCommandHandler(AD_CMD_NODE_PROPERTIES, adNodePropertiesCommand);
}
