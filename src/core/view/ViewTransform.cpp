/*
 * Carries points between world, view and screen and derives the camera and visible volume from the
 * same record. Going to the screen, z is magnified, the offset subtracted, the rotation applied,
 * and then the screen scale and translate; the way back undoes these steps in reverse order. The
 * offset holds a magnified z, which fixes where magnification belongs in each chain. The functions
 * rely on matrix, up vector and screen transform already matching the current angles, and apart
 * from maGetCamera they leave the record unchanged.
 */
#include "core/view/ViewTransform.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Lines3D.h"
#include "core/view/ViewRecord.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr double kViewTransformRadians = M_PI / 180.0;
constexpr double kDegrees = 180.0 / M_PI;

Point3d viewTransformSub(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d add(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d scale(const Point3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double length(const Point3d& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Vectors shorter than 1e-6 become the zero vector instead of being divided.
Point3d unit(const Point3d& a) {
  const double l = length(a);
  return l < 1e-6 ? Point3d{} : scale(a, 1.0 / l);
}

// Row r of the column-major matrix is m[r], m[4 + r], m[8 + r]. The results wait in locals because
// each row needs all three old coordinates. No translation is applied, so this serves normals as
// well as points.
void rotate(const double* m, double& x, double& y, double& z) {
  const double vx = m[0] * x + m[4] * y + m[8] * z;
  const double vy = m[1] * x + m[5] * y + m[9] * z;
  const double vz = m[2] * x + m[6] * y + m[10] * z;
  x = vx;
  y = vy;
  z = vz;
}

double roundAway(double v) { return std::round(v); }

// A view z back to a world z. A magnification of 0 flattens the view and leaves no z to recover: the
// view's own z stays, where a division would put NaN into the data.
void unmagnifyZ(const viewrec& v, double& z) {
  if (v.zMagnificationOn && v.zMagnification != 0.0) z /= v.zMagnification;
}

}  // namespace

// The offset's z is magnified, so the point's z must be magnified beforehand for the difference to
// make sense.
void maTranslateToRotationCentre(Point3d& point) {
  if (drGetProjectionMode() == kProjectScreen) return;
  point = viewTransformSub(point, maGetView().offset);
}

void maRoundToSpacing(double& x, double& y, double spacing) {
  // A zero step has no multiples to round to: the coordinates stay as they are.
  if (spacing == 0.0) return;
  // With spacing 0.5, 7.3 becomes 14.6 steps, rounds to 15 and gives 7.5.
  x = roundAway(x / spacing) * spacing;
  y = roundAway(y / spacing) * spacing;
}

void maSnapToGrid(double& x, double& y) {
  const viewrec& v = maGetView();
  if (v.snapOn)
    maRoundToSpacing(x, y, v.snapSpacing);
  else if (v.precisionRoundingOn)
    maRoundToSpacing(x, y, v.precisionSpacing);
}

void maWorldToView(double& x, double& y, double& z, bool relative) {
  const viewrec& v = maGetView();
  // Magnify first, because the offset subtracted below is in magnified z.
  z *= maGetZMagnification();
  if (relative) {
    x -= v.offset.x;
    y -= v.offset.y;
    z -= v.offset.z;
  }
  // The plan rotation is the identity, so the point is already in view axes.
  if (v.mode == kViewPlan) return;
  rotate(v.matrix, x, y, z);
}

void maWorldToViewPoint(Point3d& point, bool relative) { maWorldToView(point.x, point.y, point.z, relative); }

Point3d maWorldToViewCopy(const Point3d& point, bool relative) {
  Point3d copy = point;
  maWorldToViewPoint(copy, relative);
  return copy;
}

// Inverse of maWorldToView with relative set. A rotation's inverse is its transpose, hence the
// indices run along columns here. The offset goes back on before z is divided: with k = 2 and
// offset z 20, a rotated-back z of 10 becomes 30 and then world z 15.
void maViewToWorld(Point3d& point) {
  const viewrec& v = maGetView();
  const double* m = v.matrix;
  const Point3d p = point;
  point.x = m[0] * p.x + m[1] * p.y + m[2] * p.z + v.offset.x;
  point.y = m[4] * p.x + m[5] * p.y + m[6] * p.z + v.offset.y;
  point.z = m[8] * p.x + m[9] * p.y + m[10] * p.z + v.offset.z;
  unmagnifyZ(v, point.z);
}

double maScreenToViewX(double screenX) {
  const viewrec& v = maGetView();
  // The output scale comes off first because maViewToScreenX applies it last. With output scale 1,
  // translate 400 and scale 2, pixel 500 is view x 50. The screen scale must be set, as it is a
  // divisor.
  return (screenX / drGetOutputScaleX() - v.screenTranslateX) / v.screenScaleX;
}

double maScreenToViewY(double screenY) {
  const viewrec& v = maGetView();
  return (screenY / drGetOutputScaleY() - v.screenTranslateY) / v.screenScaleY;
}

double maViewToScreenX(double viewX) {
  const viewrec& v = maGetView();
  return drGetOutputScaleX() * (v.screenTranslateX + v.screenScaleX * viewX);
}

double maViewToScreenY(double viewY) {
  const viewrec& v = maGetView();
  return drGetOutputScaleY() * (v.screenTranslateY + v.screenScaleY * viewY);
}

void maScreenToView(int screenX, int screenY, double* viewX, double* viewY) {
  *viewX = maScreenToViewX(screenX);
  *viewY = maScreenToViewY(screenY);
}

void maWorldToScreenXYZ(double x, double y, double z, double* screenX, double* screenY) {
  const viewrec& v = maGetView();
  const double* m = v.matrix;
  // Offset space, as in maWorldToView. The matrix's third row is not needed, since depth has no
  // effect on the screen position.
  const double qx = x - v.offset.x, qy = y - v.offset.y, qz = z * maGetZMagnification() - v.offset.z;
  *screenX = maViewToScreenX(m[0] * qx + m[4] * qy + m[8] * qz);
  *screenY = maViewToScreenY(m[1] * qx + m[5] * qy + m[9] * qz);
}

void maWorldToScreen(const Point3d& point, double* screenX, double* screenY) {
  maWorldToScreenXYZ(point.x, point.y, point.z, screenX, screenY);
}

IntPoint2d maWorldToScreenRounded(const Point3d& point) {
  double x, y;
  maWorldToScreen(point, &x, &y);
  return {static_cast<int>(roundAway(x)), static_cast<int>(roundAway(y))};
}

// A pixel fixes two coordinates, so the world axis along the line of sight is set to 0. This works
// when the two others can be read directly from view x and y; otherwise it returns 1 and leaves
// the output unwritten.
int maScreenToWorld(const IntPoint2d& screen, Point3d* world) {
  const viewrec& v = maGetView();
  const double vx = maScreenToViewX(screen.x), vy = maScreenToViewY(screen.y);
  Point3d p;
  switch (v.mode) {
    case kViewFront:
      p = {vx + v.offset.x, 0.0, vy + v.offset.z};
      // Snapping comes before the magnification is taken out, so the spacing counts in magnified
      // z: with k = 10 and spacing 1, 23.4 snaps to 23 and gives world z 2.3.
      maSnapToGrid(p.x, p.z);
      unmagnifyZ(v, p.z);
      break;
    case kViewSide:
      p = {0.0, vx + v.offset.y, vy + v.offset.z};
      maSnapToGrid(p.y, p.z);
      unmagnifyZ(v, p.z);
      break;
    case kViewPlan:
      p = {vx + v.offset.x, vy + v.offset.y, 0.0};
      maSnapToGrid(p.x, p.y);
      break;
    default:
      if (v.dip[kCurrentView] != 90.0) return 1;
      // Looking straight down at some bearing, the rotation is about z alone, so the transposed 2
      // by 2 part turns the view coordinates back to world x and y.
      p = {v.matrix[0] * vx + v.matrix[1] * vy + v.offset.x, v.matrix[4] * vx + v.matrix[5] * vy + v.offset.y, 0.0};
      maSnapToGrid(p.x, p.y);
      break;
  }
  *world = p;
  return 0;
}

int maSnapScreenPoint(IntPoint2d& screen, Point3d* world) {
  const int result = maScreenToWorld(screen, world);
  if (result != 0) return result;
  double x, y;
  maWorldToScreen(*world, &x, &y);
  // Projects the snapped world point back, so that the cursor position and the returned point
  // agree to the pixel.
  screen = {static_cast<int>(x + 0.5), static_cast<int>(y + 0.5)};
  return 0;
}

bool maScreenToPlane(int screenX, int screenY, double a, double b, double c, double d, Point3d& point) {
  const double vx = maScreenToViewX(screenX), vy = maScreenToViewY(screenY);
  // Two points with the same view x and y lie on one line of sight. Their view z values are far
  // enough apart for the segment to stand in for the whole line, and converting both ends to world
  // lets the plane be given in world coordinates.
  Point3d nearEnd{vx, vy, 2147483647.0};
  Point3d farEnd{vx, vy, -2147483648.0};
  maViewToWorld(nearEnd);
  maViewToWorld(farEnd);
  return gmSegmentPlaneIntersection(nearEnd, farEnd, a, b, c, d, point);
}

void maViewYToWorldZ(double x, double y, double viewY, double* z, int* failure) {
  const viewrec& v = maGetView();
  const double* m = v.matrix;
  Point3d p{x, y, 0.0};
  maTranslateToRotationCentre(p);
  // The matrix's bottom row is 0, 0, 0, 1, so this comes down to -m[9], the share of world z in
  // view y. It vanishes at dip 90 and -90, where moving in z does not move the point up or down
  // the screen; z is then left unwritten.
  const double den = viewY * m[11] - m[9];
  if (std::fabs(den) < 1e-6) {
    *failure = 1;
    return;
  }
  *failure = 0;
  *z = ((m[1] * p.x + m[5] * p.y + m[13]) - viewY * (m[3] * p.x + m[7] * p.y + m[15])) / den;
  if (v.zMagnificationOn) *z /= v.zMagnification;
}

// Stretching z by k turns a normal into (x, y, z / k), which has the same direction as (k x, k y,
// z). With k = 2, (0.6, 0, 0.8) becomes (1.2, 0, 0.8) and, at unit length, about (0.83, 0, 0.55).
// The rotation then takes it to view axes.
void maMagnifyNormal(Point3d& n) {
  const viewrec& v = maGetView();
  if (v.zMagnificationOn) {
    n.x *= v.zMagnification;
    n.y *= v.zMagnification;
    n = unit(n);
  }
  n.z = n.z / v.zMagnification * maGetZMagnification();
  rotate(v.matrix, n.x, n.y, n.z);
}

// Unit length by construction. Bearing 0 gives (0, 0, 1) at dip 0 and (0, 1, 0) at dip 90, so the
// up vector stays defined when looking straight down.
Point3d maComputeUpVector(double bearing, double dip) {
  const double t = bearing * kViewTransformRadians, a = dip * kViewTransformRadians;
  return {-std::sin(a) * std::sin(t), std::sin(a) * std::cos(t), std::cos(a)};
}

// The base is in offset space, and so is the result, at the current depth from it.
Point3d maEyePoint(double bearing, double dip, const Point3d& base) {
  const viewrec& v = maGetView();
  double alpha = dip;
  // Dips past the vertical are folded back, so 60 and 120 give the same eye point. The sign of the
  // up vector's z tells them apart, and maAnglesFromEye uses it to recover 120.
  if ((dip > 90.0 && dip < 270.0) || (dip > -270.0 && dip < -90.0)) alpha = 180.0 - dip;
  const double t = bearing * kViewTransformRadians, a = alpha * kViewTransformRadians;
  const Point3d direction{std::sin(t) * std::cos(a), -std::cos(t) * std::cos(a), std::sin(a)};
  return add(base, scale(direction, v.depth[kCurrentView]));
}

void maAnglesFromEye(const Point3d& eye, const Point3d& lookAt, double upZ, double* dip, double* bearing) {
  const viewrec& v = maGetView();
  const Point3d d = unit(viewTransformSub(eye, lookAt));
  if (length(d) == 0.0) {  // no direction: the view keeps its angles
    *dip = v.dip[kCurrentView];
    *bearing = v.bearing[kCurrentView];
    return;
  }
  *dip = std::asin(d.z) * kDegrees;
  // The arcsine stays within -90 to 90; an upside-down view needs the dip beyond that, so 60
  // becomes 120.
  if (upZ < 0.0) *dip = 180.0 - *dip;
  // Almost straight above, the eye direction has next to no x and y to give a bearing. The stored
  // up vector, (-sin, cos) of the bearing at dip 90, still has it.
  double b = d.z > 0.9999 ? std::atan2(-v.up.x, v.up.y) : std::atan2(d.x, -d.y);
  b *= kDegrees;
  // Brings the atan2 result into the range from 0 to 360: -90 becomes 270.
  if (b < 0.0) b += 360.0;
  *bearing = b;
}

// Gives the axis-aligned world box around the eight corners of the view volume, so in an oblique
// view it is larger than the volume. The stored up vector must fit the current angles.
void maGetViewExtents(double* minX, double* minY, double* minZ, double* maxX, double* maxY, double* maxZ) {
  const viewrec& v = maGetView();
  const double depth = v.depth[kCurrentView];
  const Point3d eye = maEyePoint(v.bearing[kCurrentView], v.dip[kCurrentView], v.at[kCurrentView]);
  const Point3d d = unit(viewTransformSub(eye, v.at[kCurrentView]));
  // Its sign does not matter, because the corners are taken on both sides.
  const Point3d side = unit(cross(d, v.up));
  // Both distances run from the eye toward the look-at point. In plan view with depth 100, factors
  // 0.1 and 2 and look-at z 0, the eye is at 100 and the centres are at z 90 and -100.
  const Point3d centres[2] = {viewTransformSub(eye, scale(d, depth * v.nearFactor)), viewTransformSub(eye, scale(d, depth * v.farFactor))};
  Point3d low = centres[0], high = centres[0];
  for (const Point3d& centre : centres)
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) {
        const Point3d corner = add(add(centre, scale(side, sx * v.width[kCurrentView] / 2.0)),
                                   scale(v.up, sy * v.height[kCurrentView] / 2.0));
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
      }
  // The corners are in offset space; adding the offset gives magnified z, which is divided out
  // next.
  low = add(low, v.offset);
  high = add(high, v.offset);
  if (v.zMagnificationOn) {
    low.z /= v.zMagnification;
    high.z /= v.zMagnification;
  }
  if (minX) *minX = low.x;
  if (minY) *minY = low.y;
  if (minZ) *minZ = low.z;
  if (maxX) *maxX = high.x;
  if (maxY) *maxY = high.y;
  if (maxZ) *maxZ = high.z;
}

int maGetPlanViewExtents(double* minX, double* minY, double* maxX, double* maxY) {
  const viewrec& v = maGetView();
  if (v.mode != kViewPlan) return 1;
  // The look-at point is in offset space, so the offset makes it a world position.
  const double cx = v.at[kCurrentView].x + v.offset.x, cy = v.at[kCurrentView].y + v.offset.y;
  if (minX) *minX = cx - v.width[kCurrentView] / 2.0;
  if (maxX) *maxX = cx + v.width[kCurrentView] / 2.0;
  if (minY) *minY = cy - v.height[kCurrentView] / 2.0;
  if (maxY) *maxY = cy + v.height[kCurrentView] / 2.0;
  return 0;
}

void maGetCamera(double lookAt[4], double up[4], double direction[4], double* width, double* height) {
  viewrec& v = maGetView();
  const Point3d at = add(v.offset, v.at[kCurrentView]);
  // Not a plain read: the record's up vector is brought in line with the current angles here.
  v.up = maComputeUpVector(v.bearing[kCurrentView], v.dip[kCurrentView]);
  const Point3d u = unit(v.up);
  const Point3d eye = maEyePoint(v.bearing[kCurrentView], v.dip[kCurrentView], v.at[kCurrentView]);
  const Point3d d = unit(viewTransformSub(eye, v.at[kCurrentView]));
  const Point3d* outs[3] = {&at, &u, &d};
  double* targets[3] = {lookAt, up, direction};
  for (int i = 0; i < 3; ++i) {
    // Look-at is given with the offset added, so its z is still magnified; up and direction are
    // unit vectors.
    targets[i][0] = outs[i]->x;
    targets[i][1] = outs[i]->y;
    targets[i][2] = outs[i]->z;
    targets[i][3] = 1.0;
  }
  *width = v.width[kCurrentView];
  *height = v.height[kCurrentView];
}

void maAddBoxMargin(double& minX, double& minY, double& maxX, double& maxY) {
  const double dx = maxX - minX, dy = maxY - minY;
  if (dx <= 1e-6 && dy <= 1e-6) return;
  // The sizes were taken before any edge moves, so both sides grow equally: 0 to 100 becomes -5 to
  // 105. A box flat in one direction grows in the other alone.
  minX -= 0.05 * dx;
  maxX += 0.05 * dx;
  minY -= 0.05 * dy;
  maxY += 0.05 * dy;
}

bool maGetVisibleRect(double& minX, double& minY, double& maxX, double& maxY) {
  const viewrec& v = maGetView();
  if (v.mode != kViewPlan) return false;
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  const double x0 = maScreenToViewX(0) + v.offset.x, x1 = maScreenToViewX(width) + v.offset.x;
  const double y0 = maScreenToViewY(0) + v.offset.y, y1 = maScreenToViewY(height) + v.offset.y;
  // Screen y grows downward, so the top pixel row normally has the larger world y; sorting makes
  // the result independent of the scales' signs.
  minX = std::min(x0, x1), maxX = std::max(x0, x1), minY = std::min(y0, y1), maxY = std::max(y0, y1);
  // The edges are written even for an empty window; the result tells whether they span anything.
  return width > 0 && height > 0;
}
