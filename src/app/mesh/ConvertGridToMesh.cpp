/*
 * Replaces the project's 2D or 3D mesh by one built from the grid of the same dimension. Both
 * conversions check the grid, bring the elevations up to date, ask before an existing mesh is
 * lost, delete it, build, and then mark the display and project as changed. The menu entries at
 * the end just call them.
 */
#include "app/mesh/ConvertGridToMesh.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromGrid.h"
#include "wingui/redraw/RedrawRequests.h"

void bmConvert2DGridTo2DMesh() {
  if (ge2DGrid().NumCells() == 0)
    return utMessage(MSG_WARNING, "There must be 2D grid data to perform this operation.");
  // The grid's datasets become the mesh's: a stale elevation would be copied as it stands.
  fnUpdateElevationFunctions();
  if (me2DMesh().nodes.numNodes > 0) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 2D mesh can be defined at one time.  Delete existing mesh?", &ok);
    if (!ok) return setProjectModifiedFlags(1, 1);
  }
  // A grid that is not cell centred skips the question, since choice matters below for
  // cell-centred grids alone.
  int choice = 0;
  if (ge2DGrid().gridType == kCellCentred) {
    if (!utAskRadioGroup("Mesh Creation", "Create mesh using cell centroids", "Create mesh using cell corners", &choice,
                         nullptr))
      return;
    // Centroids of a single row or column lie in one line, 5 by 1 cells giving 5 points in a row,
    // and no element can be spanned between them.
    if (choice == 0 && bmiSingleRowOrColumn()) return;
  }
  // The old mesh goes here, after the last point where the user can still cancel.
  daDelete2DMeshData();
  if (ge2DGrid().gridType != kCellCentred)
    bmBuild2DMeshFromMeshCenteredGrid(true);
  else if (choice == 0)
    bmBuild2DMeshFromCellCenteredGrid();
  else
    bmBuild2DMeshFromMeshCenteredGrid(false);
  mdSet2DMeshDispAttsChanged(true);
  drRequestRedraw(0);
  setProjectModifiedFlags(1, 1);
}

void bmConvert3DGridTo3DMesh() {
  const gridrec& grid = ge3DGrid();
  if (grid.NumCells() == 0) return utMessage(MSG_WARNING, "There must be 3D grid data to perform this operation.");
  int nk = 0;
  geGet3DGridDimensions(nullptr, nullptr, &nk);
  // The centroids of a single layer form one sheet of points, with no second sheet to close a 3D
  // element.
  if (grid.gridType == kCellCentred && nk < 2)
    return utMessage(MSG_WARNING, "You must have more than one layer with a cell centered grid to make a mesh.");
  fnUpdateElevationFunctions();
  if (me3DMesh().elements.count > 0) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one 3D mesh can be defined at once; delete existing mesh?", &ok);
    if (!ok) return;
  }
  daDelete3DMeshData();
  if (bmBuild3DMeshFromGrid()) {
    mdSet3DMeshDispAttsChanged(true);
    bool deleteGrid = false;
    utAskYesNo(MSG_INFO, "Delete existing 3D grid data?", &deleteGrid, nullptr);
    // The grid is the source of the mesh, so it can be given up once the build has succeeded, not
    // before.
    if (deleteGrid) daDelete3DGridData(0);
    setProjectModifiedFlags(1, 1);
  }
  drRequestRedraw(0);
}

void meGridTo2DMesh() { bmConvert2DGridTo2DMesh(); }

void meGridTo3DMesh() { bmConvert3DGridTo3DMesh(); }
