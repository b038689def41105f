/*
 * Connects the solids to the rest of the program by handing callbacks and dialog functions to
 * other modules. Registrations for deletion, data presence, extents and display run once, guarded
 * by a static; the steps after that run on every call of soInstallSolidModule. The extents,
 * presence and material callbacks read the solid list when invoked, so they see its state at that
 * moment rather than at start-up.
 */
#include "app/solid/ui/SolidModuleInstall.h"

#include <QApplication>

#include "app/solid/FillBetweenTins.h"
#include "app/solid/SetOperationsCommand.h"
#include "app/solid/SolidCommands.h"
#include "app/solid/SolidFileReaders.h"
#include "app/solid/SolidMarkers.h"
#include "app/solid/SolidPrimitives.h"
#include "app/solid/SolidProjectGroups.h"
#include "app/solid/SolidVisibility.h"
#include "app/solid/ui/DlgCube.h"
#include "app/solid/ui/DlgCylinder.h"
#include "app/solid/ui/DlgExtrudeTin.h"
#include "app/solid/ui/DlgFillBetweenTin.h"
#include "app/solid/ui/DlgPrism.h"
#include "app/solid/ui/DlgSetOps.h"
#include "app/solid/ui/DlgSphere.h"
#include "core/geometry/TriList.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "data/materials/MaterialClients.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/SolidPicking.h"
#include "geom/solid/items/SolidStatistics.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidDisplay.h"
#include "geom/solid/records/ui/DlgDispOptsSolid.h"
#include "models/modflow/solids/ui/CDlgSolidToHUF.h"
#include "models/modflow/solids/ui/CDlgSolidstoModflow.h"
#include "wingui/draw/RubberTracking.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSolidsExtentsRank = 2;
constexpr unsigned char kClosedPolyline = 1;
constexpr int kSolidModuleInstallLastModelPage = -1;

// Shown solids count in the data extents, or every solid when every object is asked for.
void addSolidExtents(maExtentsScan& scan) {
  for (solidrec* solid : soGetSolids()) {
    // A hidden solid is skipped unless the scan asks for every object: of two solids with one
    // hidden, a normal scan adds one box.
    if (!scan.everyObject() && !solid->visible) continue;
    scan.addBox(soGetSolidMin(solid), soGetSolidMax(solid));
  }
}

}  // namespace

void soInstallSolidModule() {
  // The initialiser of a static local runs once, on the first call, so a second call does not
  // register these again.
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::SolidsAndCrossSections, [](int) { soDeleteAllSolids(); });
    // One solid is enough to report data; an empty list gives a null first solid.
    daRegisterDataPresence([] { return soGetFirstSolid() != nullptr; });
    maRegisterExtentsProvider("Solids", kSolidsExtentsRank, addSolidExtents);
    soInstallSolidDisplay();
    return true;
  }();
  (void)registered;
  soInstallSolidTreeItems();
  soRegisterSolidDisplayOptionsPage();
  daInstallSolidFileReaders();
  daInstallSolidProjectGroups();
  PrimitiveDialogs dialogs;
  dialogs.cube = spRunCubeDialog;
  dialogs.sphere = spRunSphereDialog;
  dialogs.cylinder = spRunCylinderDialog;
  dialogs.prism = spRunPrismDialog;
  // The tracker gets the address of the caller's vector, and only a result of 1 is passed on as
  // success.
  dialogs.trackPolygon = [](std::vector<IntPoint2d>& points) {
    return drTrackRubberPolyline(&points, kClosedPolyline) == 1;
  };
  // dialogs is moved from here, so its functions have to be set before this line.
  spSetPrimitiveDialogs(std::move(dialogs));
  spSetExtrudeTinDialog(spRunExtrudeTinDialog);
  spSetFillBetweenTinDialog(spRunFillBetweenTinDialog);
  soSetSetOpsDialog(soRunSetOpsDialog);
  goInstallSolidsToModflowDialog();
  goInstallSolidToHufDialog();
  soInstallSolidCommands([] {
    if (mlEditMaterials(kSolidModuleInstallLastModelPage)) drRequestRedraw(0);
  });
  seInstallSolidSelectionHighlights();
  soInstallSolidVisibility();
  soInstallSolidMarkers();
  ptSetModuleStatistics(MK_SOLID, dpShowSolidStatistics);
  // Answers whether any solid uses the material id, stopping at the first match; with no solids
  // the answer is false.
  mlRegisterMaterialUser(ML_SOLIDS, [](int id) {
    for (const solidrec* solid : soGetSolids())
      if (solid->material == id) return true;
    return false;
  });
}
