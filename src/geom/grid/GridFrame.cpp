/*
 * Keeps, draws, hit-tests and edits a box turned about the vertical through its origin. Everything
 * starts from GetCorners, which derives the nine points anew from origin, dimensions and angle, so
 * an edit only has to change those three. FindHandle yields the code that ResizeInPlan or
 * ResizeVertically then takes. Colour, visibility and the dirty state are shared through
 * gdGridFrameDisp, not read from the record's own line.
 */
#include "geom/grid/GridFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "base/geom/Polygons.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/DisplayListBuild.h"
#include "geom/grid/GridFrameItem.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/redraw/RedrawRequests.h"

EDispAttLine gdGridFrameDisp;

namespace {

// Null until the window layer installs one; EditProperties then returns false.
GridFrameDialog frameDialog = nullptr;
constexpr int kMarker = 1;

// Takes u and v along the frame's turned axes but z as a world height. At an angle of 90, u = 10
// and v = 0 give the point 10 above the origin in y.
Point3d local(const gridframerec& f, double u, double v, double z) {
  const double a = f.angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  return {f.origin.x + c * u - s * v, f.origin.y + s * u + c * v, z};
}

// The world point in the frame's own axes, relative to the origin.
void toLocal(const gridframerec& f, double x, double y, double* u, double* v) {
  // The inverse turn of local(): feeding u and v back into it returns the same x and y.
  const double a = f.angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double dx = x - f.origin.x, dy = y - f.origin.y;
  *u = c * dx + s * dy;
  *v = -s * dx + c * dy;
}

void drawOutline(const gridframerec& f) {
  const std::array<Point3d, 9> p = f.GetCorners();
  // One stroke runs round the bottom, climbs from 0 to 4 and runs round the top. That covers the
  // first vertical edge, so the loop below adds just the other three.
  const int ring[] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 4};
  dpMoveTo(p[0].x, p[0].y, p[0].z);
  for (int n : ring) dpDrawTo(p[n].x, p[n].y, p[n].z);
  for (int n = 1; n <= 3; ++n) {
    dpMoveTo(p[n].x, p[n].y, p[n].z);
    dpDrawTo(p[n + 4].x, p[n + 4].y, p[n + 4].z);
  }
}

void drawHandles(const gridframerec& f) {
  const std::array<Point3d, 9> p = f.GetCorners();
  for (int n = 4; n < 8; ++n) {
    const Point3d& a = p[n];
    // The edge after corner 7 closes the top ring at 4.
    const Point3d& b = p[n == 7 ? 4 : n + 1];
    dpDrawPoint(a.x, a.y, a.z, kMarker);
    dpDrawPoint((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, kMarker);
  }
  dpDrawPoint(p[8].x, p[8].y, p[8].z, kMarker);
}

}  // namespace

void gridframerec::Init() {
  line = EDispAttLine();
  origin = dimensions = Point3d{};
  angle = 0.0;
  selected = 0;
}

void gridframerec::GetOrigin(double xyz[3]) const { xyz[0] = origin.x, xyz[1] = origin.y, xyz[2] = origin.z; }

void gridframerec::GetDimensions(double xyz[3]) const {
  xyz[0] = dimensions.x, xyz[1] = dimensions.y, xyz[2] = dimensions.z;
}

std::array<Point3d, 9> gridframerec::GetCorners() const {
  const double dx = dimensions.x, dy = dimensions.y;
  const double bottom = origin.z, top = origin.z + dimensions.z;
  // The order is relied on by the index tables in this code: n + 4 lies above n for the four
  // bottom corners. With an x extent of 100 the rotation handle sits at u = 102, just outside the
  // box.
  return {local(*this, 0, 0, bottom),  local(*this, dx, 0, bottom), local(*this, dx, dy, bottom),
          local(*this, 0, dy, bottom), local(*this, 0, 0, top),     local(*this, dx, 0, top),
          local(*this, dx, dy, top),   local(*this, 0, dy, top),    local(*this, 1.02 * dx, 0, bottom)};
}

void gridframerec::SetItemCheck(bool on, bool apply) {
  if (apply && owner) ptSetItemCheck(owner, on ? 1 : 0);
}

bool gridframerec::EditProperties() {
  // The dialog works on a copy, so a cancel leaves the frame untouched. The copy gets the shared
  // attribute first, since that is what the frame is drawn with.
  gridframerec copy = *this;
  copy.line = gdGridFrameDisp;
  if (!frameDialog || !frameDialog(copy)) return false;
  // The accepted copy overwrites the whole record, so the link to the tree item is put back from
  // here rather than taken from the dialog.
  ETreeItem* keptOwner = owner;
  *this = copy;
  owner = keptOwner;
  gdGridFrameDisp = line;
  gdGridFrameDisp.SetDirty(1);
  drRequestRedraw(0);
  return true;
}

void gridframerec::BuildDisplayList(bool force, bool empty) {
  dpListBuild build;
  build.name = "map_gridframe";
  build.needsRebuild = gdGridFrameDisp.IsDirty() != 0;
  build.optionOn = gdGridFrameDisp.IsOn() != 0;
  build.objectShown = true;
  build.body = [this, empty] {
    if (empty) return false;
    dpSetDispAtt(gdGridFrameDisp);
    drawOutline(*this);
    if (selected) drawHandles(*this);
    return false;
  };
  build.markBuilt = [] { gdGridFrameDisp.SetDirty(0); };
  dpBuildList(build, force ? 1 : 0);
}

bool gridframerec::ResizeInPlan(int handle, double x, double y) {
  if (handle < 0 || handle > 7) return false;
  const std::array<Point3d, 9> p = GetCorners();
  // Corner 1 is held by 3; the edges 4, 5, 6 and 7 are held by corners 2, 3, 0 and 1, each an end
  // of the opposite edge. For a 10 by 6 frame at (0, 0) with angle 0, dragging edge 4 to y = 2
  // fixes (10, 6), so du = -10 and dv = -4, giving origin (0, 2) and dimensions 10 by 4.
  const int fixedCorner = (handle + 2) % 4;
  // Work in the frame's axes with the fixed corner at the origin.
  double fu = 0.0, fv = 0.0, mu = 0.0, mv = 0.0;
  toLocal(*this, p[fixedCorner].x, p[fixedCorner].y, &fu, &fv);
  toLocal(*this, x, y, &mu, &mv);
  double du = mu - fu, dv = mv - fv;
  // Which extents the handle moves, and in which sense the dragged side lies from the fixed one.
  const double senseU = fixedCorner == 0 || fixedCorner == 3 ? 1.0 : -1.0;
  const double senseV = fixedCorner == 0 || fixedCorner == 1 ? 1.0 : -1.0;
  const bool movesU = handle < 4 || handle == 5 || handle == 7;
  const bool movesV = handle < 4 || handle == 4 || handle == 6;
  // Both tests come before any member changes, so a refused step leaves the frame as it was. The
  // negated form refuses a NaN too.
  if (movesU && !(du * senseU > 0.0)) return false;
  if (movesV && !(dv * senseV > 0.0)) return false;
  // An edge handle leaves the other extent alone; it still needs its sign, so that corner 0 is
  // found on the right side of the fixed corner.
  if (!movesU) du = senseU * dimensions.x;
  if (!movesV) dv = senseV * dimensions.y;
  // Corner 0 of the new frame is the fixed corner moved back by the extents it lies past.
  const double u0 = fu + std::fmin(0.0, du), v0 = fv + std::fmin(0.0, dv);
  // Computed before the origin is assigned, because local() reads the origin.
  const Point3d corner0 = local(*this, u0, v0, origin.z);
  origin.x = corner0.x, origin.y = corner0.y;
  dimensions.x = std::fabs(du), dimensions.y = std::fabs(dv);
  return true;
}

// With the bottom at 0 and the top at 10, z = 4 gives a height of 4 for handle 5, but a bottom of
// 4 and a height of 6 for handle 9. Any code from 8 up takes the second branch, the outline and
// rotation codes included, so callers must sort those out first.
bool gridframerec::ResizeVertically(int handle, double z) {
  const double top = origin.z + dimensions.z;
  if (handle < 8) {
    if (!(z > origin.z)) return false;
    dimensions.z = z - origin.z;
  } else {
    if (!(z < top)) return false;
    origin.z = z;
    dimensions.z = top - z;
  }
  return true;
}

namespace {

constexpr int kHandleTolerance = 8, kOutlineTolerance = 3;
// Indices into GetCorners. Each face lists its corners in ring order, so its projection is a
// proper outline for the polygon test.
constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                               {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

struct ScreenPoint {
  double x, y;
};

ScreenPoint onScreen(const Point3d& p) {
  ScreenPoint s{};
  maWorldToScreen(p, &s.x, &s.y);
  return s;
}

ScreenPoint midpoint(const ScreenPoint& a, const ScreenPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Distance from the point to the segment, in pixels.
double toSegment(const IntPoint2d& p, const ScreenPoint& a, const ScreenPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // A segment seen end on has no length; t = 0 then measures to its first point.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  // Beyond either end the distance is to that end, not to the endless line.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

bool gridframerec::HitTest(const IntPoint2d& point) const {
  const std::array<Point3d, 9> p = GetCorners();
  for (const auto& face : kFaces) {
    IntPoint2d ring[4];
    for (int c = 0; c < 4; ++c) {
      const ScreenPoint s = onScreen(p[face[c]]);
      // The polygon test works on whole pixels, so the corners are rounded.
      ring[c] = {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    }
    if (gmIntPointInPolygonG(ring, 4, point.x, point.y) >= 0) return true;
  }
  return false;
}

bool gridframerec::FindHandle(const IntPoint2d& point, int* handle) const {
  const std::array<Point3d, 9> p = GetCorners();
  std::array<ScreenPoint, 9> s;
  for (int n = 0; n < 9; ++n) s[n] = onScreen(p[n]);
  std::vector<std::pair<int, ScreenPoint>> handles;
  // The plan view offers corners, edge midpoints and the rotation handle, which is aimed at 4
  // pixels right of and 4 past its projected point.
  if (maGetViewMode() == kViewPlan) {
    for (int c = 0; c < 4; ++c) handles.push_back({c, s[c + 4]});
    for (int e = 0; e < 4; ++e) handles.push_back({4 + e, midpoint(s[4 + e], s[4 + (e + 1) % 4])});
    handles.push_back({kFrameHandleRotate, {s[8].x + 4, s[8].y + 4}});
  } else {
    // These codes match ResizeVertically: 4 to 7 on the top edges move the top, 8 to 11 on the
    // bottom edges move the bottom.
    for (int e = 0; e < 4; ++e) handles.push_back({4 + e, midpoint(s[4 + e], s[4 + (e + 1) % 4])});
    for (int e = 0; e < 4; ++e) handles.push_back({8 + e, midpoint(s[e], s[(e + 1) % 4])});
  }
  double nearest = 0.0;
  bool found = false;
  for (const auto& [code, at] : handles) {
    const double dx = std::fabs(at.x - point.x), dy = std::fabs(at.y - point.y);
    // The tolerance is a square, so 8 pixels off in both directions still counts. Nearness is dx +
    // dy, and on a tie the handle listed first wins.
    if (dx > kHandleTolerance || dy > kHandleTolerance) continue;
    if (!found || dx + dy < nearest) *handle = code, nearest = dx + dy, found = true;
  }
  // Handles take precedence over the outline they lie on. When neither is hit, *handle is not
  // written.
  if (found) return true;
  for (const auto& edge : kEdges)
    if (toSegment(point, s[edge[0]], s[edge[1]]) <= kOutlineTolerance) {
      *handle = kFrameHandleOutline;
      return true;
    }
  return false;
}

void gridframerec::DrawOutline() const {
  const std::array<Point3d, 9> p = GetCorners();
  const int mode = maGetViewMode();
  static constexpr int kPlan[] = {0, 1, 2, 3, 0}, kFront[] = {0, 1, 5, 4, 0}, kSide[] = {5, 6, 2, 1, 5};
  const int* ring = mode == kViewPlan ? kPlan : mode == kViewFront ? kFront : mode == kViewSide ? kSide : nullptr;
  // Other view modes have no face to outline and draw nothing.
  if (!ring) return;
  dpMoveTo(p[ring[0]].x, p[ring[0]].y, p[ring[0]].z);
  for (int n = 1; n < 5; ++n) dpDrawTo(p[ring[n]].x, p[ring[n]].y, p[ring[n]].z);
  drFlush();
}

void gridframerec::Move(double dx, double dy) {
  origin.x += dx;
  origin.y += dy;
}

void gridframerec::RotateTowards(double x, double y) {
  // The result lies in -180 to 180: a point straight below the origin in y gives -90. The origin
  // and dimensions stay, so the box swings about corner 0.
  angle = std::atan2(y - origin.y, x - origin.x) * 180.0 / std::numbers::pi;
}

gridframerec* gdGetGridFrame() {
  // Also null when the tree has no frame item, as the cast passes null through.
  auto* item = dynamic_cast<ETreeItemGridFrame*>(ptGetGridFrameItem());
  return item ? item->Frame() : nullptr;
}

const gridframerec* gdGetShownGridFrame() { return gdGridFrameDisp.IsOn() ? gdGetGridFrame() : nullptr; }

void gdSetGridFrameDialog(GridFrameDialog dialog) { frameDialog = dialog; }
