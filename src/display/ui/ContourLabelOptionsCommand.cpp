/*
 * Edits the shared contour label options through a dialog on the UI thread, then marks the project
 * and requests a redraw, but only if the dialog was accepted.
 */
#include "display/ui/ContourLabelOptionsCommand.h"

#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "display/contour/ContourListOwners.h"
#include "display/ui/DlgContourLabelOpts.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// "Contour Label Options..." of the TIN, 2D mesh, 2D grid, 3D mesh, 3D grid and map menus.
constexpr int kLabelOptionsCommands[] = {37651, 37155, 37137, 37216, 37192, 38267};
constexpr int kContourLabelOptionsCommandMainGraphicsWindow = 0;

bool editLabelOptions() {
  CDlgContourLabelOpts dialog(cnGetLabelOptions());
  if (dialog.DoModal() != 1) return false;
  cnGetLabelOptions() = dialog.m_options;
  // Existing labels were made under the old options, so they are freed once the new options are in
  // place and before the redraw is requested.
  cnFreeAllContourLabels();
  return true;
}

}  // namespace

bool cnContourLabelOptions() {
  if (!ouCallInGuiThread([] { return editLabelOptions() ? 1 : 0; })) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(kContourLabelOptionsCommandMainGraphicsWindow);
  return true;
}

void cnInstallContourLabelOptionsCommand() {
  for (int id : kLabelOptionsCommands) cmSetCommandHandler(id, [] { cnContourLabelOptions(); });
}
