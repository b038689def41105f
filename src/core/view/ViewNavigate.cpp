/*
 * Turns pixel moves, clicks and rectangles into changes of the current view's look-at point,
 * angles or size. Pixels are scaled by the view size over the window size, so the order of panning
 * and resizing within a command decides which scale a move is measured in. A command that changes
 * the size ends up in recompute, as maPan and maRotateByDrag leave the projection untouched. The
 * compound zooms build on maPan and take care of which view ends up as the previous one.
 */
#include "core/view/ViewNavigate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/view/ViewFit.h"
#include "core/view/ViewOpenGL.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/DrawState.h"

namespace {

struct WindowPixels {
  int w = 0, h = 0;
};

// The current window's size; 1 x 1 for no window, so that pixel ratios stay finite.
WindowPixels windowPixels() {
  WindowPixels p;
  drGetWindowSize(&p.w, &p.h);
  if (p.w <= 0 || p.h <= 0) p = {1, 1};
  return p;
}

// Takes off one turn at most: 370 becomes 10, while 360 stays 360.
double wrapAngle(double degrees) {
  if (degrees > 360.0) return degrees - 360.0;
  if (degrees < -360.0) return degrees + 360.0;
  return degrees;
}

void recompute() {
  const viewrec& v = maGetView();
  // maSetViewBounds does not set the projection when called with fit 0 and no keepAspect, so the
  // new size is passed on here.
  maSetOrthoProjection(v.width[kCurrentView], v.height[kCurrentView], v.depth[kCurrentView]);
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
}

void rememberIfOblique() {
  if (maGetView().mode == kViewOblique) maRememberObliqueView();
}

// Keeps the shape height / width = r after a zoom changed both sizes.
void keepShape(viewrec& v, double r) {
  // Only enlarges: with r = 0.5, 100 x 20 becomes 100 x 50 and 100 x 80 becomes 160 x 80.
  double& width = v.width[kCurrentView];
  double& height = v.height[kCurrentView];
  if (r > height / width)
    height = width * r;
  else
    width = height / r;
}

Point3d sub(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

}  // namespace

void maPan(int dx, int dy, int savePrevious) {
  viewrec& v = maGetView();
  if (savePrevious) maSavePreviousView();
  const WindowPixels win = windowPixels();
  // A 10 pixel move in an 800 pixel window showing 400 units is 5 units. The vertical move is
  // negated because screen y runs downward.
  const double u = dx * v.width[kCurrentView] / win.w;
  const double w = -dy * v.height[kCurrentView] / win.h;
  Point3d eye = maEyePoint(v.bearing[kCurrentView], v.dip[kCurrentView], v.at[kCurrentView]);
  const Point3d d = sub(eye, v.at[kCurrentView]);
  // The cross product of up and the direction to the eye points right on the screen: in plan view,
  // up (0, 1, 0) and d along +z give +x.
  Point3d side{v.up.y * d.z - v.up.z * d.y, v.up.z * d.x - v.up.x * d.z, v.up.x * d.y - v.up.y * d.x};
  const double length = std::sqrt(side.x * side.x + side.y * side.y + side.z * side.z);
  // A degenerate direction gives no side vector: the pan then moves only along up.
  side = length < 1e-6 ? Point3d{} : Point3d{side.x / length, side.y / length, side.z / length};
  const Point3d delta{u * side.x + w * v.up.x, u * side.y + w * v.up.y, u * side.z + w * v.up.z};
  // The look-at point moves against the drag, which makes the picture follow the mouse.
  v.at[kCurrentView] = sub(v.at[kCurrentView], delta);
  eye = sub(eye, delta);
  // Eye and look-at point move together, so the angles stay; working them out again from the eye
  // drifted a plan view's dip off 90 degrees, and a few pans later it was no plan view any more.
  maLookAt(eye, v.at[kCurrentView], v.up);
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
  rememberIfOblique();
}

void maRotateByDrag(int dx, int dy, int savePrevious) {
  viewrec& v = maGetView();
  if (savePrevious) maSavePreviousView();
  const WindowPixels win = windowPixels();
  const double width = v.width[kCurrentView], height = v.height[kCurrentView];
  double turn = dx * 180.0 / win.w;
  // The turn is reduced in a view narrower than it is high: half the window's width gives 90
  // degrees, but only 45 when the view is 100 x 200. The tilt below is reduced likewise in a low,
  // wide view.
  if (width < height) turn = turn * width / height;
  v.bearing[kCurrentView] = wrapAngle(v.bearing[kCurrentView] - turn);
  double tilt = dy * 90.0 / win.h;
  if (height < width) tilt = tilt * height / width;
  v.dip[kCurrentView] = wrapAngle(v.dip[kCurrentView] + tilt);
  v.mode = kViewOblique;  // a dragged view is always oblique
  v.up = maComputeUpVector(v.bearing[kCurrentView], v.dip[kCurrentView]);
  maLookAt(maEyePoint(v.bearing[kCurrentView], v.dip[kCurrentView], v.at[kCurrentView]), v.at[kCurrentView], v.up);
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
  maRememberObliqueView();
}

void maZoomByDrag(int dy, int savePrevious) {
  viewrec& v = maGetView();
  if (savePrevious) maSavePreviousView();
  // The floor keeps the factor at 0.1 or more, so the size cannot reach zero or turn negative. In
  // a 600 pixel window, dy = 150 gives a factor of 1.5 and dy = -300 gives 0.1 instead of 0.
  const double c = std::max(2.0 * dy / windowPixels().h, -0.9);
  v.width[kCurrentView] *= 1.0 + c;
  v.height[kCurrentView] *= 1.0 + c;
  recompute();
}

namespace {

void zoomAt(int x, int y, double factor) {
  viewrec& v = maGetView();
  maSavePreviousView();
  const WindowPixels win = windowPixels();
  // Panning comes before scaling because the distance to the centre is in pixels of the old scale.
  // It saves the same, still unchanged view once more.
  maPan(win.w / 2 - x, win.h / 2 - y, 1);
  v.width[kCurrentView] *= factor;
  v.height[kCurrentView] *= factor;
  // maPan may have remembered the oblique view with the old size, so it is remembered again with
  // the new one.
  rememberIfOblique();
  recompute();
}

}  // namespace

void maZoomInAt(int x, int y) { zoomAt(x, y, 0.5); }
void maZoomOutAt(int x, int y) { zoomAt(x, y, 2.0); }

void maZoomToRectangle(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) return;  // no area: it would collapse the view
  viewrec& v = maGetView();
  maSavePreviousView();
  const WindowPixels win = windowPixels();
  maPan(win.w / 2 - (x1 + x2) / 2, win.h / 2 - (y1 + y2) / 2, 1);
  // A rectangle 200 pixels wide in an 800 pixel window leaves a quarter of the width.
  v.width[kCurrentView] = v.width[kCurrentView] * std::abs(x2 - x1) / win.w;
  v.height[kCurrentView] = v.height[kCurrentView] * std::abs(y2 - y1) / win.h;
  // The previous slot still has the sizes from before the zoom. A 400 x 300 view cut to 100 x 25
  // is raised to 100 x 75, so the whole rectangle stays visible.
  keepShape(v, v.height[kPreviousView] / v.width[kPreviousView]);
  rememberIfOblique();
  recompute();
}

void maZoomOutToRectangle(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) return;  // no area: the size would be divided by zero
  viewrec& v = maGetView();
  // Kept aside because the maPan call below saves the already enlarged view as the previous one;
  // the end of the routine puts these values back.
  const double bearing = v.bearing[kCurrentView], dip = v.dip[kCurrentView];
  const double width = v.width[kCurrentView], height = v.height[kCurrentView], depth = v.depth[kCurrentView];
  const Point3d at = v.at[kCurrentView];
  const WindowPixels win = windowPixels();
  // The cast prevents an integer division, which would give 0 for 200 of 800 pixels. Here the
  // ratio is 0.25 and a width of 400 becomes 1600.
  v.width[kCurrentView] = width / (std::abs(x2 - x1) / static_cast<double>(win.w));
  v.height[kCurrentView] = height / (std::abs(y2 - y1) / static_cast<double>(win.h));
  keepShape(v, height / width);
  recompute();
  // Here the pan follows the resizing: the shrunken picture is moved from the window's centre to
  // the rectangle's, so its pixels count in the new scale.
  maPan((x1 + x2) / 2 - win.w / 2, (y1 + y2) / 2 - win.h / 2, 1);
  rememberIfOblique();
  v.bearing[kPreviousView] = bearing;
  v.dip[kPreviousView] = dip;
  v.width[kPreviousView] = width;
  v.height[kPreviousView] = height;
  v.depth[kPreviousView] = depth;
  v.at[kPreviousView] = at;
}
