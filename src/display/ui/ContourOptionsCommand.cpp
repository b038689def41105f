/*
 * Shows the contour options sheet on the UI thread and, once it is accepted, marks the contours,
 * then the project, and finally requests the redraw. The menu commands pass a fixed module, the
 * button the current one.
 */
#include "display/ui/ContourOptionsCommand.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "display/contour/ContourListOwners.h"
#include "display/ui/DlgContourOptions.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kTinContourOptions = 37652, kMapContourOptions = 38266;
constexpr int kContourOptionsButton = 38665;
constexpr int kContourOptionsCommandMainGraphicsWindow = 0;

// Decides only when the button is enabled; cnContourOptions does not check its module against this
// list.
bool contouredModule(int module) {
  return module == MODULE_TIN || module == MODULE_2DMESH || module == MODULE_2DGRID || module == MODULE_3DMESH ||
         module == MODULE_3DGRID || module == MODULE_MAP;
}

}  // namespace

bool cnContourOptions(int onFlag, int module) {
  const int accepted = ouCallInGuiThread([onFlag, module] {
    CDlgContourOptions sheet(module, onFlag);
    return sheet.DoModal() == 1 ? 1 : 0;
  });
  if (!accepted) return false;
  cnMarkContoursForRebuild();
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(kContourOptionsCommandMainGraphicsWindow);
  return true;
}

void cnInstallContourOptionsCommand() {
  cmSetCommandHandler(kTinContourOptions, [] { cnContourOptions(-1, MODULE_TIN); });
  cmSetCommandHandler(kMapContourOptions, [] { cnContourOptions(-1, MODULE_MAP); });
  // The module is looked up when the button is pressed, not when the handler is installed, so it
  // follows module changes.
  cmSetCommandHandler(kContourOptionsButton, [] { cnContourOptions(-1, tnGetCurrentModule()); });
  cmSetEnableRule(kContourOptionsButton, [] { return contouredModule(tnGetCurrentModule()); });
}
