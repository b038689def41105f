#pragma once
// Small routines the dragging tools and the coordinate bar share: writing one typed coordinate,
// testing a dragged point against the planes that bound it, and the elevation of the selected 2D
// grid nodes.
#include <functional>
#include <memory>

class drTrackWindow;
struct Point3d;
struct noderec;

// Writes *x into the point's x when x is given, else *y into y when y is given, else *z into z.
void edSetOneCoordinate(const double* x, const double* y, const double* z, Point3d& point);
// True when a[i]·x + b[i]·y + d[i]·z + c[i] <= 1e-6 for every plane i < count: the point lies on the
// inner side of each plane or on it. True for no planes.
bool edPointInsidePlanes(const Point3d& point, const double* a, const double* b, const double* c, const double* d,
                         int count);
// The selected 2D grid nodes take the value as their elevation, in their own value and in the 2D
// grid's active dataset (one is made active when none is); then a redraw is asked for.
void edSetSelectedGridNodeZ(float value);
// The window of the drag under way, or else the main graphics window's; null when it cannot be tracked.
std::unique_ptr<drTrackWindow> edTakeTrackWindow();
// Follows the mouse in the main graphics window until the left button is released (or the window
// loses the focus), handing each move's window point on; false when no window could follow it.
bool edFollowMouse(const std::function<void(int x, int y)>& moved);
// The elements around a 2D mesh node drawn at once on the window the way the display shows them
// (contours and node markers over them), or erased, so a dragged node's neighbourhood follows it.
void edRedrawNodeElements(const noderec& node, bool draw);
// The snapped plan point under the window point, at height z; false outside plan view.
bool edPlanPointUnderCursor(int x, int y, double z, Point3d& location);
// Where a grabbed point goes for the cursor at the window point: in plan view or with a free drag
// the point of the view plane at the grab's depth (snapped when snapping is on and the view looks
// straight down or the drag is free); in any other view the grab's vertical line at the height under
// the cursor. False when the view gives no such height.
bool edPlaceUnderCursor(int x, int y, const Point3d& grab, bool freeDrag, Point3d& place);
