/*
 * Turns window positions and typed values into model data and paints the result. A cursor point
 * goes from window to world coordinates; as the window has only two dimensions, the caller's
 * height or the grabbed point supplies the third. The two cursor functions leave their output
 * untouched when they return false. Mouse tracking takes over the window of a drag under way
 * before it makes a new one.
 */
#include "edit/tools/EditSupport.h"

#include <memory>

#include "base/geom/Point3d.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSetList.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/tools/TypedValueStore.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshEditDrawing.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Absolute slack on the plane expression, so it is a distance only when (a, b, d) has unit length.
constexpr double kPlaneTolerance = 1e-6;

}  // namespace

void edSetOneCoordinate(const double* x, const double* y, const double* z, Point3d& point) {
  if (x)
    point.x = *x;
  else if (y)
    point.y = *y;
  else if (z)
    point.z = *z;
}

bool edPointInsidePlanes(const Point3d& point, const double* a, const double* b, const double* c, const double* d,
                         int count) {
  // The constant term is c and the factor of z is d. With a = b = 0, d = 1, c = -5 the plane
  // bounds z at 5: z = 5.1 gives 0.1 and fails.
  for (int i = 0; i < count; ++i)
    if (a[i] * point.x + b[i] * point.y + d[i] * point.z + c[i] > kPlaneTolerance) return false;
  return true;
}

void edSetSelectedGridNodeZ(float value) {
  gridrec& grid = ge2DGrid();
  functionrec* dataset = grid.scalarData.GetActive(true);
  for (gridnoderec* node : seGetSelected2DGridNodes()) {
    // Read before the node is overwritten, because the dataset's store takes the old value along
    // with the new one.
    const float replaced = node->scalar();
    node->setScalar(value);
    node->setZ(value);  // the 2D grid's elevations are its nodes' values
    if (dataset) ewiStoreTypedValue(*dataset, node->id(), value, replaced);
  }
  grid.displayDirty = ~0u;
  drRequestRedraw(0);
}

std::unique_ptr<drTrackWindow> edTakeTrackWindow() {
  std::unique_ptr<drTrackWindow> window = inTakeDragWindow();
  if (!window) window = drMakeTrackWindow(drGetDrawingRecord(0, -1));
  return window;
}

bool edFollowMouse(const std::function<void(int x, int y)>& moved) {
  std::unique_ptr<drTrackWindow> window = edTakeTrackWindow();
  if (!window) return false;
  window->capture();
  drTrackInput input;
  // The drag began with the left or the right button down; it ends with its release.
  while (window->next(input) && input.kind != kTrackLeftUp && input.kind != kTrackRightUp &&
         input.kind != kTrackFocusLost)
    if (input.kind == kTrackMove) moved(input.x, input.y);
  window->release();
  return true;
}

bool edPlanPointUnderCursor(int x, int y, double z, Point3d& location) {
  Point3d world;
  if (maGetViewMode() != kViewPlan || maScreenToWorld({x, y}, &world) != 0) return false;
  maSnapToGrid(world.x, world.y);
  location = {world.x, world.y, z};
  return true;
}

bool edPlaceUnderCursor(int x, int y, const Point3d& grab, bool freeDrag, Point3d& place) {
  IntPoint2d screen{x, y};
  unsigned char snapOn = 0;
  double spacing = 0;
  maGetSnapSettings(&snapOn, &spacing);
  // An alpha of 90 is the view straight down.
  if (snapOn && (freeDrag || maGetObliqueAlpha() == 90.0)) {
    Point3d snapped;
    // Only `screen` is read after this call; the world point it also fills is not needed.
    maSnapScreenPoint(screen, &snapped);
  }
  const double viewX = maScreenToViewX(screen.x), viewY = maScreenToViewY(screen.y);
  if (freeDrag || maGetViewMode() == kViewPlan) {
    // The grab's view depth is kept, so the point moves parallel to the screen.
    Point3d point{viewX, viewY, maWorldToViewCopy(grab, true).z};
    maViewToWorld(point);
    place = point;
    return true;
  }
  double z = 0;
  int failure = 0;
  // Here the cursor's horizontal position has no effect: x and y stay the grab's and only the
  // height is solved for.
  maViewYToWorldZ(grab.x, grab.y, viewY, &z, &failure);
  if (failure) return false;
  place = {grab.x, grab.y, z};
  return true;
}

void edRedrawNodeElements(const noderec& node, bool draw) {
  if (!draw) {
    meiEraseElementsAroundNode(node);
    return;
  }
  // Painted from the bottom up: elements, then contours, then node markers.
  for (const elementlinkrec* link = node.elementUses; link; link = link->next) meiDrawNewElement(*link->element);
  if (!mdGet2DMeshDispOpts().contours.IsOn()) return;
  meiDrawContoursAroundNode(node);
  if (!mdGet2DMeshDispOpts().node.IsOn()) return;
  dpSetDispAtt(mdGet2DMeshNodeAtt());
  meiDrawNodesAroundNode(node);
}
