/*
 * Turns clicks, rectangles and lassos into a selection of cross sections, and answers questions
 * about sections and boreholes. Rectangle and lasso share one loop that projects each visible
 * section's outline to the screen and differ only in the test for a single point. Selecting and
 * deleting go through the section list's own functions, so this code holds no selection of its
 * own.
 */
#include "map/bhxsect/BhXSectSelection.h"

#include <cmath>

#include "base/geom/Polygons.h"
#include "base/Messages.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/SelectionInfo.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectDisplay.h"
#include "platform/MessageBoxes.h"

namespace {

// Every outline point of each visible section on screen, offered to the test.
template <class InsideTest>
void selectWhereOutlineInside(InsideTest inside) {
  // The wait cursor is switched on and off as a pair, so the loop must not return early.
  utWaitCursor(1);
  for (bhxsectrec& r : bxGetXSectList()) {
    if (!r.visible) continue;
    std::vector<Point3d> outline;
    bxGetOutline(r, outline);
    // An empty outline would pass the test below with no point checked and be selected.
    if (outline.empty()) continue;
    bool all = true;
    for (const Point3d& p : outline) {
      const IntPoint2d s = maWorldToScreenRounded(p);
      if (!inside(s)) {
        all = false;
        // One point outside settles it: a section is selected only when its whole outline lies
        // inside, not when it is merely touched.
        break;
      }
    }
    if (all) bxInsertXSectIntoSelected(&r, false);
  }
  utWaitCursor(0);
}

}  // namespace

bool bxPickXSectAt(int x, int y) {
  bhxsectrec* picked = nullptr;
  bool found = false;
  bxPickXSect(x, y, picked, found, false);
  // The pointer is read only after found is true, as it stays null when nothing is hit.
  if (found && picked->visible) {
    bxInsertXSectIntoSelected(picked, true);
    return true;
  }
  ouBeep();
  return false;
}

bool bxXSectSelectionInfo(XYZFInfo& info) {
  info.kind = kToolSelectBoreholeXSects;
  const std::vector<bhxsectrec*>& selected = bxGetSelectedXSects();
  // A single selected section is named whatever tool is current; any other number is summed up
  // only while the section tool is the current one.
  if (selected.size() == 1)
    info.text = "Name: " + selected.front()->name;
  else if (tnGetCurrentTool() == kToolSelectBoreholeXSects) {
    std::vector<std::string> names;
    for (const bhxsectrec* r : selected) names.push_back(r->name);
    info.text = ewCountWithNames(names);
  } else {
    return false;
  }
  info.xFlags = info.yFlags = info.zFlags = info.fFlags = kFieldOff;
  return false;
}

void bxSelectXSectsInRect(const ScreenRect& box) {
  selectWhereOutlineInside([&box](const IntPoint2d& s) { return box.Contains(s.x, s.y); });
}

void bxSelectXSectsInBox(int x, int y) {
  if (bxGetXSectList().empty()) return;
  ScreenRect box;
  inDragRectangle(x, y, box);
  // A drag too small to count as a rectangle is refused with a beep, and the selection is left
  // alone.
  if (inIsClickRectangle(box)) {
    ouBeep();
    return;
  }
  bxSelectXSectsInRect(box);
}

void bxSelectXSectsInLasso(const std::vector<IntPoint2d>& lasso) {
  // The ring is in screen pixels with z 0, matching the rounded outline points it is compared
  // with.
  std::vector<Point3d> ring;
  for (const IntPoint2d& p : lasso) ring.push_back({static_cast<double>(p.x), static_cast<double>(p.y), 0.0});
  selectWhereOutlineInside([&ring](const IntPoint2d& s) {
    // Anything but GM_OUTSIDE counts, so a point on the lasso line itself is accepted.
    return bxPointInPolygon(ring.data(), static_cast<int>(ring.size()), s.x, s.y, 0.0) != GM_OUTSIDE;
  });
}

void bxDeleteSelectedXSects() {
  // A copy is needed, because the selected list is emptied before the deletions run through it.
  std::vector<bhxsectrec*> doomed = bxGetSelectedXSects();
  for (bhxsectrec* r : doomed) r->dirtyBits = BX_REBUILD_ALL;
  bxClearSelectedXSects();
  for (bhxsectrec* r : doomed) bxDeleteXSect(r);
}

void bxDeleteAllXSects() { bxResetXSects(); }

void bxGetBoreholeXSects(const boreholerec* borehole, std::vector<bhxsectrec*>& sections) {
  sections.clear();
  if (!borehole) return;
  for (bhxsectrec& r : bxGetXSectList()) {
    if (!r.leftHole || !r.rightHole) continue;
    // Boreholes are matched by guid, not by address. The pointers handed back lead into the
    // program's own section list and are good only while those sections exist.
    if (r.leftHole->guid == borehole->guid || r.rightHole->guid == borehole->guid) sections.push_back(&r);
  }
}

Point3d bxFarthestHorizonPoint(const bhxsectrec& record, const boreholerec* borehole, int horizon) {
  if (!borehole || (borehole != record.leftHole && borehole != record.rightHole)) return {};
  // The top is the answer when the section has no point of this horizon away from the borehole,
  // which gives the caller a line of zero length at most.
  Point3d best = borehole->top;
  double farthest = 0.0;
  bxpointset points;
  bxGetHorizonPoints(record, horizon, points);
  for (const Point3d& p : points) {
    const double dx = p.x - borehole->top.x, dy = p.y - borehole->top.y;
    const double d2 = dx * dx + dy * dy;
    // Squared plan distances suffice for comparing. Being strict, the test keeps the first of
    // equally distant points.
    if (d2 > farthest) farthest = d2, best = p;
  }
  return best;
}

double bxClosestPointOnSegment(const Point3d& a, const Point3d& b, const Point3d& p, Point3d& q,
                               std::optional<double> tolerance) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Without a tolerance only an exactly zero plan length counts as a point; either way the
  // division by the squared length below is avoided.
  const bool point = tolerance ? std::hypot(dx, dy) <= *tolerance : dx == 0.0 && dy == 0.0;
  if (point) {
    q = a;
    return 0.0;
  }
  // Works in plan and ignores p.z. For a = (0, 0, 0), b = (10, 0, 20) and p = (4, 3), t is 0.4 and
  // q is (4, 0, 8).
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  if (t < 0.0)
    q = a;
  else if (t > 1.0)
    q = b;
  else
    q = {a.x + t * dx, a.y + t * dy, a.z + t * (b.z - a.z)};
  // t is returned unclamped though q is held to the segment, so a caller can see that p lies
  // beyond an end: p = (15, 0) on that segment gives 1.5 with q = b.
  return t;
}
