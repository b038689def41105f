#include "app/grid/ui/GridInterfaceInstall.h"

#include "app/commands/CommandRouter.h"
#include "app/commands/UpdateRules.h"
#include "app/grid/GridCreateCommands.h"
#include "app/grid/ui/CDlgCreateGrid.h"
#include "app/project/ProjectState.h"
#include "app/shell/CurrentModule.h"
#include "data/tools/ui/DlgDataCalculator.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_CREATE_2D_GRID = 37147, CMD_CREATE_3D_GRID = 37208, CMD_2D_GRID_CALCULATOR = 37135,
  CMD_3D_GRID_CALCULATOR = 37189,
};
constexpr unsigned kGridModified = 0x1;

void createGrid(bool is2D) {
  if (is2D) fdiCmdCreate2DGrid();
  else fdiCmdCreate3DGrid();
  setProjectModifiedFlags(kGridModified, 1);
  tnSetCurrentModule(is2D ? MK_GRID2D : MK_GRID3D);
}

void dataCalculator(bool is2D) {
  gridrec& g = geGrid(is2D);
  if (!g.exists()) return;
  const int values = g.gridType == kCellCentred ? g.NumCells() : g.NumNodes();
  dsRunDataCalculator(g.treeItem, &g.scalarData, values, g.NumCells());
  g.displayDirty = ~0u;
  drRequestRedraw(0);
}

}  // namespace

void fdiInstallGridInterface() {
  fdiSetCreateGridDialog(fdiShowCreateGridDialog);
  cmSetCommandHandler(CMD_CREATE_2D_GRID, [] { createGrid(true); });
  cmSetCommandHandler(CMD_CREATE_3D_GRID, [] { createGrid(false); });
  cmSetEnableRule(CMD_CREATE_3D_GRID, [] { return true; });
  cmSetCommandHandler(CMD_2D_GRID_CALCULATOR, [] { dataCalculator(true); });
  cmSetCommandHandler(CMD_3D_GRID_CALCULATOR, [] { dataCalculator(false); });
}
