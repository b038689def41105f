#include "edit/tools/GridContourLabels.h"

#include <optional>

#include "base/geom/Planes.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/GridNodes.h"
#include "display/ContourLabelEditing.h"
#include "display/contour/ContourOptionSlots.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kGrid2DContourSlot = 2;
constexpr int kToolGrid2DContourLabels = 0x8506;
constexpr int kViewFront = 0, kViewSide = 1, kGridContourLabelsViewPlan = 2;

struct PointOnGrid {
  Point3d point;
  double value;
};

// The coordinate the view does not give, from the plane through the three points: z in plan view,
// y in front view, x in side view; the first point's where the plane runs along the view.
void completeFromPlane(const Point3d corners[3], int viewMode, Point3d& p) {
  double a, b, c, d;
  gmPlaneCoefficients(corners[0], corners[1], corners[2], a, b, c, d);
  if (viewMode == kViewFront)
    p.y = b == 0.0 ? corners[0].y : -(a * p.x + c * p.z + d) / b;
  else if (viewMode == kViewSide)
    p.x = a == 0.0 ? corners[0].x : -(b * p.y + c * p.z + d) / a;
  else
    p.z = c == 0.0 ? corners[0].z : -(a * p.x + b * p.y + d) / c;
}

// The two coordinates a view shows, as the first two of a point: x and y in plan view, x and z in
// front view, y and z in side view; the third is the value.
Point3d shownWithValue(const Point3d& p, int viewMode, double value) {
  if (viewMode == kViewFront) return {p.x, p.z, value};
  if (viewMode == kViewSide) return {p.y, p.z, value};
  return {p.x, p.y, value};
}

// The clicked point on the cell under it, with the value there from the plane through the values of
// three of its corners over the two coordinates the view shows (a grid standing in the x-z plane has
// one y for all its corners, and a plane over x and y would give no value).
std::optional<PointOnGrid> pointOnGrid(const IntPoint2d& screen) {
  gridrec& grid = ge2DGrid();
  gridcellrec* cell = nullptr;
  if (!grid.exists() || !seFind2DGridCellAtPoint(screen.x, screen.y, &cell)) return std::nullopt;
  int ids[4];
  geGet2DCellNodeIds(static_cast<int>(cell->id()), ids);
  Point3d geometry[3], values[3];
  for (int k = 0; k < 3; ++k) {
    const gridnoderec* node = grid.nodes[ids[k] - 1];
    const GridIndices index = geGetNodeIndices(grid, *node);
    Point3d local;
    geGet2DNodeLocalXYZ(index.i, index.j, &local);
    geometry[k] = geGridToWorld(grid, local.x, local.y, local.z);
    values[k] = shownWithValue(geometry[k], maGetViewMode(), node->scalar());
  }
  PointOnGrid at{};
  maScreenToWorld(screen, &at.point);
  completeFromPlane(geometry, maGetViewMode(), at.point);
  Point3d valued = shownWithValue(at.point, maGetViewMode(), 0.0);
  completeFromPlane(values, kGridContourLabelsViewPlan, valued);
  at.value = valued.z;
  return at;
}

void contourLabelTool(int, MouseToolEvent event, int x, int y) {
  // A 2D grid may stand in any axis plane: each of the three axis views shows one of them.
  const int view = maGetViewMode();
  if (event.button != 1 || (view != kGridContourLabelsViewPlan && view != kViewSide && view != kViewFront)) return;
  if (event.shift || event.control)
    cnDeleteGridContourLabel({x, y});
  else
    cnPlaceGridContourLabel({x, y});
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}

}  // namespace

void cnPlaceGridContourLabel(const IntPoint2d& screen) {
  const std::optional<PointOnGrid> at = pointOnGrid(screen);
  if (!at) return ouBeep();
  cnMakeContourOptionsCurrent(kGrid2DContourSlot);
  cniPlaceLabel(at->point, at->value, cniContourValuesOfSlot(kGrid2DContourSlot), ge2DGrid().contourLabels,
                "cnPlaceGridContourLabel");
}

void cnDeleteGridContourLabel(const IntPoint2d& screen) {
  gridrec& grid = ge2DGrid();
  if (!grid.exists() || !cniDeleteLabelAt(screen, grid.contourLabels)) ouBeep();
}

void edInstallGridContourLabelTool() { edAddModuleToolHandler({kToolGrid2DContourLabels}, contourLabelTool); }
