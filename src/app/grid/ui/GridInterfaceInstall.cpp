/*
 * Installs the grid part of the user interface: creation, calculators, display options,
 * conversions, find commands and the ortho mode. fdiInstallGridInterface hands callbacks to the
 * command router, the explorer and the grid code, and calls the installers of the related command
 * groups. Most handlers are thin lambdas that choose the 2D or 3D case of a shared function.
 * Commands that change grid data also set the project's modified flag, and those that affect the
 * view request a redraw.
 */
#include "app/grid/ui/GridInterfaceInstall.h"

#include <cmath>

#include "app/grid/GridCreateCommands.h"
#include "app/grid/MaterialSetCommands.h"
#include "geom/grid/OrthoCommands.h"
#include "app/grid/ui/CDlgConvertGridDataset.h"
#include "app/grid/ui/CDlgCreateGrid.h"
#include "app/grid/ui/GridEditCommands.h"
#include "app/scatter/InterpolateToTin.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "data/tools/ui/DlgDataCalculator.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeKinds.h"
#include "display/ui/ContourOptionsCommand.h"
#include "display/ui/VectorOptionsCommand.h"
#include "edit/tools/ui/DlgFindNode.h"
#include "geom/grid/GridDataSetTo2D.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridTo2DGrid.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/matsets/ui/CDlgMatSetInfo.h"
#include "geom/grid/ui/CellShadingOptionsCommand.h"
#include "geom/grid/ui/GridDisplayOptionsPages.h"
#include "geom/iso/ui/IsoSurfaceCommands.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_FIND_2D_CELL = 37148,
  CMD_FIND_2D_NODE = 37730,
  CMD_FIND_3D_CELL = 37209,
  CMD_FIND_3D_NODE = 37731,
  CMD_CREATE_2D_GRID = 37147,
  CMD_CREATE_3D_GRID = 37208,
  CMD_2D_GRID_CALCULATOR = 37135,
  CMD_3D_GRID_CALCULATOR = 37189,
  CMD_CELL_SHADING_OPTIONS = 37190,
  CMD_GENERAL_MODE = 37316,
  CMD_ORTHO_MODE = 37323,
  CMD_ORTHO_BUTTON = 38270,
  CMD_GRID_TO_2D_GRID = 37204,
  CMD_3D_DATA_TO_2D_DATA = 37187,
  CMD_2D_GRID_CONTOUR_OPTIONS = 37138,
  CMD_3D_GRID_CONTOUR_OPTIONS = 37193,
};
constexpr unsigned kGridInterfaceInstallGridModified = 0x1;

// Serves both the menu commands and the explorer actions, so that either way marks the project
// changed and switches to the module of the new grid.
void createGrid(bool is2D) {
  if (is2D)
    fdiCmdCreate2DGrid();
  else
    fdiCmdCreate3DGrid();
  setProjectModifiedFlags(kGridInterfaceInstallGridModified, 1);
  tnSetCurrentModule(is2D ? MK_GRID2D : MK_GRID3D);
}

void dataCalculator(bool is2D) {
  gridrec& g = geGrid(is2D);
  if (!g.exists()) return;
  // A cell-centred grid has one value per cell and any other type one per node. The calculator
  // gets this count together with the plain cell count, so the two must not be exchanged.
  const int values = g.gridType == kCellCentred ? g.NumCells() : g.NumNodes();
  dsRunDataCalculator(g.treeItem, &g.scalarData, values, g.NumCells());
  // Sets every bit, so all display lists of the grid count as out of date, whether or not the
  // calculator changed a value.
  g.displayDirty = ~0u;
  drRequestRedraw(0);
}

// The box of the scatter set the interpolation commands would use; false without points.
bool scatterSetBox(bool from2DSet, int fromTree, Point3d& min, Point3d& max) {
  // The lookup takes its two arguments in the opposite order to this function. Both convert
  // silently between bool and int, so the compiler would not report a mix-up.
  const scatterrec* set = sciGetInterpolationScatterSet(fromTree != 0, from2DSet);
  if (!set || !set->points.head) return false;
  // Starts from the first point and not from zero, which would pull the origin into the box: x
  // values 5 and 9 give 5 to 9, not 0 to 9. A single point gives a box of no size. When the
  // function returns false, min and max are left unwritten.
  min = max = {set->points.head->x, set->points.head->y, set->points.head->z};
  for (const vertexrec* v = set->points.head; v; v = v->next) {
    // fmin and fmax return the other operand when one is not a number, so such a coordinate does
    // not spoil the box.
    min = {std::fmin(min.x, v->x), std::fmin(min.y, v->y), std::fmin(min.z, v->z)};
    max = {std::fmax(max.x, v->x), std::fmax(max.y, v->y), std::fmax(max.z, v->z)};
  }
  return true;
}

}  // namespace

void ge3DDataTo2DData() {
  // The flag depends on a successful conversion, while the redraw below is requested in either
  // case.
  if (fdiConvert3DGridDatasetTo2D()) setProjectModifiedFlags(kGridInterfaceInstallGridModified, 1);
  drRequestRedraw(0);
}

void fdiInstallGridInterface() {
  // A static local is initialised once, so calling the installer again does not add the callback
  // to the list a second time.
  static const bool registered = [] {
    // New vector options: both grids build their arrows again.
    arAddVectorListInvalidation([] {
      // Adds the vector bit to those already set, so lists waiting to be rebuilt for other reasons
      // stay marked.
      for (gridrec* grid : {&ge2DGrid(), &ge3DGrid()}) grid->displayDirty |= kGridListVectors;
    });
    return true;
  }();
  (void)registered;
  fdiSetScatterBoxLookup(scatterSetBox);
  fdiSetCreateGridDialog(fdiShowCreateGridDialog);
  cmSetCommandHandler(CMD_CREATE_2D_GRID, [] { createGrid(true); });
  cmSetCommandHandler(CMD_CREATE_3D_GRID, [] { createGrid(false); });
  // Creating a 3D grid needs no existing data, so the command is available at all times.
  cmSetEnableRule(CMD_CREATE_3D_GRID, [] { return true; });
  ptSetExplorerAction("2D Grid", [](const std::vector<ETreeItem*>&) { createGrid(true); });
  ptSetExplorerAction("3D Grid", [](const std::vector<ETreeItem*>&) { createGrid(false); });
  ptSetExplorerAction("Grid Frame", [](const std::vector<ETreeItem*>&) { gdNewGridFrame(); });
  cmSetCommandHandler(CMD_2D_GRID_CALCULATOR, [] { dataCalculator(true); });
  cmSetCommandHandler(CMD_3D_GRID_CALCULATOR, [] { dataCalculator(false); });
  cmSetCommandHandler(CMD_CELL_SHADING_OPTIONS, gdCellShadingOptions);
  isInstallIsoSurfaceCommands();
  gdRegisterDisplayOptionsPages();
  cmSetCommandHandler(CMD_2D_GRID_CONTOUR_OPTIONS, [] { cnContourOptions(-1, MODULE_2DGRID); });
  cmSetCommandHandler(CMD_3D_GRID_CONTOUR_OPTIONS, [] { cnContourOptions(-1, MODULE_3DGRID); });
  fdiSetConvertGridDatasetDialog(fdiRunConvertGridDatasetDialog);
  cmSetCommandHandler(CMD_GRID_TO_2D_GRID, [] {
    // A conversion that fails or is given up leaves the view and the modified flag alone.
    if (!fdi3DGridTo2DGrid()) return;
    drRequestRedraw(0);
    setProjectModifiedFlags(kGridInterfaceInstallGridModified, 1);
  });
  // Grid cross sections live only as long as the 3D grid, so the grid alone decides.
  cmSetEnableRule(CMD_GRID_TO_2D_GRID, [] { return ge3DGrid().exists(); });
  cmSetCommandHandler(CMD_3D_DATA_TO_2D_DATA, ge3DDataTo2DData);
  fdiInstallGridEditCommands();
  mlInstallMaterialSetCommands();
  mlInstallMaterialSetInfoDialog();
  // The first argument chooses the 2D grid over the 3D one, the second a cell over a node. The
  // rules further down follow the same split and ask just for the grid concerned.
  cmSetCommandHandler(CMD_FIND_2D_CELL, [] { seFindGridCellOrNode(true, true); });
  cmSetCommandHandler(CMD_FIND_2D_NODE, [] { seFindGridCellOrNode(true, false); });
  cmSetCommandHandler(CMD_FIND_3D_CELL, [] { seFindGridCellOrNode(false, true); });
  cmSetCommandHandler(CMD_FIND_3D_NODE, [] { seFindGridCellOrNode(false, false); });
  for (int id : {CMD_FIND_2D_CELL, CMD_FIND_2D_NODE}) cmSetEnableRule(id, [] { return ge2DGrid().exists(); });
  for (int id : {CMD_FIND_3D_CELL, CMD_FIND_3D_NODE}) cmSetEnableRule(id, [] { return ge3DGrid().exists(); });
  cmSetCommandHandler(CMD_GENERAL_MODE, orCmdGeneralMode);
  cmSetCommandHandler(CMD_ORTHO_MODE, orCmdOrthoMode);
  cmSetCommandHandler(CMD_ORTHO_BUTTON, orCmdToggleOrthoMode);
  // An empty result means that ortho mode is off and this override has no answer. In ortho mode
  // the result of orSetOrthoPlane is returned, and its false is a real answer, distinct from the
  // empty one.
  SetStandardViewOverride([](int view) -> std::optional<bool> {
    if (!orIsOrthoActive()) return std::nullopt;
    return orSetOrthoPlane(view);
  });
  // The facts are fetched, changed in one member and stored again. Storing a fresh CommandFacts
  // would drop the members that other installers had set before.
  CommandFacts facts = cmGetCommandFacts();
  facts.orthoViewDirection = orGetViewDirection;
  cmSetCommandFacts(facts);
}
