// The TIN module's tools: the select tools of vertices, triangles, TINs and vertex strings, Create
// Vertices, Create Triangles, Swap Edges and Contour Labels.
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MarkerPicking.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/TinTriangleTools.h"
#include "edit/tools/TinVertexTool.h"
#include "edit/tools/ToolDispatch.h"
#include "edit/tools/VertexDragging.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Gives null for a hidden TIN as well as for a missing one, so callers need just one test.
tinrec* shownActiveTin() {
  tinrec* tin = tnGetActiveTin();
  return tin && (tin->flags & TIN_VISIBLE) ? tin : nullptr;
}

SelectKind tinVertexKind() {
  SelectKind kind = edVertexSelectKind();
  kind.menu = kind.menuSeveral = 547;
  // Runs only when the press became a drag with a vertex under the cursor; a click goes through
  // toggle instead.
  kind.drag = [](void* object, const MouseToolEvent& event) {
    auto* vertex = static_cast<vertexrec*>(object);
    // A vertex not yet selected becomes the selection; a selected one moves with the others.
    if (!(vertex->flags & VERTEX_SELECTED)) {
      seClearSelectedVertices(false);
      seInsertVertexIntoSelectedVertices(vertex, 0);
    }
    ewDragVertices(event.control, nullptr, kToolSelectVertices);
  };
  return kind;
}

// With Control a drag draws a line in place of the box and toggles the triangles it crosses.
SelectKind triangleKind(bool line) {
  SelectKind kind;
  // This test also guards pick, which uses the active TIN without checking it: edRunSelectTool
  // returns before picking when available is false.
  kind.available = shownActiveTin() != nullptr;
  kind.pick = [](int x, int y) -> void* {
    tintrianglerec* triangle = nullptr;
    // A return of 0 from seFindTriangle means a hit; other results become null, which the tool
    // treats as empty ground.
    return seFindTriangle(tnGetActiveTin()->triangles, x, y, triangle) == 0 ? triangle : nullptr;
  };
  kind.isSelected = [](void* t) { return (static_cast<tintrianglerec*>(t)->flags & TRIANGLE_SELECTED) != 0; };
  kind.toggle = [](void* t, bool mayUnselect) {
    seInsertTriangleIntoSelectedTriangles(static_cast<tintrianglerec*>(t), mayUnselect ? SE_MAY_UNSELECT : 0);
  };
  kind.clear = seClearSelectedTriangles;
  kind.dragSelect = seDragSelectTriangles;
  // Replaces the box tracker set just above. The false it returns tells edRunSelectTool that the
  // drag is finished, so no click follows the line. As line is set from the Control key,
  // edSelectToolDrag also leaves the earlier selection in place before the line is drawn.
  if (line)
    kind.dragSelect = [](int x, int y) {
      seLineSelectTriangles(x, y);
      return false;
    };
  kind.count = [] { return static_cast<int>(seSelectedTriangles().size()); };
  kind.menu = kind.menuSeveral = 548;
  return kind;
}

SelectKind tinKind() {
  SelectKind kind;
  kind.available = tnGetActiveTin() != nullptr;
  kind.pick = [](int x, int y) -> void* {
    tinrec* tin = nullptr;
    bool found = false;
    seiFindClosestTin(x, y, tin, found, true);
    return tin;
  };
  kind.isSelected = [](void* t) { return (static_cast<tinrec*>(t)->flags & TIN_SELECTED) != 0; };
  kind.toggle = [](void* t, bool mayUnselect) { seInsertTinIntoSelectedTins(static_cast<tinrec*>(t), mayUnselect, true); };
  kind.clear = [] { seClearSelectedTins(false); };
  kind.dragSelect = seDragSelectTins;
  kind.count = [] { return static_cast<int>(seSelectedTins().size()); };
  // One selected TIN opens 537, two or more open 546.
  kind.menu = 537;
  kind.menuSeveral = 546;
  return kind;
}

}  // namespace

// Works in two stages: an unselected TIN is only selected, and a TIN already selected becomes the
// active one. False, for a miss or for the active TIN itself, means that nothing was done here.
bool edSelectTinsDoubleClick(int x, int y) {
  tinrec* tin = nullptr;
  bool found = false;
  seiFindClosestTin(x, y, tin, found, true);
  if (!found || tin == tnGetActiveTin()) return false;
  if (tin->flags & TIN_SELECTED) {
    tnSetActiveTin(tin);
    drRequestRedraw(0);  // the active mark moves
  } else
    seInsertTinIntoSelectedTins(tin, false, true);
  return true;
}

// True means the current tool belongs to this module, even if the event had no effect, as with a
// right click in Create Vertices. Only tools not listed here return false.
bool edTinToolEvent(MouseToolEvent event, int x, int y) {
  switch (tnGetCurrentTool()) {
    case kToolSelectVertices:
      // Vertices changed since the elevation dataset was made get it made again before they are picked.
      if (tinrec* tin = tnGetActiveTin()) tnRefreshVertexElevation(*tin);
      // The kind is built anew for each event, so its availability reflects the active TIN as it
      // is now.
      edRunSelectTool(tinVertexKind(), event, x, y);
      return true;
    // Whether a drag draws a line or a box is fixed here by the state of Control in the event.
    case kToolSelectTriangles: edRunSelectTool(triangleKind(event.control), event, x, y); return true;
    case kToolSelectTinsId: edRunSelectTool(tinKind(), event, x, y); return true;
    case kToolCreateVertices:
      if (event.button == 1) edCreateVertexTool(x, y);
      return true;
    case kToolCreateTriangles: etCreateTriangleTool(event, x, y); return true;
    case kToolSwapEdges: etSwapEdgeTool(event, x, y); return true;
    case kToolContourLabels: edContourLabelTool(event, x, y); return true;
    case kToolSelectVertexStrings:
      // The conditions run from left to right, so the vertex under the cursor is checked only for
      // a left click on a visible active TIN.
      if (event.button == 1 && shownActiveTin() && seCheckVertexNotInString(x, y))
        seUpdateVertexStringSelection(SE_STRING_CLICK, event, x, y);
      return true;
    default: return false;
  }
}
