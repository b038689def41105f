/*
 * Runs the data calculator on the active TIN and supplies the facts by which the Data menus are
 * enabled. One callback gathers them for several modules, since the TIN, scatter, grid, mesh and
 * cross-section answers all go into the same record.
 */
#include "app/tin/ui/TinDataCommands.h"

#include "app/grid/GridModuleInstall.h"
#include "app/mesh/MeshModule.h"
#include "app/scatter/ScatterCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"
#include "data/tools/ui/DlgDataCalculator.h"
#include "data/tree/TreeKinds.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/tin/Tin.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kTinDataCalculator = 37649;
constexpr int kMainGraphicsWindow = 0;

// Datasets alone are not enough: the TIN must also have vertices. Scalar or vector data will do
// equally.
bool activeTinHasData() {
  const tinrec* tin = tnGetActiveTin();
  return tin && tin->vertices.count > 0 && (tin->vertices.scalars.count() > 0 || tin->vertices.vectors.count() > 0);
}

}  // namespace

void tnDataCalculatorCommand() {
  tinrec* tin = tnGetActiveTin();
  if (!tin) return;
  dsRunDataCalculator(tin->treeItem, &tin->vertices.scalars, tin->vertices.count, tin->vertices.count);
  // Requested however the calculator ended, as its outcome is not examined here.
  tnSetAllRebuildFlags(true);
  drRequestRedraw(kMainGraphicsWindow);
}

void tnInstallTinDataCommands() {
  cmSetCommandHandler(kTinDataCalculator, tnDataCalculatorCommand);
  // Starting from the defaults keeps the other facts as they are; only the module menu callback is
  // replaced.
  CommandFacts facts = cmDefaultCommandFacts();
  facts.moduleMenuFacts = [] {
    ModuleMenuFacts menu;
    menu.tinHasData = activeTinHasData();
    scFillMenuFacts(menu);
    fdiFillModuleMenuFacts(menu);
    meFillModuleMenuFacts(menu);
    menu.crossSectionsExist = xsGetFirstXSection() != nullptr;
    // Asked for the current module, so these three flags need not be about TINs.
    const dpVisibilityMenu visibility = dpModuleVisibilityMenu(tnGetCurrentModule());
    menu.canHide = visibility.hide;
    menu.canShow = visibility.show;
    menu.canIsolate = visibility.isolate;
    return menu;
  };
  cmSetCommandFacts(facts);
}
