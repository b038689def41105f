/*
 * Turns the 2D grid into a TIN, using the vertex id as the link back to the grid. Each vertex gets
 * the id of its cell or node; the points are triangulated, the inactive ones deleted, and the
 * active dataset is then looked up by those ids. Only after that may the vertices be renumbered.
 * The command handler wraps the conversion with the elevation update before it and the centroids,
 * redraw and modified flag after it.
 */
#include "app/tin/GridToTin.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/materials/MaterialList.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/items/DataSetItems.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/TinTriangleEditing.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/cards/TinCentroids.h"
#include "geom/tin/items/TinProperties.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kTinModuleKind = 0;
constexpr int kGridToTin = 37151;

// A node is active when a cell around it is.
bool isPointActive(const gridrec& grid, int id) {
  // Ids count from 1 and the cell array from 0, so cell 1 is read at index 0.
  if (grid.gridType == kCellCentred) return elIsGridCellActive(grid.cells[static_cast<std::size_t>(id - 1)]);
  return geCount2DNodeCells(id, true) > 0;
}

// The grid's active dataset on the vertices left, by the ids they were made with. False when the
// values cannot be held.
bool copyActiveDataSet(tinrec& tin, gridrec& grid) {
  // A grid without an active dataset is no failure: the TIN then keeps the z of the grid points.
  functionrec* source = grid.scalarData.GetActive(false);
  if (!source) return true;
  EDataSetList::ScalarSteps steps;
  steps.name = source->GetName();
  steps.refTime = source->GetRefTime();
  // One activity per vertex, as every dataset of a TIN has.
  steps.nc = tin.vertices.count;
  try {
    std::vector<float> values;
    std::vector<unsigned char> active;
    const int count = source->GetNumTimesteps();
    for (int step = 0; step < count; ++step) {
      // Each time step is read whole and then reduced to the remaining vertices in list order, so
      // value i belongs to the i-th vertex of the list.
      source->GetScalarValues(step, values, active);
      std::vector<float> kept;
      kept.reserve(static_cast<std::size_t>(tin.vertices.count));
      for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
        // The id still is the grid's: a vertex with id 7 takes values[6], even if vertices 3 and 4
        // were deleted. An id beyond the values gets 0.
        const auto slot = static_cast<std::size_t>(v->id - 1);
        kept.push_back(slot < values.size() ? values[slot] : 0.0f);
      }
      float low = 0.0f, high = 0.0f;
      tnFloatRange(kept.data(), static_cast<int>(kept.size()), &low, &high);
      steps.times.push_back(source->GetTime(step));
      steps.minima.push_back(low);
      steps.maxima.push_back(high);
      steps.values.push_back(std::move(kept));
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("tnConvertCellCentered2DGridtoTin");
    return false;
  }
  // The dataset is attached only once every step has been gathered, so running out of memory above
  // leaves no partial dataset on the TIN.
  EDataSetNodePool pool;
  fnNewFunctionToScalarList(&tin.vertices.scalars, kTinModuleKind, steps, tin.treeItem,
                            tin.treeItem ? pool.Make(false) : nullptr, nullptr);
  return true;
}

}  // namespace

// Starts from the first value, so {3, -1, 2} gives -1 and 3; with a count of 0 the array is not
// read.
void tnFloatRange(const float* values, int count, float* minimum, float* maximum) {
  *minimum = *maximum = count > 0 ? values[0] : 0.0f;
  for (int i = 1; i < count; ++i) {
    *minimum = std::min(*minimum, values[i]);
    *maximum = std::max(*maximum, values[i]);
  }
}

bool tnConvertCellCentered2DGridtoTin() {
  gridrec& grid = ge2DGrid();
  if (!grid.exists()) return false;
  // Reads the first cell unchecked, so an existing grid must have at least one cell.
  mlSetDefaultMaterialId(grid.cells.front()->material);
  tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
  // A TIN that could not be made (the out-of-memory box is shown) leaves the others as they are.
  if (!tin || tnEditNewTin(&tin)) return false;
  tnSetActiveTin(tin);

  const bool cellCentred = grid.gridType == kCellCentred;
  const int n = cellCentred ? grid.NumCells() : grid.NumNodes();
  // Inactive points are only noted here, since they still take part in the triangulation and are
  // deleted after it.
  std::vector<vertexrec*> inactive;
  for (int id = 1; id <= n; ++id) {
    Point3d at;
    if (cellCentred)
      geGet2DCellCentroid(&at, id);
    else
      geGet2DNodeLocation(&at, id);
    vertexrec* v = nullptr;
    if (!vrAddVertex(tin->vertices, v, false) || !v) {
      utOutOfMemory("tnConvertCellCentered2DGridtoTin");
      return false;
    }
    v->x = at.x, v->y = at.y, v->z = at.z;
    // Keeps the 1-based grid id, which copyActiveDataSet needs to find the vertex's value.
    v->id = id;
    if (!isPointActive(grid, id)) inactive.push_back(v);
  }
  vrReverseVertexList(tin->vertices);
  trRetriangulateTin(tin);
  if (!inactive.empty()) {
    // The deletion works on the vertex selection, so it is emptied first; otherwise vertices
    // selected earlier would be deleted too.
    seClearSelectedVertices(true);
    for (vertexrec* v : inactive) seInsertVertexIntoSelectedVertices(v, SE_NO_DRAW);
    etDeleteSelectedVertices(*tin, false);
  }

  if (!copyActiveDataSet(*tin, grid)) return false;
  // Must follow the dataset copy: renumbering ends the match between vertex ids and grid ids.
  vrNumberVertices(tin->vertices);
  functionrec* elevations = tin->vertices.scalars.GetActive(false);
  // The current step must be a valid index, 0 to 2 for three steps, before the vertices take their
  // z from it.
  if (elevations && elevations->GetCurrentTimestep() >= 0 &&
      elevations->GetCurrentTimestep() < elevations->GetNumTimesteps())
    vrSetZFromFunction(elevations, tin->vertices);
  tin->vertices.changed = false;
  fnRefreshActiveFunction(false, kTinModuleKind);
  return true;
}

void tnGridToTinCommand() {
  if (!ge2DGrid().exists()) {
    utMessage(MSG_WARNING, "There must be 2D grid data to perform this operation.");
    return;
  }
  fnUpdateElevationFunctions();
  seClearSelectedTins(true);
  tnConvertCellCentered2DGridtoTin();
  // The new TIN's properties and its "Select TINs" marker show the centre of what was built.
  dpComputeTinCentroids();
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
}

void tnInstallGridToTinCommand() {
  cmSetCommandHandler(kGridToTin, tnGridToTinCommand);
  // The menu item is disabled without a grid, and the handler still checks for itself when called
  // directly.
  cmSetEnableRule(kGridToTin, [] { return ge2DGrid().exists(); });
}
