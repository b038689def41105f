/*
 * Turns clicks, rubber boxes and polygons into selections of contacts, segments and boreholes. A
 * segment has no record of its own: its upper contact stands for it, and the below pointer leads
 * to the other end. The finders only search; the pick functions pass what they find to the
 * selection with true as the last argument, while the area and select-all functions pass false and
 * skip whatever is already selected. A drag function returns true when the gesture was just a
 * click and nothing was tested.
 */
#include "edit/selection/BoreholePicking.h"

#include <functional>

#include "base/Messages.h"
#include "core/view/ViewRecord.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/ContactSelection.h"
#include "wingui/os/NumberHelpers.h"

namespace {

constexpr int kContactCatch = 10;  // pixels around a contact's marker

Point3d position(const contactrec& c) { return {c.x, c.y, c.z}; }

// The borehole width in pixels: the marker of a contact; segments and boreholes take twice it.
int markerWidth() { return static_cast<int>(ouRoundDouble(bhGetDisplayOptions().width * maGetScaleX())); }

// All four edges belong to the rectangle, and top is the smaller y, as on the screen.
bool contains(const bhPickRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// The band from the upper to the lower screen point, twice the marker wide.
bool spanHolds(const Point3d& upper, const Point3d& lower, int x, int y) {
  const IntPoint2d a = seiScreenPoint(upper), b = seiScreenPoint(lower);
  return contains(bhiSegmentPickRect(a.x, a.y, b.x, b.y, 2 * markerWidth()), x, y);
}

// The contacts of the shown boreholes, from the first borehole and each from the top.
void forEachShownContact(const std::function<void(contactrec&)>& visit) {
  // The next pointers are read after the visit returns, so a visitor may select a contact but must
  // not unlink or free it.
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    if (b->visible)
      for (contactrec* c = b->contacts; c; c = c->below) visit(*c);
}

// The segments (top contacts) of the shown boreholes.
void forEachShownSegment(const std::function<void(contactrec&)>& visit) {
  // The lowest contact starts no segment: 4 contacts give 3 segments. Visitors may therefore
  // follow below without testing it.
  forEachShownContact([&](contactrec& c) {
    if (c.below) visit(c);
  });
}

// Boreholes with at least two contacts, all of them or only the shown ones.
void forEachSpannedBorehole(bool all, const std::function<void(boreholerec&)>& visit) {
  // A visited borehole has a first contact, which addBorehole passes on.
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    if ((all || b->visible) && b->contacts && b->contacts->below) visit(*b);
}

void addContact(contactrec& c) {
  if (!seIsInterfaceSelected(&c)) seInsertInterfaceIntoSelectedInterfaces(&c, false);
}

void addSegment(contactrec& c) {
  if (!seIsBhRegionSelected(&c)) seInsertBhRegionIntoSelectedRegions(&c, false);
}

// Whether a borehole is selected is read from its flag, but the insertion is given its first
// contact.
void addBorehole(boreholerec& b) {
  if (!(b.flags & BH_SELECTED)) seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), b.contacts, false);
}

// A point exactly on the outline tests as 0 and is left out.
bool strictlyInside(const Point3d& p, const Point3d* world, const IntPoint2d* screen, int count) {
  return seiPolygonTest(p, world, screen, count) > 0;
}

}  // namespace

// Finds the nearest contact of the shown boreholes first and then tests that one alone against its
// marker. At equal distances the earlier one in list order stays, as only a smaller distance
// replaces it.
contactrec* seFindClosestInterface(int x, int y, boreholerec* boreholes) {
  contactrec* nearest = nullptr;
  IntPoint2d nearestPoint{};
  long best = 0;
  for (boreholerec* b = boreholes; b; b = b->next) {
    if (!b->visible) continue;
    for (contactrec* c = b->contacts; c; c = c->below) {
      const IntPoint2d p = seiScreenPoint(position(*c));
      const long dx = p.x - x, dy = p.y - y, d = dx * dx + dy * dy;
      if (!nearest || d < best) nearest = c, nearestPoint = p, best = d;
    }
  }
  if (!nearest) return nullptr;
  // The reach is the marker's rectangle widened by 10 pixels on each side, so it grows with the
  // marker when zooming in.
  bhPickRect rect = bhiContactPickRect(nearestPoint.x, nearestPoint.y, markerWidth());
  rect.left -= kContactCatch, rect.top -= kContactCatch, rect.right += kContactCatch, rect.bottom += kContactCatch;
  return contains(rect, x, y) ? nearest : nullptr;
}

// The first hit in list order wins, not the nearest, so where two bands overlap the earlier
// borehole is returned.
boreholerec* seFindBoreholeAtPoint(int x, int y, boreholerec* boreholes, bool all) {
  for (boreholerec* b = boreholes; b; b = b->next)
    if ((all || b->visible) && spanHolds(b->top, b->bottom, x, y)) return b;
  return nullptr;
}

contactrec* seFindBhRegionAtPoint(int x, int y, boreholerec* boreholes) {
  for (boreholerec* b = boreholes; b; b = b->next) {
    if (!b->visible) continue;
    // Testing c->below in the condition ends the walk before the lowest contact and also covers a
    // borehole with a single one.
    for (contactrec* c = b->contacts; c && c->below; c = c->below)
      if (spanHolds(position(*c), position(*c->below), x, y)) return c;
  }
  return nullptr;
}

// False means either that no contact was within reach or that the insertion itself returned false.
bool sePickInterface(int x, int y) {
  contactrec* contact = seFindClosestInterface(x, y, bhGetBoreholeList());
  return contact && seInsertInterfaceIntoSelectedInterfaces(contact, true);
}

bool sePickBhRegion(int x, int y) {
  contactrec* segment = seFindBhRegionAtPoint(x, y, bhGetBoreholeList());
  return segment && seInsertBhRegionIntoSelectedRegions(segment, true);
}

// The bar is updated after a miss too; the null result tells the caller that nothing was hit.
boreholerec* sePickBorehole(int x, int y, bool all) {
  boreholerec* borehole = seFindBoreholeAtPoint(x, y, bhGetBoreholeList(), all);
  if (borehole) seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), borehole->contacts, true);
  ewUpdateXYZFBar();
  return borehole;
}

void seSelectAllInterfaces() { forEachShownContact(addContact); }

void seSelectAllBhRegions() { forEachShownSegment(addSegment); }

// Walks the list itself because hidden boreholes and those with a single contact are taken as
// well. One without contacts is passed over, since the insertion is given the first contact.
void seSelectAllBoreholes() {
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    if (b->contacts && !(b->flags & BH_SELECTED))
      seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), b->contacts, false);
}

bool seDragSelectInterfaces(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  forEachShownContact([&](contactrec& c) {
    if (seiInScreenRect(rect, position(c))) addContact(c);
  });
  return false;
}

bool seDragSelectBhRegions(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  forEachShownSegment([&](contactrec& c) {
    // Both ends must lie in the box; a segment that merely crosses it is not taken.
    if (seiInScreenRect(rect, position(c)) && seiInScreenRect(rect, position(*c.below))) addSegment(c);
  });
  return false;
}

bool seDragSelectBoreholes(int x, int y, bool all) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  forEachSpannedBorehole(all, [&](boreholerec& b) {
    // Only the top and bottom points are tested, not the contacts between them.
    if (seiInScreenRect(rect, b.top) && seiInScreenRect(rect, b.bottom)) addBorehole(b);
  });
  ewUpdateXYZFBar();
  return false;
}

// The world polygon is used when given, else the screen one. The two cursor calls form a pair, so
// an early return between them would leave the wait cursor on.
void seSelectInterfacesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  utWaitCursor(1);
  forEachShownContact([&](contactrec& c) {
    if (strictlyInside(position(c), world, screen, count)) addContact(c);
  });
  utWaitCursor(0);
}

void seSelectBhRegionsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  utWaitCursor(1);
  forEachShownSegment([&](contactrec& c) {
    if (strictlyInside(position(c), world, screen, count) && strictlyInside(position(*c.below), world, screen, count))
      addSegment(c);
  });
  utWaitCursor(0);
}

void seSelectBoreholesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  utWaitCursor(1);
  // There is no choice of hidden boreholes here, unlike the drag: false limits the walk to shown
  // ones with at least two contacts.
  forEachSpannedBorehole(false, [&](boreholerec& b) {
    if (strictlyInside(b.top, world, screen, count) && strictlyInside(b.bottom, world, screen, count)) addBorehole(b);
  });
  utWaitCursor(0);
  ewUpdateXYZFBar();
}
