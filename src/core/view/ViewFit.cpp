/*
 * Writes angles, sizes and look-at points into the shared view record and carries them on to the
 * camera, the projection and the screen transform. The record holds current, previous and oblique
 * slots; a change normally copies the current slot to the previous one before overwriting it. New
 * angles go through applyAngles, which ends in maSetViewBounds with fit 0, while a fit to a box
 * enters maSetViewBounds directly. Look-at points are stored relative to the view's offset, with z
 * already magnified, so a moved offset has to be balanced in them.
 */
#include "core/view/ViewFit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/view/ViewOpenGL.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/DrawState.h"

namespace {

bool windowSize(int* w, int* h) {
  drGetWindowSize(w, h);
  return *w > 0 && *h > 0;
}

// Widens width or height so that their ratio is the window's height over width. A saved view read back
// and still as the last widening left it is widened afresh from its saved extents: the window passes
// through other shapes while it opens, and widening at each would show the view zoomed out.
void correctAspect(viewrec& v, double r) {
  double& width = v.width[kCurrentView];
  double& height = v.height[kCurrentView];
  // The exact comparison is intended: the flag survives only while both sizes are still what the
  // last widening stored, so a zoom or fit in between ends the special treatment.
  v.restored = v.restored && width == v.widenedWidth && height == v.widenedHeight;
  if (v.restored) {
    width = v.restoredWidth;
    height = v.restoredHeight;
  }
  // Only the side that is too small grows, so nothing fitted is cut off. With r = 0.5, a 100 x 20
  // view becomes 100 x 50 and a 100 x 100 view becomes 200 x 100.
  if (height / width <= r)
    height = width * r;
  else
    width = height / r;
  v.widenedWidth = width;
  v.widenedHeight = height;
}

// Sets the current look-at point and size from the box. Fit 1 also moves the offset to the box's
// centre and measures the box as the turned view sees it; fit 2 leaves the offset alone and takes
// the sizes straight from the box, which is in view coordinates already.
void fitBox(viewrec& v, int fit, const Point3d& low, const Point3d& high) {
  Point3d c{(low.x + high.x) / 2.0, (low.y + high.y) / 2.0, (low.z + high.z) / 2.0};
  if (fit == 2) {
    maViewToWorld(c);
    maTranslateToRotationCentre(c);
  }
  // The stored look-at z is a magnified one, unlike the box centre up to here.
  c.z *= maGetZMagnification();
  v.at[kCurrentView] = c;
  Point3d lo = low, hi = high;
  if (fit == 1) {
    v.offset = {c.x, c.y, 0.0};
    v.at[kCurrentView] = {0.0, 0.0, c.z};
    lo = {DBL_MAX, DBL_MAX, DBL_MAX};
    hi = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    // All eight corners are needed: a 10 x 10 footprint seen from the front at bearing 45 is about
    // 14.1 wide, while two opposite corners may fall on the same x.
    for (double x : {low.x, high.x})
      for (double y : {low.y, high.y})
        for (double z : {low.z, high.z}) {
          const Point3d p = maWorldToViewCopy({x, y, z}, true);
          lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
          hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
  }
  // A flat extent keeps the old size rather than collapsing the view.
  if (hi.x - lo.x > 1e-6) v.width[kCurrentView] = hi.x - lo.x;
  // Each axis is judged by itself, so a box 200 wide and 0 high sets the width and keeps the old
  // height.
  if (hi.y - lo.y > 1e-6) v.height[kCurrentView] = hi.y - lo.y;
  if (hi.z - lo.z > 1e-6) v.depth[kCurrentView] = hi.z - lo.z;
}

void lookAtCurrent(const viewrec& v) {
  const Point3d eye = maEyePoint(v.bearing[kCurrentView], v.dip[kCurrentView], v.at[kCurrentView]);
  maLookAt(eye, v.at[kCurrentView], v.up);
}

}  // namespace

// The offset is not part of a slot. maSetViewBounds therefore corrects the previous look-at point
// whenever it moves the offset.
void maSavePreviousView() {
  viewrec& v = maGetView();
  v.bearing[kPreviousView] = v.bearing[kCurrentView];
  v.dip[kPreviousView] = v.dip[kCurrentView];
  v.width[kPreviousView] = v.width[kCurrentView];
  v.height[kPreviousView] = v.height[kCurrentView];
  v.depth[kPreviousView] = v.depth[kCurrentView];
  v.at[kPreviousView] = v.at[kCurrentView];
}

void maRememberObliqueView() {
  viewrec& v = maGetView();
  v.bearing[kObliqueView] = v.bearing[kCurrentView];
  v.dip[kObliqueView] = v.dip[kCurrentView];
  v.width[kObliqueView] = v.width[kCurrentView];
  v.height[kObliqueView] = v.height[kCurrentView];
  v.at[kObliqueView] = v.at[kCurrentView];
}

double maWindowAspect() {
  int w, h;
  return windowSize(&w, &h) ? static_cast<double>(h) / w : 0.0;
}

int maSetViewBounds(int fit, int keepAspect, double minX, double minY, double minZ, double maxX, double maxY,
                    double maxZ, int savePrevious) {
  viewrec& v = maGetView();
  const Point3d oldOffset = v.offset;
  // The rotation must match the current angles before any conversion below; applyAngles changes
  // the angles and relies on this call to bring it up to date.
  maUpdateViewMatrix();
  // This has to come before the fit, which overwrites the current slot.
  if (savePrevious) maSavePreviousView();
  int w, h;
  const bool sized = windowSize(&w, &h);
  const double r = sized ? static_cast<double>(h) / w : 0.0;
  double& width = v.width[kCurrentView];
  double& height = v.height[kCurrentView];
  if (fit == 1 || fit == 2) {
    fitBox(v, fit, {minX, minY, minZ}, {maxX, maxY, maxZ});
    if (keepAspect && sized) correctAspect(v, r);
    // The eye at the box's diagonal keeps the whole box between the near and far planes.
    v.depth[kCurrentView] = std::sqrt(width * width + height * height + v.depth[kCurrentView] * v.depth[kCurrentView]);
    // The camera is aimed only now that the look-at point and the depth are final.
    lookAtCurrent(v);
  } else if (keepAspect && sized) {
    correctAspect(v, r);
  }
  // With fit 0 and no keepAspect the projection is left as it is, so a caller that changed the
  // size must set it first, as applyAngles does.
  if (fit != 0 || keepAspect) maSetOrthoProjection(width, height, v.depth[kCurrentView]);
  // Keeps the divisions for the screen scales below finite.
  if (std::fabs(width) < 1e-6) width = 1e-6;
  if (std::fabs(height) < 1e-6) height = 1e-6;
  if (sized) {
    // The look-at point is magnified already: convert it with the magnification off.
    const unsigned char magnify = v.zMagnificationOn;
    v.zMagnificationOn = 0;
    const Point3d at = v.at[kCurrentView];
    const Point3d p = maWorldToViewCopy({v.offset.x + at.x, v.offset.y + at.y, v.offset.z + at.z}, true);
    v.zMagnificationOn = magnify;
    // The look-at point lands in the window's centre and y is flipped. For an 800 x 600 window, a
    // 400 x 300 view and p at (0, 0), the scales are 2 and -2 and the translations 400 and 300.
    const double scaleX = w / width, scaleY = -h / height;
    maSetScreenTransform(scaleX, scaleY, -(p.x - width / 2.0) * scaleX, h - (p.y - height / 2.0) * scaleY);
  }
  // The previous look-at point keeps its world position when the offset moves.
  Point3d& previous = v.at[kPreviousView];
  // For example, when the offset's x goes from 0 to 50, a previous x of 120 becomes 70, and 50 +
  // 70 is still 120.
  previous = {previous.x + oldOffset.x - v.offset.x, previous.y + oldOffset.y - v.offset.y,
              previous.z + oldOffset.z - v.offset.z};
  const bool moved = oldOffset.x != v.offset.x || oldOffset.y != v.offset.y || oldOffset.z != v.offset.z;
  return moved ? 1 : 0;
}

namespace {

// Mode, up vector, camera and projection of the current angles and size, then the recompute.
void applyAngles(double bearing, double dip) {
  viewrec& v = maGetView();
  v.bearing[kCurrentView] = bearing;
  v.dip[kCurrentView] = dip;
  v.mode = maClassifyViewAngles(bearing, dip);
  v.up = maComputeUpVector(bearing, dip);
  // The camera takes the up vector from the record, so the vector must be renewed first.
  lookAtCurrent(v);
  maSetOrthoProjection(v.width[kCurrentView], v.height[kCurrentView], v.depth[kCurrentView]);
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

void maSetViewAngles(double bearing, double dip) {
  maSavePreviousView();
  applyAngles(bearing, dip);
}

void maSetViewAngle(double bearing, double dip, double x, double y, double z, double size, int sizeIsHeight) {
  viewrec& v = maGetView();
  maSavePreviousView();
  // World x = 520 with an offset of 500 is stored as 20.
  v.at[kCurrentView] = {x - v.offset.x, y - v.offset.y, z - v.offset.z};
  const double r = maWindowAspect();
  if (sizeIsHeight) {
    v.height[kCurrentView] = size;
    // In an 800 x 600 window r is 0.75, so a height of 300 gives a width of 400. Without a window
    // the other size stays as it was.
    if (r > 0.0) v.width[kCurrentView] = size / r;
  } else {
    v.width[kCurrentView] = size;
    if (r > 0.0) v.height[kCurrentView] = size * r;
  }
  applyAngles(bearing, dip);
}

void maSetStandardView(int type, int) {
  viewrec& v = maGetView();
  // Kept aside because takeGroup overwrites the current size and look-at point before
  // maSetViewAngles saves the current slot.
  const double width = v.width[kCurrentView], height = v.height[kCurrentView], depth = v.depth[kCurrentView];
  const Point3d at = v.at[kCurrentView];
  double bearing = v.bearing[kCurrentView], dip = v.dip[kCurrentView];
  // The angles go only into the locals: the current slot must keep the old ones until
  // maSetViewAngles has saved them as the previous view.
  auto takeGroup = [&v, &bearing, &dip](int slot) {
    bearing = v.bearing[slot];
    dip = v.dip[slot];
    v.width[kCurrentView] = v.width[slot];
    v.height[kCurrentView] = v.height[slot];
    v.depth[kCurrentView] = v.depth[slot];
    v.at[kCurrentView] = v.at[slot];
  };
  switch (type) {
    case 0: bearing = 0.0, dip = 0.0; break;
    case 1: bearing = 90.0, dip = 0.0; break;
    case 2: bearing = 0.0, dip = 90.0; break;
    case 5: bearing = 180.0, dip = -90.0; break;
    case 3: takeGroup(kObliqueView); break;
    case 4: takeGroup(kPreviousView); break;
    // An unknown type applies the current angles again.
    default: break;
  }
  maSetViewAngles(bearing, dip);
  // The view before the call becomes the previous one, so type 4 toggles.
  v.width[kPreviousView] = width;
  v.height[kPreviousView] = height;
  v.depth[kPreviousView] = depth;
  v.at[kPreviousView] = at;
}

void maResetView() {
  viewrec& v = maGetView();
  // Gives type 3 an oblique view to show before the user has turned one.
  v.bearing[kObliqueView] = 40.0;
  v.dip[kObliqueView] = 20.0;
  v.bearing[kCurrentView] = v.bearing[kPreviousView] = 0.0;
  v.dip[kCurrentView] = v.dip[kPreviousView] = 90.0;
  for (int slot : {kCurrentView, kPreviousView, kObliqueView}) {
    v.width[slot] = v.height[slot] = v.depth[slot] = 1000.0;
    v.at[slot] = {};
  }
  // Cleared before maSetViewBounds reads the old offset, so that call sees no move and leaves the
  // previous look-at point at zero.
  v.offset = {};
  v.up = maComputeUpVector(0.0, 90.0);
  v.mode = kViewPlan;
  lookAtCurrent(v);
  maSetOrthoProjection(1000.0, 1000.0, 1000.0);
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// Mode and up vector are not in the record; maSetViewParametersRecord gets them back from the
// angles.
void maGetViewParametersRecord(viewparamsrec* p) {
  const viewrec& v = maGetView();
  p->zMagnification = maGetZMagnification();
  p->bearing = v.bearing[kCurrentView];
  p->previousBearing = v.bearing[kPreviousView];
  p->obliqueBearing = v.bearing[kObliqueView];
  p->dip = v.dip[kCurrentView];
  p->previousDip = v.dip[kPreviousView];
  p->obliqueDip = v.dip[kObliqueView];
  p->width = v.width[kCurrentView];
  p->previousWidth = v.width[kPreviousView];
  p->obliqueWidth = v.width[kObliqueView];
  p->height = v.height[kCurrentView];
  p->previousHeight = v.height[kPreviousView];
  p->obliqueHeight = v.height[kObliqueView];
  p->depth = v.depth[kCurrentView];
  p->previousDepth = v.depth[kPreviousView];
  p->obliqueDepth = v.depth[kObliqueView];
  p->at = v.at[kCurrentView];
  p->previousAt = v.at[kPreviousView];
  p->obliqueAt = v.at[kObliqueView];
  p->offset = v.offset;
}

void maSetViewParametersRecord(const viewparamsrec& p) {
  viewrec& v = maGetView();
  maSetZMagnification(p.zMagnification);
  v.width[kCurrentView] = p.width;
  v.height[kCurrentView] = p.height;
  v.depth[kCurrentView] = p.depth;
  v.at[kCurrentView] = p.at;
  v.offset = p.offset;
  // The size, look-at point and offset must be in place by now, since this call builds the camera,
  // projection and screen transform from them.
  maSetViewAngles(p.bearing, p.dip);
  v.bearing[kObliqueView] = p.obliqueBearing;
  v.dip[kObliqueView] = p.obliqueDip;
  v.width[kObliqueView] = p.obliqueWidth;
  v.height[kObliqueView] = p.obliqueHeight;
  v.depth[kObliqueView] = p.obliqueDepth;
  v.at[kObliqueView] = p.obliqueAt;
  // The previous slot is filled last because maSetViewAngles has just overwritten it.
  v.bearing[kPreviousView] = p.previousBearing;
  v.dip[kPreviousView] = p.previousDip;
  v.width[kPreviousView] = p.previousWidth;
  v.height[kPreviousView] = p.previousHeight;
  v.depth[kPreviousView] = p.previousDepth;
  v.at[kPreviousView] = p.previousAt;
}
