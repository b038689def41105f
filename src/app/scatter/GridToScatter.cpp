/*
 * Turns the 2D or 3D grid into a scatter set, with a menu command around each conversion that
 * checks for the grid and requests the redraw. Both conversions ask for a name, push one point per
 * cell or node with ids from 1, reverse the list, and then copy the scalar datasets. The 3D path
 * also gathers each point's activity by id during the loop and applies it at the very end.
 */
#include "app/scatter/GridToScatter.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/GridNodes.h"
#include "data/materials/MaterialList.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The point count: cells of a cell-centred grid, nodes of a mesh-centred one.
int pointCount(const gridrec& grid) { return grid.gridType == kCellCentred ? grid.NumCells() : grid.NumNodes(); }

// Asks the name and starts the set; null on Cancel.
scatterrec* startSet(int kind) {
  std::string name = "scatter";
  if (!scAskConvertedSetName(name)) return nullptr;
  return scStartConvertedSet(kind, name);
}

}  // namespace

bool scConvert2DGridToData() {
  scatterrec* set = startSet(SCATTER_KIND_2D);
  if (!set) return false;
  EWaitCursor busy;
  busy.Begin();
  gridrec& grid = ge2DGrid();
  const int n = pointCount(grid);
  for (int id = 1; id <= n; ++id) {
    Point3d at;
    if (grid.gridType == kCellCentred)
      geGet2DCellCentroid(&at, id);
    else
      geGet2DNodeLocation(&at, id);
    if (!scPushConvertedPoint(*set, at.x, at.y, at.z, id)) {
      utOutOfMemory("scConvert2DGridToData");
      return false;
    }
  }
  // Each push puts the newest point at the head, so ids run from n down to 1 until this call;
  // afterwards they follow the grid's numbering.
  vrReverseVertexList(set->points);
  // One activity flag per point: the copy turns a mesh-centred grid's cell flags into node flags.
  scCopyConvertedDataSets(*set, grid.scalarData, n, n, OBJECT_GRID2D, true);
  // The first copied dataset becomes the active one, which GetActive hands to scFinishConvertedSet
  // below.
  set->points.scalars.SetActive(set->points.scalars.head());
  // Making it active would also take it for the set's elevations.
  set->points.scalars.setSecondActive(nullptr);
  fnRefreshActiveFunction(false, SCATTER_KIND_2D);
  scFinishConvertedSet(*set, set->points.scalars.GetActive(true));
  return true;
}

bool scConvert3DGridToData() {
  scatterrec* set = startSet(SCATTER_KIND_3D);
  if (!set) return false;
  gridrec& grid = ge3DGrid();
  const int cells = grid.NumCells();
  const int n = pointCount(grid);
  const bool cellCentred = grid.gridType == kCellCentred;
  // Indexed by id - 1 and filled while the grid is walked, because the flags can be settled only
  // after the datasets have been copied.
  std::vector<unsigned char> active(static_cast<std::size_t>(n));
  for (int id = 1; id <= n; ++id) {
    Point3d at;
    const auto slot = static_cast<std::size_t>(id - 1);
    if (cellCentred) {
      geGet3DCellCentroid(&at, id);
      active[slot] = elIsGridCellActive(grid.cells[slot]) ? 1 : 0;
    } else {
      geGet3DNodeLocation(&at, id);
      active[slot] = grid.nodes[slot]->flags & GRID_NODE_ACTIVE ? 1 : 0;
    }
    if (!scPushConvertedPoint(*set, at.x, at.y, at.z, id)) {
      utOutOfMemory("scConvert3DGridToData");
      return false;
    }
    vertexrec* point = set->points.head;
    point->name = std::to_string(id);
    // Nodes can outnumber cells: with 8 cells and 27 nodes, points 1 to 8 take the material of the
    // cell with their number and 9 to 27 the default. Without the test, cells[slot] would be read
    // past its end.
    point->materialId = id <= cells ? grid.cells[slot]->material : mlGetDefaultMaterialId();
  }
  vrReverseVertexList(set->points);
  scCopyConvertedDataSets(*set, grid.scalarData, n, n, OBJECT_GRID3D, true);
  scFinishConvertedSet(*set, nullptr);
  // The grid's own activity wins over the datasets' flags.
  for (vertexrec* v = set->points.head; v; v = v->next) {
    const bool on = active[static_cast<std::size_t>(v->id - 1)] != 0;
    // Just the activity bit is set or cleared; the point's other flags stay as they are.
    v->flags = static_cast<unsigned char>(on ? v->flags | VERTEX_ACTIVE : v->flags & ~VERTEX_ACTIVE);
  }
  return true;
}

void scGridTo2DScatterPoints() {
  if (!ge2DGrid().exists()) {
    utMessage(MSG_WARNING, "There must be 2D grid data to perform this operation.");
    return;
  }
  // The elevation functions are updated before the conversion because it copies the grid's
  // datasets, and a later update would not reach the copies.
  fnUpdateElevationFunctions();
  if (scConvert2DGridToData()) drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
}

void scGridTo3DScatterPoints() {
  if (!ge3DGrid().exists()) {
    utMessage(MSG_WARNING, "There must be 3D grid data to perform this operation.");
    return;
  }
  fnUpdateElevationFunctions();
  // A cancelled or failed conversion leaves here, so the offer to delete the grid is made only
  // once its points exist.
  if (!scConvert3DGridToData()) return;
  bool remove = false;
  utAskYesNo(MSG_INFO, "Delete existing 3D grid data?", &remove, nullptr);
  // remove starts as false, so the grid stays unless the answer sets it.
  if (remove) daDelete3DGridData(0);
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
}
