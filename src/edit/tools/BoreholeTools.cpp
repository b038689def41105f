// The borehole module's select tools: "Select Boreholes", "Select Segments" and "Select Contacts".
// A click picks, a box selects, and a drag that starts on an object moves it.
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/BoreholePicking.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/BoreholeDragging.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "geom/borehole/Borehole.h"

namespace {

constexpr int kMenuBorehole = 549, kMenuBoreholes = 550, kMenuSegments = 551, kMenuContact = 552, kMenuContacts = 553;

// Objects travel through SelectKind as void*, so these casts hold only while the pick of the same
// kind returns a contactrec.
bool selectedContact(void* c) { return seIsInterfaceSelected(static_cast<contactrec*>(c)); }
bool selectedSegment(void* c) { return seIsBhRegionSelected(static_cast<contactrec*>(c)); }

// A drag moves the first selected contact or segment: the one under the press is made the whole
// selection, so it is the one that moves.
void selectAlone(void* object, void (*clear)(), bool (*toggle)(contactrec*)) {
  // The drag functions take the front of the selection list, so it must be emptied before the
  // pressed object goes in.
  clear();
  toggle(static_cast<contactrec*>(object));
}

SelectKind contactKind() {
  SelectKind kind;
  // The kind is built anew for each event, so this reflects the borehole list as it is now.
  kind.available = bhGetBoreholeList() != nullptr;
  kind.pick = [](int x, int y) -> void* { return seFindClosestInterface(x, y, bhGetBoreholeList()); };
  kind.isSelected = selectedContact;
  kind.toggle = [](void* c, bool mayUnselect) {
    seInsertInterfaceIntoSelectedInterfaces(static_cast<contactrec*>(c), mayUnselect);
  };
  kind.clear = [] { seClearSelectedInterfaces(false); };
  kind.dragSelect = seDragSelectInterfaces;
  kind.count = seCountSelectedInterfaces;
  kind.menu = kMenuContact;
  kind.menuSeveral = kMenuContacts;
  kind.drag = [](void* object, const MouseToolEvent& event) {
    selectAlone(
        object, [] { seClearSelectedInterfaces(false); },
        [](contactrec* c) { return seInsertInterfaceIntoSelectedInterfaces(c, false); });
    // The null target makes the drag follow the mouse instead of jumping once to a typed location.
    // Locked boreholes are refused only in here, after the selection has already changed.
    ewDragBoreholeInterface(event.shift, nullptr);
  };
  return kind;
}

// A segment needs the press position, which a contact does not: the drag grabs the point of the
// segment nearest to it. With the ends at (100,100) and (100,200) on screen, a press at (103,150)
// gives t = 50 * 100 / 10000 = 0.5, the middle, and that point then follows the cursor.
SelectKind segmentKind(int x, int y) {
  SelectKind kind;
  kind.available = bhGetBoreholeList() != nullptr;
  kind.pick = [](int px, int py) -> void* { return seFindBhRegionAtPoint(px, py, bhGetBoreholeList()); };
  kind.isSelected = selectedSegment;
  kind.toggle = [](void* c, bool mayUnselect) {
    seInsertBhRegionIntoSelectedRegions(static_cast<contactrec*>(c), mayUnselect);
  };
  kind.clear = [] { seClearSelectedBhRegions(false); };
  kind.dragSelect = seDragSelectBhRegions;
  kind.count = [] { return static_cast<int>(seSelectedBhRegions().size()); };
  // One menu serves both a single segment and several.
  kind.menu = kind.menuSeveral = kMenuSegments;
  kind.drag = [x, y](void* object, const MouseToolEvent& event) {
    selectAlone(
        object, [] { seClearSelectedBhRegions(false); },
        [](contactrec* c) { return seInsertBhRegionIntoSelectedRegions(c, false); });
    ewDragBoreholeRegion(x, y, event.shift, nullptr);
  };
  return kind;
}

// Here the object is a boreholerec, unlike in the other two kinds, and its own flag answers
// without a search of the selection list.
bool selectedBorehole(void* b) { return (static_cast<boreholerec*>(b)->flags & BH_SELECTED) != 0; }

// With Control the box also takes the hidden boreholes.
SelectKind boreholeKind(int x, int y, bool control) {
  SelectKind kind;
  kind.available = bhGetBoreholeList() != nullptr;
  kind.pick = [](int px, int py) -> void* { return seFindBoreholeAtPoint(px, py, bhGetBoreholeList(), false); };
  kind.isSelected = selectedBorehole;
  kind.toggle = [](void* b, bool mayUnselect) {
    // The selection takes a contact rather than a borehole, so the head of the borehole's contact
    // chain stands for it.
    seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), static_cast<boreholerec*>(b)->contacts, mayUnselect);
  };
  kind.clear = [] { seClearSelectedBoreholes(false); };
  kind.dragSelect = [control](int px, int py) { return seDragSelectBoreholes(px, py, control); };
  kind.count = [] { return static_cast<int>(seSelectedBoreholes().size()); };
  kind.menu = kMenuBorehole;
  kind.menuSeveral = kMenuBoreholes;
  kind.drag = [x, y](void* object, const MouseToolEvent& event) {
    // Without a modifier the borehole under the press moves alone; with one it joins the selection.
    auto* b = static_cast<boreholerec*>(object);
    // Shift therefore does two things: it keeps the present selection and makes the drag free.
    // Control only keeps the selection.
    if (!event.shift && !event.control) seClearSelectedBoreholes(false);
    // This test has to come after the clearing, which may just have unselected the pressed
    // borehole. If A is selected and B is dragged with Control, B joins and both move by the same
    // displacement.
    if (!selectedBorehole(b)) seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), b->contacts, false);
    ewDragBoreholes(x, y, event.shift, nullptr);
  };
  return kind;
}

}  // namespace

// True means one of the three borehole tools was current, even if the event picked or moved
// nothing; false tells the caller that the event was not handled here.
bool edBoreholeToolEvent(MouseToolEvent event, int x, int y) {
  switch (tnGetCurrentTool()) {
    case kToolSelectBoreholes:
      edRunSelectTool(boreholeKind(x, y, event.control != 0), event, x, y);
      return true;
    case kToolSelectSegments:
      edRunSelectTool(segmentKind(x, y), event, x, y);
      return true;
    case kToolSelectContacts:
      edRunSelectTool(contactKind(), event, x, y);
      return true;
    default:
      return false;
  }
}
