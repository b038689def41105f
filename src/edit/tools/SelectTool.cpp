/*
 * Drives one mouse press for whatever kind of object a SelectKind describes, reaching the objects
 * only through its callbacks. edRunSelectTool first turns away a kind with nothing to pick, then
 * waits to learn whether the press is a drag. A drag goes to edSelectToolDrag; a plain click, or a
 * box that proved to be a click, goes on to edSelectToolClick. The selection itself lives behind
 * the callbacks, so the order of clear, toggle and count calls decides what the user ends up with.
 */
#include "edit/tools/SelectTool.h"

#include "edit/selection/MouseGestures.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/VertexList.h"
#include "edit/tools/ToolDispatch.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr int kMenuNothing = 536;

// Call it after the selection was updated: the count is read here, so one selected object opens
// menu and two open menuSeveral.
void showKindMenu(const SelectKind& kind, int x, int y) {
  edShowToolContextMenu(kind.count() < 2 ? kind.menu : kind.menuSeveral, x, y);
}

}  // namespace

void edSelectToolClick(const SelectKind& kind, const MouseToolEvent& event, int x, int y) {
  const bool modifier = event.shift || event.control;
  const bool right = event.button == 3;
  void* object = kind.pick(x, y);
  if (!object) {
    kind.clear();
    drFlush();
    if (right) edShowToolContextMenu(kMenuNothing, x, y);
    return;
  }
  // An unselected object is added, after the old selection went unless Shift or Control is held.
  // On a selected object only a left click with a modifier does anything to the selection; a right
  // click keeps the whole group for the menu.
  if (!kind.isSelected(object)) {
    if (!modifier) kind.clear();
    kind.toggle(object, false);
    drFlush();
  } else if (!right && modifier) {
    kind.toggle(object, true);
    drFlush();
  }
  if (right && kind.objectMenu) showKindMenu(kind, x, y);
}

void edRunSelectTool(const SelectKind& kind, const MouseToolEvent& event, int x, int y) {
  if (!kind.available) {
    if (event.button == 3) edShowToolContextMenu(kMenuNothing, x, y);
    return;
  }
  // edSelectToolDrag returns false when the drag was fully handled, which ends the tool here; true
  // lets the same press count as a click.
  if (edSelectToolDragged(event, x, y) && !edSelectToolDrag(kind, event, x, y)) return;
  edSelectToolClick(kind, event, x, y);
}

bool edSelectToolDragged(const MouseToolEvent& event, int x, int y) {
  return (event.button == 1 || event.button == 3) && inWaitForMouseDrag(0, -1, x, y, event.button);
}

bool edSelectToolDrag(const SelectKind& kind, const MouseToolEvent& event, int x, int y) {
  if (kind.drag) {
    // A movable kind still gets the box when the drag starts on empty ground, since a null pick
    // falls through.
    if (void* object = kind.pick(x, y)) {
      kind.drag(object, event);
      return false;
    }
  }
  if (!event.shift && !event.control) kind.clear();
  return kind.dragSelect(x, y);
}

SelectKind edVertexSelectKind() {
  SelectKind kind;
  kind.available = seGetCurrentVertexList() != nullptr;
  kind.pick = [](int x, int y) -> void* { return seFindClosestVertex(x, y); };
  kind.isSelected = [](void* v) { return (static_cast<vertexrec*>(v)->flags & VERTEX_SELECTED) != 0; };
  kind.toggle = [](void* v, bool mayUnselect) {
    seInsertVertexIntoSelectedVertices(static_cast<vertexrec*>(v), mayUnselect ? SE_MAY_UNSELECT : 0);
  };
  kind.clear = [] { seClearSelectedVertices(false); };
  kind.dragSelect = seDragSelectVertices;
  kind.count = [] { return static_cast<int>(seSelectedVertices().size()); };
  return kind;
}
