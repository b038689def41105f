#include "io/datafiles/grid/SurferGridFile.h"

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/materials/MaterialList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"

#include <utility>
#include <vector>

namespace {

// count + 1 equal steps from 0 to length.
std::vector<double> evenEdges(double length, int count) {
  std::vector<double> edges(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) edges[i] = i * length / count;
  return edges;
}

// The file's points are the nodes: the first row at ymin, each row from xmin, so that node ids
// (j fastest) follow the file's order.
bool buildGrid(const SurferGrid& s) {
  gridrec& g = ge2DGrid();
  gridcreaterec p;
  p.is2D = 1;
  p.originX = s.xmin, p.originY = s.ymin, p.originZ = s.zmin;
  p.rotation = 0.0;
  p.numCellsX = s.nCol - 1, p.numCellsY = s.nRow - 1;
  p.lengthX = s.xmax - s.xmin, p.lengthY = s.ymax - s.ymin;
  p.iAxis = 2, p.jAxis = 1;
  p.numbering = 0;
  p.gridType = kMeshCentred;
  g.gridType = kMeshCentred;
  g.elevation = s.zmin;
  g.edgesX = evenEdges(p.lengthX, p.numCellsX);
  g.edgesY = evenEdges(p.lengthY, p.numCellsY);
  return fdiBuildGridFromEdges(p, mlGetDefaultMaterialId(), nullptr, nullptr, nullptr, true);
}

// The range is the header's, whatever the values hold.
void addElevations(SurferGrid& s) {
  gridrec& g = ge2DGrid();
  EDataSetList::ScalarSteps steps;
  steps.name = "Z";
  steps.values.push_back(std::move(s.values));
  steps.times = {0.0};
  steps.minima = {static_cast<float>(s.zmin)};
  steps.maxima = {static_cast<float>(s.zmax)};
  steps.nc = g.NumCells();
  if (!g.treeItem) g.CreateTreeItem();
  EDataSetNodePool pool;
  if (!fnNewFunctionToScalarList(&g.scalarData, kGridModule2D, steps, g.treeItem, pool.Make(false), nullptr)) return;
  fnRefreshActiveFunction(false, kGridModule2D);
}

}  // namespace

bool daiImportSurferAsciiGridFile(const std::string& path) {
  if (ge2DGrid().exists()) {
    bool replace = false;
    utMessageOkCancel(MSG_WARNING, "Only one 2D grid can be displayed.  Delete existing grid?", &replace);
    if (!replace) return false;
  }
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  SurferGrid surfer;
  if (!daReadSurferAsciiGrid(path, surfer, progress)) return false;
  // Only a file that was read whole replaces the old grid.
  if (ge2DGrid().exists()) daDelete2DGridData();
  if (!buildGrid(surfer)) {
    daDelete2DGridData();
    return false;
  }
  addElevations(surfer);
  return true;
}
