/*
 * Hooks the TIN module into the shell: selections, explorer, file reading, markers, commands and
 * menu rules. Hooks guarded by a static flag are registered on the first call only, while the
 * remaining installers run on every call. Most of the work is delegated; the commands bound
 * directly here are those whose handler and enable rule are paired on the spot.
 */
#include "app/tin/ui/TinModuleInstall.h"

#include <QApplication>

#include "app/tin/CadLayersToTin.h"
#include "app/tin/GridToTin.h"
#include "app/tin/MeshToTin.h"
#include "app/tin/TinBreaklines.h"
#include "app/tin/TinCommands.h"
#include "app/tin/TinFileOpener.h"
#include "app/tin/TinIntersect.h"
#include "app/tin/TinMarkers.h"
#include "app/tin/TinMaterialLinks.h"
#include "app/tin/TinVisibility.h"
#include "app/tin/ui/DlgTriSubdiv.h"
#include "app/tin/ui/TinDataCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/project/DeleteAllData.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "display/ui/VectorOptionsCommand.h"
#include "edit/properties/ui/CDlgSelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/TinDuplicateVertices.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinStatistics.h"
#include "geom/tin/items/TinTreeItem.h"
#include "geom/tin/items/ui/CDlgSelTinTree.h"
#include "geom/tin/ui/DlgDispOptsTIN.h"
#include "wingui/legacy/ui/DlgDuplicate.h"

namespace {

// The TIN page of the preferences.
constexpr int kTinPreferencesPage = 3;

}  // namespace

void tnInstallTinInterface() {
  // The initialiser of a local static runs once, so calling the function again does not add these
  // hooks a second time.
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::Selections, [](int) { seUnselectAll(); });
    tnInstallTinVisibility();
    ptSetModuleStatistics(MK_TIN, dpShowTinStatistics);
    arAddVectorListInvalidation([] {
      // Marks just the vector lists; the triangles, faces and other lists of the TIN need no
      // rebuild for this.
      for (tinrec* tin : tnGetTins()) tin->rebuildFlags |= TIN_REBUILD_VECTORS;
    });
    tnRegisterTinDisplayOptionsPage();
    return true;
  }();
  (void)registered;
  tnInstallMaterialLinks();
  seInstallTinSelections();
  tnInstallTinTreeItems();
  seInstallPropertySheet();
  tnInstallTinPicker();
  daInstallTinFileReader();
  tnInstallTinMarkers();
  // The preferences dialog is passed in as a callback, and its parent is looked up when the
  // command runs, not at installation, when there may be no active window yet.
  tnInstallTinCommands([] { EditPreferences(kTinPreferencesPage, QApplication::activeWindow()); });
  tnInstallMeshToTinCommand();
  tnInstallGridToTinCommand();
  dpInstallCadLayersToTinCommand();
  cmSetCommandHandler(CMD_SUBDIVIDE_TIN, tnSubdivideCommand);
  // The rule asks for the menu state each time it is evaluated, so it follows changes in the
  // selection and the active TIN.
  cmSetEnableRule(CMD_SUBDIVIDE_TIN, [] { return tnGetTinMenuState().subdivideTin; });
  cmSetCommandHandler(CMD_ADD_BREAKLINES, bkAddBreaklines);
  cmSetEnableRule(CMD_ADD_BREAKLINES, [] { return tnGetTinMenuState().addBreaklines; });
  cmSetCommandHandler(CMD_INTERSECT_TINS, tnIntersectTinsCommand);
  cmSetEnableRule(CMD_INTERSECT_TINS, [] { return tnGetTinMenuState().intersectTins; });
  tnInstallTinDataCommands();
  etSetDuplicateOptionsDialog(gnDoDuplicateDialog);
}
