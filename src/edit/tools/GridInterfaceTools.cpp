/*
 * Turns a click on a grid cell into a new interface, and a selected slice into merged cells.
 * interfaceTool routes the five add tools to the geInsert functions, which pick the cell, work out
 * a place along the split axis and leave the change of the grid to geiInsertGridInterface. The
 * merge commands take their direction from the current select tool instead. Inserts and merges
 * mark the project modified only when the grid operation reports success.
 */
#include "edit/tools/GridInterfaceTools.h"

#include <cstdlib>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridRowPicking.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/GridNodeDragging.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridInterfaceMoves.h"
#include "geom/grid/GridLayoutData.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "platform/MessageBoxes.h"

namespace {

enum : int {
  kToolAdd2DI = 34052,
  kToolAdd2DJ = 34053,
  kToolAdd3DI = 34822,
  kToolAdd3DJ = 34823,
  kToolAdd3DK = 34824,
};
constexpr int kObliqueViews = 3;  // view modes from here on look at no grid plane straight
constexpr unsigned kGridModified = 0x1;

// Axis codes are 1 for x, 2 for y and otherwise z, and may carry a sign. The sign plays no part in
// reading a coordinate: -2 gives y just as 2 does.
double along(const Point3d& local, int code) {
  const int a = std::abs(code);
  return a == 1 ? local.x : a == 2 ? local.y : local.z;
}

int codeOf(const gridrec& g, int direction) {
  return direction == kSplitI ? g.iAxis : direction == kSplitJ ? g.jAxis : g.kAxis;
}

// Where the line of sight through the pixel meets the grid plane at the offset along the grid's own
// axis (0 x, 1 y, 2 z), in grid coordinates; false when the line runs along the plane.
bool lineOfSightOnGridPlane(const gridrec& g, int axis, double offset, int x, int y, Point3d* local) {
  const Point3d base = geGridToWorld(g, 0, 0, 0);
  const Point3d tip = geGridToWorld(g, axis == 0, axis == 1, axis == 2);
  // Subtracting two converted points cancels the grid's origin and leaves the direction of the
  // turned axis.
  const Point3d normal = {tip.x - base.x, tip.y - base.y, tip.z - base.z};
  const Point3d on = geGridToWorld(g, axis == 0 ? offset : 0, axis == 1 ? offset : 0, axis == 2 ? offset : 0);
  Point3d world;
  // The fourth plane term is minus the normal times a point on the plane: normal (0, 0, 1) through
  // z = 5 gives -5.
  if (!maIntersectViewLineWithPlane(x, y, normal.x, normal.y, normal.z,
                                    -(normal.x * on.x + normal.y * on.y + normal.z * on.z), world))
    return false;
  *local = geWorldToGrid(g, world.x, world.y, world.z);
  return true;
}

void insert3D(int x, int y, bool ctrl, int direction) {
  gridrec& g = ge3DGrid();
  gridcellrec* cell = nullptr;
  // The axis of the face that was hit, counted from 0, while the grid's axis codes count from 1;
  // hence the + 1 in the comparison below. Code -2 and faceAxis 1 both mean y, so that click is
  // refused with a beep.
  int faceAxis = 0;
  double faceOffset = 0.0;
  Point3d hit;
  if (!g.exists() || !seFind3DGridCellByRay(x, y, &cell, &faceAxis, &faceOffset, &hit)) return ouBeep();
  // A face parallel to the interface gives no place along the split axis.
  if (std::abs(codeOf(g, direction)) == faceAxis + 1) return ouBeep();
  Point3d local;
  // With Ctrl the place comes from the cell alone, so no line of sight is needed and local stays
  // unread.
  if (!ctrl && !lineOfSightOnGridPlane(g, faceAxis, faceOffset, x, y, &local)) return ouBeep();
  const double p = ctrl ? geiSliceMiddle(false, direction, *cell) : along(local, codeOf(g, direction));
  if (geiInsertGridInterface(false, direction, *cell, p)) setProjectModifiedFlags(kGridModified, 1);
}

void insert2D(int x, int y, bool ctrl, int direction) {
  gridrec& g = ge2DGrid();
  gridcellrec* cell = nullptr;
  if (!g.exists() || !seFind2DGridCellAtPoint(x, y, &cell)) return ouBeep();
  double p = 0.0;
  if (ctrl) {
    p = geiSliceMiddle(true, direction, *cell);
  } else {
    // The grid's plane is the one across its third axis, at its elevation (offset 0).
    const int normalAxis = 6 - std::abs(g.iAxis) - std::abs(g.jAxis) - 1;
    Point3d local;
    // normalAxis is the axis that i and j leave over, counted from 0: codes 1 and -2 give 6 - 1 -
    // 2 - 1 = 2, which is z. An oblique view or a line of sight along the plane ends the click
    // without a beep; the Ctrl branch has no such limit on the view.
    if (maGetViewMode() >= kObliqueViews || !lineOfSightOnGridPlane(g, normalAxis, 0.0, x, y, &local)) return;
    p = along(local, codeOf(g, direction));
  }
  if (geiInsertGridInterface(true, direction, *cell, p)) setProjectModifiedFlags(kGridModified, 1);
}

int mergeDirection(int tool, int iTool, int jTool, int kTool) {
  return tool == iTool ? kSplitI : tool == jTool ? kSplitJ : tool == kTool ? kSplitK : -1;
}

// Scalar and vector datasets count together: a single one of either kind passes without a
// question, one of each makes 2 and asks. Nothing is deleted here.
bool okToDeleteDatasets(const gridrec& g) {
  if (g.scalarData.count() + g.vectorData.count() <= 1) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "Merging cells (if successful) will delete all data sets.", &ok);
  return ok;
}

void interfaceTool(int tool, MouseToolEvent event, int x, int y) {
  if (event.button != 1 || event.doubleClick) return;
  // The 2D grid's tools do nothing while there is no 2D grid.
  if ((tool == kToolAdd2DI || tool == kToolAdd2DJ) && !ge2DGrid().exists()) return;
  const bool ctrl = event.control != 0;
  switch (tool) {
    case kToolAdd2DI:
      geInsert2DGridRowInterface(x, y, ctrl);
      break;
    case kToolAdd2DJ:
      geInsert2DGridColumnInterface(x, y, ctrl);
      break;
    case kToolAdd3DI:
      geInsert3DGridRowInterface(x, y, ctrl);
      break;
    case kToolAdd3DJ:
      geInsert3DGridColumnInterface(x, y, ctrl);
      break;
    case kToolAdd3DK:
      geInsert3DGridLayerInterface(x, y);
      break;
    default:
      break;
  }
}

}  // namespace

void geInsert3DGridRowInterface(int x, int y, bool ctrl) { insert3D(x, y, ctrl, kSplitI); }
void geInsert3DGridColumnInterface(int x, int y, bool ctrl) { insert3D(x, y, ctrl, kSplitJ); }

void geInsert3DGridLayerInterface(int x, int y) {
  gridcellrec* cell = nullptr;
  if (!ge3DGrid().exists() || !seFind3DGridCellUnderCursor(x, y, &cell)) return ouBeep();
  if (geiInsertGridInterface(false, kSplitK, *cell, geiSliceMiddle(false, kSplitK, *cell)))
    setProjectModifiedFlags(kGridModified, 1);
}

void geInsert2DGridRowInterface(int x, int y, bool ctrl) { insert2D(x, y, ctrl, kSplitI); }
void geInsert2DGridColumnInterface(int x, int y, bool ctrl) { insert2D(x, y, ctrl, kSplitJ); }

void geMerge3DGridCells() {
  gridrec& g = ge3DGrid();
  const int direction = mergeDirection(tnGetCurrentTool(), kToolSelect3DGridI, kToolSelect3DGridJ, kToolSelect3DGridK);
  // The question comes last, so the user is not asked about datasets when there is no grid or the
  // current tool gives no direction.
  if (!g.exists() || direction < 0 || !okToDeleteDatasets(g)) return;
  const bool merged = g.gridType == kCellCentred ? geiMergeCellCenteredGridInterfaces(direction)
                                                 : geiMergeMeshCenteredGridInterfaces(direction);
  if (!merged) return;
  // The solutions follow the old layout; a refused merge keeps them.
  geiDeleteGridSolutions();
  setProjectModifiedFlags(kGridModified, 1);
}

void geMerge2DGridCells() {
  gridrec& g = ge2DGrid();
  // The -1 fills the place of a k tool, since the 2D merge works only along i and j.
  const int direction = mergeDirection(tnGetCurrentTool(), kToolSelect2DGridI, kToolSelect2DGridJ, -1);
  if (!g.exists() || direction < 0 || !okToDeleteDatasets(g)) return;
  const bool merged = g.gridType == kCellCentred ? geiMergeCellCentered2DGridInterfaces(direction)
                                                 : geiMergeMeshCentered2DGridInterfaces(direction);
  if (merged) setProjectModifiedFlags(kGridModified, 1);
}

void edInstallGridInterfaceTools() {
  edAddModuleToolHandler({kToolAdd2DI, kToolAdd2DJ, kToolAdd3DI, kToolAdd3DJ, kToolAdd3DK}, interfaceTool);
  // ewDragGridNode calls this once for each selected node with its last accepted place, whether it
  // moved or not. Until this is installed, that step is skipped.
  ewSetGridNodeWriteBack([](bool is2D, int nodeId, const Point3d& world) {
    const gridrec& g = geGrid(is2D);
    // Node ids start at 1, so id 1 is nodes[0] and the highest valid id equals the size of the
    // list.
    if (nodeId < 1 || nodeId > static_cast<int>(g.nodes.size())) return;
    if (is2D)
      geDrag2DGridNode(g.nodes[nodeId - 1], world.x, world.y, world.z);
    else
      geDrag3DGridNode(g.nodes[nodeId - 1], world.x, world.y, world.z);
  });
}
