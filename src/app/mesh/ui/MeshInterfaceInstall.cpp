/*
 * Connects the mesh user interface to the rest of the program at start-up. meInstallMeshInterface
 * registers the mesh module, visibility, statistics, selection highlights, drawing and preference
 * pages, then supplies the dialogs that other code asks for through callbacks, and finally binds
 * menu command numbers to functions. Apart from the vector invalidation, which is guarded to be
 * added once, each registration is repeated if the function is called again.
 */
#include "app/mesh/ui/MeshInterfaceInstall.h"

#include <QApplication>

#include "edit/tools/ui/MaterialZoneAttributes.h"
#include "app/mesh/MeshModule.h"
#include "app/mesh/MeshObjectVisibility.h"
#include "app/mesh/MeshTo3DTets.h"
#include "app/mesh/RefineCommands.h"
#include "app/mesh/ui/CDlg3DMeshBetweenTins.h"
#include "app/mesh/ui/CDlgElementAtts.h"
#include "app/mesh/ui/CDlgNodeDuplicateOpts.h"
#include "app/mesh/ui/CDlgRelax.h"
#include "app/mesh/ui/CMeshTo3DTets.h"
#include "core/commands/CommandRouter.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/shell/CurrentModule.h"
#include "data/tools/ui/DlgDataCalculator.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "display/ui/ContourOptionsCommand.h"
#include "display/ui/VectorOptionsCommand.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/WellSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/ZoneMarkers.h"
#include "edit/tools/EditCommands.h"
#include "geom/mesh/display/Mesh1DDrawing.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshStatistics.h"
#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/ui/CDlgmr3DMRefineOpt.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_2D_MESH_SETTINGS = 37879,
  CMD_RELAX_ELEMENTS = 37893,
  CMD_2D_MESH_CALCULATOR = 37153,
  CMD_2D_MESH_CONTOUR_OPTIONS = 37156,
  CMD_3D_MESH_CALCULATOR = 37214,
  CMD_3D_MESH_CONTOUR_OPTIONS = 37217,
};
// The 2D mesh page of the preferences.
constexpr int kMeshPreferencesPage = 6;

// Despite its name this installs nothing: it runs the data calculator on the node datasets of the
// 2D or 3D mesh. A mesh without nodes is left alone, since there would be no values to calculate.
void meshInterfaceInstallDataCalculator(bool is2D) {
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  if (mesh.nodes.numNodes == 0) return;
  dsRunDataCalculator(mesh.GetTreeItem(), &mesh.nodes.scalarDataSets, mesh.nodes.numNodes, mesh.elements.count);
  // The calculator's result is not examined, so the display attributes of the chosen mesh are
  // marked as changed and a redraw is requested after every run.
  if (is2D)
    mdSet2DMeshDispAttsChanged(true);
  else
    mdSet3DMeshDispAttsChanged(true);
  drRequestRedraw(0);
}

}  // namespace

void meInstallMeshInterface() {
  // A function-local static is initialised on the first call only, so calling the installer again
  // does not add a second copy of the callback. The bool exists just to carry that one-time step.
  static const bool registered = [] {
    // New vector options: every mesh builds its arrows again.
    arAddVectorListInvalidation([] {
      // The three display option records are fetched when the invalidation runs, not when it is
      // registered, so the flags are set on the options in force at that moment.
      for (EDispAtt* vectors : {&mdGet1DMeshDispOpts().vectors, &mdGet2DMeshDispOpts().vectors,
                                &mdGet3DMeshDispOpts().vectors})
        vectors->SetDirty(1);
    });
    return true;
  }();
  (void)registered;
  meInstallMeshModule();
  meInstallMeshVisibility();
  // One statistics function serves both meshes, with true for 2D and false for 3D, so small
  // lambdas fix the argument. The 1D mesh has its own function and needs no wrapper.
  ptSetModuleStatistics(MK_MESH2D, [] { dpShowMeshStatistics(true); });
  ptSetModuleStatistics(MK_MESH3D, [] { dpShowMeshStatistics(false); });
  ptSetModuleStatistics(MK_MESH1D, dpShow1DMeshStatistics);
  seInstallMeshNodeSelectionHighlights();
  seInstallNodeStringHighlights();
  seInstall1DMeshSelectionHighlights();
  seInstallMaterialZoneSelectionHighlights();
  seInstallWellSelectionHighlights();
  seInstallZoneMarkers();
  seInstallBoundaryFacePatches();
  mdInstall1DMeshDrawing();
  mdRegisterDisplayOptionsPages();
  seInstallMeshElementSelectionHighlights();
  seSetElementAttributesEditor(mdEditElementAttributes);
  edInstallMaterialZoneAttributes();
  // These two installers wrap their dialogs in callbacks of their own, while the tetrahedra and
  // refine dialogs that follow are handed over directly as functions.
  meInstallNodeDuplicateOptionsDialog();
  bmInstallFillBetweenTinsDialog();
  meSetMeshTo3DTetsDialog(meRunMeshTo3DTetsDialog);
  mrSetRefineOptionsDialog(mrRunRefineOptionsDialog);
  // The active window is looked up inside the lambda, so the preferences get the window that is
  // active when the command runs, not the one at installation.
  cmSetCommandHandler(CMD_2D_MESH_SETTINGS,
                      [] { EditPreferences(kMeshPreferencesPage, QApplication::activeWindow()); });
  cmSetCommandHandler(CMD_RELAX_ELEMENTS, meRelaxElements);
  cmSetCommandHandler(CMD_2D_MESH_CALCULATOR, [] { meshInterfaceInstallDataCalculator(true); });
  cmSetCommandHandler(CMD_3D_MESH_CALCULATOR, [] { meshInterfaceInstallDataCalculator(false); });
  cmSetCommandHandler(CMD_2D_MESH_CONTOUR_OPTIONS, [] { cnContourOptions(-1, MODULE_2DMESH); });
  cmSetCommandHandler(CMD_3D_MESH_CONTOUR_OPTIONS, [] { cnContourOptions(-1, MODULE_3DMESH); });
}
