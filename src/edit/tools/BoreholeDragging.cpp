#include "edit/tools/BoreholeDragging.h"

#include <functional>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditSupport.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

Point3d position(const contactrec& c) { return {c.x, c.y, c.z}; }

bool refusedWhenLocked() {
  if (!bhGetLockAllBoreholes()) return false;
  utMessage(MSG_ERROR, "Boreholes are locked.  Unlock boreholes to drag.");
  return true;
}

// The point of the axis from top to bottom whose screen image is nearest to the cursor.
Point3d grabOnAxis(const Point3d& top, const Point3d& bottom, int x, int y) {
  const IntPoint2d a = seiScreenPoint(top), b = seiScreenPoint(bottom);
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  double t = length > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length : 0.0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return {top.x + t * (bottom.x - top.x), top.y + t * (bottom.y - top.y), top.z + t * (bottom.z - top.z)};
}

void markMoved(boreholerec& b) {
  bhSetEndPoints(&b);
  b.rebuildFlags = BH_REBUILD_ALL;
  drRequestRedraw(0);
}

// Runs apply for each new cursor place until the left button is released; with a target, once.
// apply answers whether the place was taken; a drag that took one marks the project modified once.
bool follow(const Point3d& grab, bool freeDrag, const Point3d* target,
            const std::function<bool(const Point3d&)>& apply) {
  ewUpdateXYZFBar();
  if (target) {
    const bool taken = apply(*target);
    if (taken) setProjectModifiedFlags(PM_DATA, 1);
    ewUpdateXYZFBar();
    return taken;
  }
  std::unique_ptr<drTrackWindow> window = inTakeDragWindow();
  if (!window) window = drMakeTrackWindow(drGetDrawingRecord(0, -1));
  if (!window) return false;
  window->capture();
  drTrackInput input;
  int lastX = -1, lastY = -1;
  bool moved = false;
  // The drag began with the left or the right button down; it ends with its release.
  while (window->next(input) && input.kind != kTrackLeftUp && input.kind != kTrackRightUp &&
         input.kind != kTrackFocusLost) {
    if (input.kind != kTrackMove || (input.x == lastX && input.y == lastY)) continue;
    lastX = input.x, lastY = input.y;
    Point3d place;
    if (!edPlaceUnderCursor(input.x, input.y, grab, freeDrag || input.shift, place)) continue;
    ewSetXYZFBarXYZ(place.x, place.y, place.z);
    moved = apply(place) || moved;
  }
  window->release();
  if (moved) setProjectModifiedFlags(PM_DATA, 1);
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  return true;
}

// True when the contacts from top to bottom, moved by dz, stay strictly between their neighbours.
bool fitsBetweenNeighbours(const contactrec& top, const contactrec& bottom, double dz) {
  return (!top.above || top.z + dz < top.above->z) && (!bottom.below || bottom.z + dz > bottom.below->z);
}

// One Yes covers every selected borehole; a No ends the drag. The plan view moves no borehole up
// or down its sections, so nothing is asked there.
bool confirmedForEveryBorehole(const std::vector<boreholerec*>& boreholes) {
  if (maGetViewMode() == kViewPlan) return true;
  for (const boreholerec* b : boreholes)
    if (bhHasAttachedXSects(*b)) return bhConfirmDeleteAttachedXSects(*b, "Continuing dragging the borehole(s)");
  return true;
}

}  // namespace

int ewDragBoreholeInterface(int freeDrag, const Point3d* target) {
  if (refusedWhenLocked() || seSelectedInterfaces().empty()) return 1;
  contactrec& contact = *seSelectedInterfaces().front();
  if (!bhConfirmDeleteAttachedXSects(*contact.borehole, "Continuing dragging the borehole interface")) return 1;
  const bool taken = follow(position(contact), freeDrag, target, [&contact](const Point3d& place) {
    if (!fitsBetweenNeighbours(contact, contact, place.z - contact.z)) return false;
    contact.x = place.x, contact.y = place.y, contact.z = place.z;
    markMoved(*contact.borehole);
    return true;
  });
  return taken ? 0 : 1;
}

int ewDragBoreholeRegion(int x, int y, int freeDrag, const Point3d* target) {
  if (refusedWhenLocked() || seSelectedBhRegions().empty()) return 1;
  contactrec& top = *seSelectedBhRegions().front();
  if (!top.below) return 1;
  contactrec& bottom = *top.below;
  if (!bhConfirmDeleteAttachedXSects(*top.borehole, "Continuing dragging the borehole region")) return 1;
  const Point3d grab = target ? position(top) : grabOnAxis(position(top), position(bottom), x, y);
  const Point3d topOffset{top.x - grab.x, top.y - grab.y, top.z - grab.z};
  const bool taken = follow(grab, freeDrag, target, [&](const Point3d& place) {
    // A typed location is where the segment's top goes; the mouse carries the grabbed point.
    const Point3d newTop =
        target ? place : Point3d{place.x + topOffset.x, place.y + topOffset.y, place.z + topOffset.z};
    const Point3d d{newTop.x - top.x, newTop.y - top.y, newTop.z - top.z};
    if (!fitsBetweenNeighbours(top, bottom, d.z)) return false;
    for (contactrec* c : {&top, &bottom}) c->x += d.x, c->y += d.y, c->z += d.z;
    markMoved(*top.borehole);
    return true;
  });
  return taken ? 0 : 1;
}

bool ewDragBoreholes(int x, int y, int freeDrag, const Point3d* target) {
  if (refusedWhenLocked() || seSelectedBoreholes().empty()) return true;
  const std::vector<boreholerec*> boreholes = seSelectedBoreholeRecords();
  if (!confirmedForEveryBorehole(boreholes)) return true;
  // The anchor is the borehole selected first: the last of the list.
  boreholerec& anchor = *boreholes.back();
  const Point3d grab = target ? anchor.top : grabOnAxis(anchor.top, anchor.bottom, x, y);
  const Point3d topOffset{anchor.top.x - grab.x, anchor.top.y - grab.y, anchor.top.z - grab.z};
  follow(grab, freeDrag, target, [&](const Point3d& place) {
    const Point3d newTop{place.x + (target ? 0 : topOffset.x), place.y + (target ? 0 : topOffset.y),
                         place.z + (target ? 0 : topOffset.z)};
    const Point3d d{newTop.x - anchor.top.x, newTop.y - anchor.top.y, newTop.z - anchor.top.z};
    for (boreholerec* b : boreholes) {
      // A typed z is where every top goes; x and y move by the anchor's displacement.
      const double dz = target ? place.z - b->top.z : d.z;
      for (contactrec* c = b->contacts; c; c = c->below) c->x += d.x, c->y += d.y, c->z += dz;
      for (Point3d& p : b->samplePoints) p.x += d.x, p.y += d.y, p.z += dz;
      markMoved(*b);
    }
    return true;
  });
  // Every moved borehole, not only the anchor, leaves its sections out of date.
  for (const boreholerec* b : boreholes) bxMarkAttachedXSectsNotBuilt(*b);
  return false;
}
