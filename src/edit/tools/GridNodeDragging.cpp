#include "edit/tools/GridNodeDragging.h"

#include <cstdlib>
#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/ElevationRange.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridNodeDragFeedback.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Attributes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

GridNodeWriteBack writeBack;

double component(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// Neighbour slots +x, -x, +y, -y, +z, -z in the grid's own axes: the trial may not reach a neighbour
// on the side where it lies.
int moveAllowed(const Point3d& world, const gridnoderec& node, bool is2D) {
  const gridrec& grid = geGrid(is2D);
  int ids[6];
  if (is2D)
    geGet2DNodeNeighbors(node.id(), ids);
  else
    geGet3DNodeNeighbors(node.id(), ids);
  const Point3d trial = geWorldToGrid(grid, world.x, world.y, world.z);
  for (int slot = 0; slot < 6; ++slot) {
    if (ids[slot] < 1) continue;
    const Point3d at = geGetNodeLocation(ids[slot], is2D);
    const double neighbour = component(geWorldToGrid(grid, at.x, at.y, at.z), slot / 2);
    const double t = component(trial, slot / 2);
    if (slot % 2 == 0 ? t >= neighbour : t <= neighbour) return 1;
  }
  return 0;
}

void feedback(const Point3d& p, bool is2D) {
  if (is2D)
    gdDrag2DGridNodeFeedback(p.x, p.y, p.z, 0, 0);
  else
    gdDrag3DGridNodeFeedback(p.x, p.y, p.z, 0, 0, 0);
}

// The new location of a mouse step, from the reference node's location: the plan point under the
// cursor in plan view; otherwise with Ctrl the point of the view plane through the node, else a 2D
// grid node goes up or down its vertical line and a 3D grid node moves in the slice plane under the
// cursor. False when there is none.
bool locationUnderCursor(int x, int y, int control, int direction, double coordinate, bool is2D, Point3d& location) {
  if (maGetViewMode() == kViewPlan) {
    Point3d world;
    if (maScreenToWorld({x, y}, &world) != 0) return false;
    maSnapToGrid(world.x, world.y);
    location.x = world.x, location.y = world.y;
    return true;
  }
  if (control || is2D) return edPlaceUnderCursor(x, y, location, control != 0, location);
  const gridrec& grid = ge3DGrid();
  // The slice plane in world terms: local axis 0 or 1 turned with the grid, else a horizontal plane.
  const Point3d origin = geGridToWorld(grid, direction == 0 ? coordinate : 0, direction == 1 ? coordinate : 0, 0);
  const Point3d along = geGridToWorld(grid, direction == 0 ? 1 : 0, direction == 1 ? 1 : 0, 0);
  const Point3d base = geGridToWorld(grid, 0, 0, 0);
  Point3d normal{along.x - base.x, along.y - base.y, 0};
  double d = -(normal.x * origin.x + normal.y * origin.y);
  if (direction != 0 && direction != 1) normal = {0, 0, 1}, d = -coordinate;
  return maScreenToPlane(x, y, normal.x, normal.y, normal.z, d, location);
}

}  // namespace

void ewSetGridNodeWriteBack(GridNodeWriteBack routine) { writeBack = std::move(routine); }

int ewiGridNodeMoveAllowed2D(double x, double y, double z, const gridnoderec& node) {
  return moveAllowed({x, y, z}, node, true);
}

int ewiGridNodeMoveAllowed3D(double x, double y, double z, const gridnoderec& node) {
  return moveAllowed({x, y, z}, node, false);
}

void ewGridNodeDragPlane(const gridnoderec& node, int& direction, double& coordinate) {
  const Point3d world = geGetNodeLocation(node.id(), false);
  const Point3d local = geWorldToGrid(ge3DGrid(), world.x, world.y, world.z);
  const int axis = orIsOrthoActive() ? std::abs(orGetDirectionAxis(orGetViewDirection())) : 0;
  if (axis == 3 || (axis == 0 && maGetViewMode() == kViewFromBelow)) {
    direction = 2, coordinate = world.z;
    return;
  }
  const bool alongY = axis == 2 || (axis == 0 && maGetViewMode() == maViewMode::kViewFront);
  direction = alongY ? 1 : 0;
  coordinate = alongY ? local.y : local.x;
}

int ewDragGridNode(int control, int direction, double coordinate, const Point3d* point, bool is2D) {
  const std::vector<gridnoderec*> selected = is2D ? seGetSelected2DGridNodes() : seGetSelectedGridNodes();
  if (selected.empty()) return 1;
  gridrec& grid = geGrid(is2D);
  // Outside plan view a cell-centred 2D grid's node has no elevation to follow; only Ctrl's free
  // drag in the view plane moves it there.
  if (!point && !control && is2D && grid.gridType == kCellCentred && maGetViewMode() != kViewPlan) {
    utMessage(MSG_ERROR, "You can only drag grid nodes for cell-centered grids in plan view.");
    return 1;
  }
  // The last accepted place of each node, written into the grid at the end.
  std::vector<Point3d> accepted;
  for (const gridnoderec* node : selected) accepted.push_back(geGetNodeLocation(node->id(), is2D));
  const Point3d start = accepted.front();
  // A mesh-centred 3D grid node's value is its z while its elevation dataset is shown; moved up or
  // down outside plan view, the bar's F follows it.
  const functionrec* shown = grid.scalarData.GetActive(false);
  const bool valueIsZ = !is2D && grid.gridType == kMeshCentred && maGetViewMode() != kViewPlan && shown &&
                        shown->GetName() == "elevation";
  auto step = [&](std::size_t n, const Point3d& target) {
    if (moveAllowed(target, *selected[n], is2D) != 0) return;
    ewSetXYZFBarXYZ(target.x, target.y, target.z);
    if (valueIsZ) ewSetXYZFBarF(target.z);
    accepted[n] = target;
  };

  if (point) {
    for (std::size_t n = 0; n < selected.size(); ++n)
      step(n, selected.size() == 1 ? *point : Point3d{accepted[n].x, accepted[n].y, point->z});
  } else {
    ewUpdateXYZFBar();
    const int previousMode = drSetDrawMode(1);
    feedback(accepted.front(), is2D);
    edFollowMouse([&](int x, int y) {
      Point3d target = accepted.front();
      if (!locationUnderCursor(x, y, control, direction, coordinate, is2D, target)) return;
      const Point3d before = accepted.front();
      for (std::size_t n = 0; n < selected.size(); ++n) step(n, target);
      feedback(before, is2D);
      feedback(accepted.front(), is2D);
    });
    feedback(accepted.front(), is2D);
    drSetDrawMode(previousMode);
  }

  bool moved = false;
  for (std::size_t n = 0; n < selected.size(); ++n) {
    const Point3d before = geGetNodeLocation(selected[n]->id(), is2D);
    moved = moved || before.x != accepted[n].x || before.y != accepted[n].y || before.z != accepted[n].z;
  }
  if (writeBack)
    for (std::size_t n = 0; n < selected.size(); ++n) writeBack(is2D, selected[n]->id(), accepted[n]);
  // The z of mesh-centred 2D grid nodes is their value; only x and y move the grid's lines.
  if (is2D && grid.gridType == kMeshCentred && accepted.front().z != start.z)
    edSetSelectedGridNodeZ(static_cast<float>(accepted.front().z));
  if (moved) {
    // The 3D grid's elevation dataset follows its moved lines at once: the bar's F and the
    // contours read it before the next redraw.
    if (!is2D) {
      grid.geometryChanged = 1;
      geRefreshGridElevations(false);
    }
    setProjectModifiedFlags(PM_DATA, 1);
  }
  grid.contourList.reset();
  grid.displayDirty = ~0u;
  fnUpdateElevationRange();
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  return 0;
}
