/*
 * Applies a coordinate or a data value typed by the user to whatever the current tool has
 * selected. A coordinate replaces one axis of the first selected object's position, and the
 * resulting point goes to the drag function for that kind of object. A value is written to the
 * active dataset, and the displays made from the old values are dropped. Both entry points choose
 * by tool id, return 0 when the input was not refused, and mark the project as modified only then.
 * Other modules can hook in with coordinate appliers and with a follower for 3D mesh node edits.
 */
#include "edit/tools/TypedValues.h"

#include <map>
#include <vector>

#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "display/contour/ContourListOwners.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/BoreholeDragging.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/GridNodeDragging.h"
#include "edit/tools/MeshNodeDragging.h"
#include "edit/tools/TypedValueStore.h"
#include "edit/tools/VertexDragging.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Coordinate appliers by tool id, created on first use so that registration does not depend on the
// order of static initialization.
std::map<int, TypedCoordinateApplier>& appliers() {
  static std::map<int, TypedCoordinateApplier> byTool;
  return byTool;
}

std::function<void()>& meshNodeEditFollower() {
  static std::function<void()> follower;
  return follower;
}

// What was computed from the 3D mesh's nodes as they were (the flow observations) no longer holds.
void follow3DMeshNodeEdit() {
  // The follower is optional, and calling an empty std::function would throw.
  if (meshNodeEditFollower()) meshNodeEditFollower()();
}

// The vertex kind a tool moves, or 0 for tools without typed coordinates here.
int vertexKindOf(int tool) {
  // A create tool maps to its select tool, so typed input works the same under both. TIN vertices
  // and both kinds of scatter points share one selection list, and this kind tells them apart.
  switch (tool) {
    case kToolSelectVertices:
    case kToolCreateVertices: return kToolSelectVertices;
    case kToolSelectScatterPoints2D:
    case kToolCreateScatterPoints2D: return kToolSelectScatterPoints2D;
    case kToolSelectScatterPoints3D:
    case kToolCreateScatterPoints3D: return kToolSelectScatterPoints3D;
    default: return 0;
  }
}

// The 3D grid's pictures made from its values are out of date: contours, display values and lists.
void drop3DGridValueDisplays() {
  gridrec& grid = ge3DGrid();
  grid.contourList.reset();
  gdiFree3DDataArrays();
  // Sets every bit, so all parts of the grid display count as out of date.
  grid.displayDirty = ~0u;
  if (gd3DGridDisp.gridContours.IsOn()) drRequestRedraw(0);
}

// The first selected mesh node's place with the typed axis replaced goes to the node drag.
int applyToMeshNodes(bool is2D, const double* x, const double* y, const double* z) {
  const std::vector<noderec*> selected = seSelectedMeshNodes(is2D ? me2DMesh() : me3DMesh());
  if (selected.empty()) return 0;
  // A copy of the position is changed, not the node itself; moving the node is left to the drag,
  // which may refuse. With a node at (10, 20, 5) and y typed as 25, the drag receives (10, 25, 5).
  Point3d point{selected.front()->x, selected.front()->y, selected.front()->z};
  edSetOneCoordinate(x, y, z, point);
  const int refused = ewDragMeshNodes(0, &point, is2D);
  if (is2D) {
    mdSet2DMeshDispAttsChanged(true);
  } else {
    mdSet3DMeshDispAttsChanged(true);
    // The follower hears only of moves that were accepted, since after a refusal the results
    // computed from the nodes still hold.
    if (!refused) follow3DMeshNodeEdit();
  }
  return refused;
}

int applyToGridNodes(bool is2D, const double* x, const double* y, const double* z) {
  const std::vector<gridnoderec*> selected = is2D ? seGetSelected2DGridNodes() : seGetSelectedGridNodes();
  if (selected.empty()) return 0;
  // Unlike a mesh node, the grid node is not asked for coordinates of its own: its location is
  // looked up by id, in the 2D or the 3D grid.
  Point3d point = geGetNodeLocation(selected.front()->id(), is2D);
  edSetOneCoordinate(x, y, z, point);
  return ewDragGridNode(0, 0, 0.0, &point, is2D);
}

// The first selected contact (or segment top) with the typed axis replaced goes to its drag.
int applyToContacts(bool segments, const double* x, const double* y, const double* z) {
  // Segments and contacts have separate selection lists and separate drags but the same record
  // type, so the flag must choose the matching pair.
  const std::vector<contactrec*>& selected = segments ? seSelectedBhRegions() : seSelectedInterfaces();
  if (selected.empty()) return 0;
  Point3d point{selected.front()->x, selected.front()->y, selected.front()->z};
  edSetOneCoordinate(x, y, z, point);
  return segments ? ewDragBoreholeRegion(0, 0, 0, &point) : ewDragBoreholeInterface(0, &point);
}

// The first selected borehole's top with the typed axis replaced: the whole borehole moves there.
int applyToBoreholes(const double* x, const double* y, const double* z) {
  const std::vector<boreholerec*> selected = seSelectedBoreholeRecords();
  if (selected.empty()) return 0;
  Point3d point = selected.front()->top;
  edSetOneCoordinate(x, y, z, point);
  // Turns the drag's answer into the 0 or 1 used here, where 1 means refused.
  return ewDragBoreholes(0, 0, 0, &point) ? 1 : 0;
}

// Finds the mover for the tool and returns its answer, where nonzero means refused. An empty
// selection is not a refusal and gives 0.
int applyTypedCoordinate(int tool, const double* x, const double* y, const double* z) {
  switch (tool) {
    case kToolSelectBoreholes:
    case kToolCreateBorehole: return applyToBoreholes(x, y, z);
    case kToolSelectSegments: return applyToContacts(true, x, y, z);
    case kToolSelectContacts:
    case kToolCreateContact: return applyToContacts(false, x, y, z);
    case kToolSelect2DMeshNodes:
    case kToolCreate2DMeshNodes: return applyToMeshNodes(true, x, y, z);
    case kToolSelect3DMeshNodes:
    case kToolSelect3DMeshBoundaryNodes: return applyToMeshNodes(false, x, y, z);
    case kToolSelect2DGridNode: return applyToGridNodes(true, x, y, z);
    case kToolSelect3DGridNode: return applyToGridNodes(false, x, y, z);
    default: break;
  }
  // Registered appliers come after the cases above and before the shared vertex code. One
  // registered for a tool listed above is never called, while one for a vertex tool replaces the
  // handling below.
  if (const auto module = appliers().find(tool); module != appliers().end()) return module->second(x, y, z);
  const int kind = vertexKindOf(tool);
  const auto& selected = seSelectedVertices();
  // The emptiness test must come before front(), which is undefined on an empty vector.
  if (kind == 0 || selected.empty()) return 0;
  // The first selected vertex's place with the typed axis replaced.
  Point3d point{selected.front()->x, selected.front()->y, selected.front()->z};
  edSetOneCoordinate(x, y, z, point);
  return ewDragVertices(0, &point, kind);
}

}  // namespace

// Each tool id gets its own copy of the applier, and a later registration for the same id replaces
// the earlier one.
void ewSetTypedCoordinateApplier(std::vector<int> tools, TypedCoordinateApplier applier) {
  for (int tool : tools) appliers()[tool] = applier;
}

// Replaces the previous follower; passing an empty function switches the notification off.
void ewSet3DMeshNodeEditFollower(std::function<void()> follower) { meshNodeEditFollower() = std::move(follower); }

int ewApplyTypedCoordinate(int tool, const double* x, const double* y, const double* z) {
  // A refusal is passed on unchanged and leaves the project's modified flag alone.
  if (const int refused = applyTypedCoordinate(tool, x, y, z)) return refused;
  setProjectModifiedFlags(0x1, 1);
  return 0;
}

// Gives all selected points of the active scatter set the new value in one call, so the old value
// is not needed. Returns 1 when no set is active.
int ewiSetScatterPointsValue(float newValue, float /*oldValue*/, bool is2D) {
  scatterrec* set = scGetScatterList(is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D).active;
  if (!set) return 1;
  scSetPointValues(*set, seSelectedVertices(), newValue);
  set->rebuildLists = SCATTER_REBUILD_ALL;
  fnRefreshActiveFunction(false, is2D ? MK_SCAT2D : MK_SCAT3D);
  drRequestRedraw(0);
  return 0;
}

int ewiSet2DGridCellsValue(float newValue, float oldValue) {
  gridrec& grid = ge2DGrid();
  functionrec* dataset = grid.scalarData.GetActive(true);
  if (!dataset) return 1;
  // The ids are gathered first so that the range is brought up to date once for the whole
  // selection. If the bar showed no common value because the cells held 2 and 9, typing 5 writes
  // both cells and then has the step scanned again, as either may have bounded the range.
  std::vector<int> ids;
  for (const gridcellrec* cell : seGetSelected2DGridCells()) ids.push_back(static_cast<int>(cell->id()));
  ewiStoreTypedValues(*dataset, ids, newValue, oldValue);
  grid.displayDirty = ~0u;
  fnRefreshActiveFunction(false, MK_GRID2D);
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  return 0;
}

int ewiSet3DGridCellsValue(float newValue, float oldValue) {
  functionrec* dataset = ge3DGrid().scalarData.GetActive(true);
  if (!dataset) return 0;
  std::vector<int> ids;
  for (const gridcellrec* cell : seGetSelectedGridCells()) ids.push_back(static_cast<int>(cell->id()));
  ewiStoreTypedValues(*dataset, ids, newValue, oldValue);
  // The contours and display arrays still hold the old values, so they are dropped after the
  // dataset has been written.
  drop3DGridValueDisplays();
  return 0;
}

int ewiSet3DGridNodesValue(float newValue, float oldValue) {
  functionrec* dataset = ge3DGrid().scalarData.GetActive(true);
  if (!dataset) return 0;
  for (gridnoderec* node : seGetSelectedGridNodes()) {
    // Read before the node is overwritten, or the replaced value would be the new one and the
    // range could keep an old limit. With a null old value of -9999 and a node at 3.5 the result
    // is 3.5; with an old value of 7 it is 7.
    const float replaced = ewiReplacedValue(oldValue, node->scalar());
    node->setScalar(newValue);
    ewiStoreTypedValue(*dataset, node->id(), newValue, replaced);
  }
  drop3DGridValueDisplays();
  return 0;
}

int ewiSet3DMeshNodesValue(float newValue, float oldValue) {
  meshrec& mesh = me3DMesh();
  functionrec* dataset = mesh.nodes.scalarDataSets.GetActive(true);
  if (!dataset) return 0;
  for (noderec* node : seSelectedMeshNodes(mesh)) {
    const float replaced = ewiReplacedValue(oldValue, node->value);
    // The value is held both in the node and in the dataset, so both are written to keep them in
    // agreement.
    node->value = newValue;
    ewiStoreTypedValue(*dataset, node->id, newValue, replaced);
  }
  // The contour lists are freed even when contours are switched off, so that old ones cannot
  // appear when they are switched on again; only the redraw depends on the switch.
  cnFreeContourListsOf(ContourListOwner::Mesh3D);
  if (mdGet3DMeshDispOpts().contours.IsOn()) drRequestRedraw(0);
  return 0;
}

// Passes the typed value to the setter for the tool's kind of object. The old value is what the
// bar showed before, and the null value there means that the selection had no common value.
int ewApplyTypedValue(int tool, float newValue, float oldValue) {
  // Kinds without a value setter (TIN vertices, grid nodes of the 2D grid, ...) refuse.
  int result = 1;
  switch (tool) {
    case kToolSelect2DGridCells: result = ewiSet2DGridCellsValue(newValue, oldValue); break;
    case kToolSelect3DMeshBoundaryNodes:
    case kToolSelect3DMeshNodes:
      result = ewiSet3DMeshNodesValue(newValue, oldValue);
      mdSet3DMeshDispAttsChanged(true);
      // Results computed from the mesh nodes are told of a change only when the setter has not
      // refused.
      if (result == 0) follow3DMeshNodeEdit();
      break;
    // The I, J and K tools share the cell setter, which works on the selected cells however they
    // were chosen.
    case kToolSelect3DGridCells:
    case kToolSelect3DGridI:
    case kToolSelect3DGridJ:
    case kToolSelect3DGridK: result = ewiSet3DGridCellsValue(newValue, oldValue); break;
    case kToolSelect3DGridNode: result = ewiSet3DGridNodesValue(newValue, oldValue); break;
    default:
      // Scatter tools are recognised by their vertex kind, so the create tools are covered as
      // well. TIN vertices match neither case and keep the refusal set at the start.
      switch (vertexKindOf(tool)) {
        case kToolSelectScatterPoints2D: result = ewiSetScatterPointsValue(newValue, oldValue, true); break;
        case kToolSelectScatterPoints3D: result = ewiSetScatterPointsValue(newValue, oldValue, false); break;
        default: break;
      }
  }
  if (result == 0) setProjectModifiedFlags(0x1, 1);
  return result;
}
