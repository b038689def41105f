// The mesh modules' select tools: "Select Nodes", "Select Elements" and "Select Node Strings" of the
// 2D and the 3D mesh, and "Select Boundary Nodes" and "Select Boundary Faces" of the 3D mesh. A click
// picks, a box selects, and a drag that starts on a node moves the selected nodes. On the 3D mesh a
// click with Shift and Control together takes the smooth boundary patch's nodes ("Select Nodes",
// a second such click gives them back) or the element layer ("Select Elements"). The 2D mesh's
// "Create Nodes", "Merge/Split" and "Swap Edges" act on a left click in plan view.
#include <functional>

#include "base/Messages.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/VertexStrings.h"
#include "edit/tools/MeshEditTools.h"
#include "edit/tools/MeshNodeDragging.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr int kMenuNothing3DMesh = 536, kMenu2DNodes = 559, kMenu2DElements = 560, kMenu3DElements = 569,
              kMenu3DNodes = 568, kMenu3DFaces = 570, kMenu3DBoundaryNodes = 567;

SelectKind nodeKind(bool is2D) {
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  SelectKind kind;
  kind.available = mesh.nodes.numNodes > 0;
  kind.pick = [&mesh](int x, int y) -> void* {
    bool found = false;
    noderec* node = seFindClosestMeshNode(x, y, &found, mesh);
    return found && seIsMeshNodeEligible(mesh, *node) ? node : nullptr;
  };
  kind.isSelected = [](void* n) { return (static_cast<noderec*>(n)->flags & NODE_SELECTED) != 0; };
  kind.toggle = [&mesh](void* n, bool mayUnselect) {
    seInsertNodeIntoSelected(mesh, static_cast<noderec*>(n), mayUnselect);
  };
  kind.clear = [&mesh] { seClearSelectedNodes(mesh, false); };
  kind.dragSelect = seDragSelectMeshNodes;
  kind.count = [&mesh] { return static_cast<int>(seSelectedMeshNodes(mesh).size()); };
  kind.menu = kind.menuSeveral = is2D ? kMenu2DNodes : kMenu3DNodes;
  kind.drag = [&mesh, is2D](void* object, const MouseToolEvent& event) {
    if (mdGetMeshNodesLocked(is2D)) {
      utMessage(MSG_WARNING, "Nodes must be unlocked before adjusting their location.");
      return;
    }
    // The dragging routine takes every selected node to the cursor: the node under the press moves alone.
    auto* node = static_cast<noderec*>(object);
    seClearSelectedNodes(mesh, false);
    seInsertNodeIntoSelected(mesh, node, false);
    if (is2D && (node->flags & NODE_MARKED_FOR_REMOVAL)) return;
    ewDragMeshNodes(event.control, nullptr, is2D);
    if (is2D)
      mdSet2DMeshDispAttsChanged(true);
    else
      mdSet3DMeshDispAttsChanged(true);
    mdMarkMeshModelDisplaysDirty(is2D);
  };
  return kind;
}

// The 3D mesh's boundary nodes: picked and moved as its nodes, boxed from the boundary-node list;
// only nodes the display draws can be meant.
SelectKind boundaryNodeKind() {
  SelectKind kind = nodeKind(false);
  kind.available = me3DMesh().boundaryNodes != nullptr && mdGet3DMeshDispOpts().node.IsOn();
  kind.dragSelect = seDragSelectBoundaryNodes;
  kind.menu = kind.menuSeveral = kMenu3DBoundaryNodes;
  return kind;
}

// With Control a drag draws a line in place of the box and takes the elements it crosses.
SelectKind elementKind(bool is2D, bool line) {
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  SelectKind kind;
  kind.available = mesh.elements.count > 0;
  kind.pick = [&mesh](int x, int y) -> void* { return seFindMeshElementUnder(x, y, mesh); };
  kind.isSelected = [](void* e) { return (static_cast<elementrec*>(e)->flags & ELEMENT_SELECTED) != 0; };
  kind.toggle = [is2D](void* e, bool mayUnselect) {
    auto* element = static_cast<elementrec*>(e);
    is2D ? seToggle2DMeshElement(element, mayUnselect) : seToggle3DMeshElement(element, mayUnselect);
  };
  kind.clear = [is2D] { is2D ? seClearSelected2DMeshElements(false) : seClearSelected3DMeshElements(false); };
  kind.dragSelect = is2D ? seDragSelect2DMeshElements : seDragSelect3DMeshElements;
  if (line)
    kind.dragSelect = [](int x, int y) {
      seSelectElementsByLine(x, y);
      return false;
    };
  kind.count = [&mesh] { return seCountSelectedElements(mesh.elements); };
  kind.menu = kind.menuSeveral = is2D ? kMenu2DElements : kMenu3DElements;
  return kind;
}

// The right button off the faces clears them and offers "Nothing"; on an unselected face it takes
// the face's patch first (afresh without Shift or Control), on a selected one it changes nothing.
void rightClickBoundaryFaces(bool extend, int x, int y) {
  double vx = 0, vy = 0;
  maScreenToView(x, y, &vx, &vy);
  bdfacerec* face = nullptr;
  if (!seFindBoundaryFaceAtPoint(vx, vy, &face)) {
    seClearSelectedBoundaryFaces(false);
    drFlush();
    edShowToolContextMenu(kMenuNothing3DMesh, x, y);
    return;
  }
  if (!(face->flags & BD_SELECTED)) {
    if (!extend) seClearSelectedBoundaryFaces(false);
    sePickBoundaryFacePatch(x, y);
    drFlush();
  }
  edShowToolContextMenu(kMenu3DFaces, x, y);
}

// A click selects the smooth patch of faces under the cursor; a box (with Control a line) adds the
// faces inside (crossed). Without Shift or Control the selection starts afresh.
void runBoundaryFaceTool(const MouseToolEvent& event, int x, int y) {
  const bool extend = event.shift || event.control;
  const bool dragged = edSelectToolDragged(event, x, y);
  if (event.button == 3 && !dragged) {
    rightClickBoundaryFaces(extend, x, y);
    return;
  }
  if (event.button != 1 && event.button != 3) return;
  if (!extend) seClearSelectedBoundaryFaces(false);
  if (!dragged)
    sePickBoundaryFacePatch(x, y);
  else if (event.control)
    seSelectBoundaryFacesByLine(x, y);
  else
    seDragSelectBoundaryFaces(x, y);
}

// A mesh read from a file has no boundary records until something needs them: the boundary tools
// make them as a new mesh gets them.
void ensureBoundaryLists() {
  meshrec& mesh = me3DMesh();
  if (!mesh.boundaryNodes && mesh.elements.count > 0)
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
}

// Shift and Control held together on the left button: a click is the tool's second selection mode,
// a drag the kind's usual drag.
void runWithModeClick(const SelectKind& kind, const MouseToolEvent& event, int x, int y,
                      void (*modeClick)(int x, int y)) {
  if (!(event.button == 1 && event.shift && event.control)) {
    edRunSelectTool(kind, event, x, y);
    return;
  }
  if (!kind.available) return;
  if (inWaitForMouseDrag(0, -1, x, y, 1) && !edSelectToolDrag(kind, event, x, y)) return;
  modeClick(x, y);
  ewUpdateXYZFBar();
}

void togglePatchNodes(int x, int y) { seTogglePatchNodes(x, y, false); }

// "Select Boundary Nodes" clicks by its own rule: Control toggles, Shift adds, and a plain click makes
// the node under the cursor the whole selection, also when it is selected already.
void runBoundaryNodeTool(const SelectKind& kind, const MouseToolEvent& event, int x, int y) {
  if (!kind.available || event.button != 1 || event.control) {
    edRunSelectTool(kind, event, x, y);
    return;
  }
  if (inWaitForMouseDrag(0, -1, x, y, 1) && !edSelectToolDrag(kind, event, x, y)) return;
  void* node = kind.pick(x, y);
  if (!node) {
    edSelectToolClick(kind, event, x, y);
    return;
  }
  if (!event.shift) kind.clear();
  kind.toggle(node, false);
  drFlush();
}

}  // namespace

bool ed2DMeshToolEvent(MouseToolEvent event, int x, int y) {
  switch (tnGetCurrentTool()) {
    case kToolSelect2DMeshNodes:
      // Nodes changed since the elevation dataset was made get it made again before they are picked.
      mdRefreshNodeElevation(me2DMesh());
      edRunSelectTool(nodeKind(true), event, x, y);
      return true;
    case kToolSelect2DMeshElements:
      edRunSelectTool(elementKind(true, event.control), event, x, y);
      return true;
    case kToolSelect2DMeshNodeStrings:
      if (event.button == 1) seUpdateNodeStringSelection(meGet2DNodeStrings(), 2, SE_STRING_CLICK, event, x, y);
      return true;
    case kToolCreate2DMeshNodes:
    case kToolMergeSplit2DMeshElements:
    case kToolSwap2DMeshEdges:
      if (event.button == 1) edMeshEditClick(tnGetCurrentTool(), x, y);
      return true;
    default:
      return false;
  }
}

namespace {

// The simulators' drawings on the 3D mesh follow its faces and elements: a change of their selection
// marks them and the mesh display for rebuilding.
void markWhenSelectionChanged(const std::function<void()>& tool) {
  seSetSelectionChanged(0);
  tool();
  if (!seGetSelectionChanged()) return;
  mdSet3DMeshDispAttsChanged(true);
  mdMarkMeshModelDisplaysDirty(false);
}

}  // namespace

bool ed3DMeshToolEvent(MouseToolEvent event, int x, int y) {
  switch (tnGetCurrentTool()) {
    case kToolSelect3DMeshNodes:
      mdRefreshNodeElevation(me3DMesh());
      if (event.shift && event.control) ensureBoundaryLists();
      runWithModeClick(nodeKind(false), event, x, y, togglePatchNodes);
      return true;
    case kToolSelect3DMeshElements:
      markWhenSelectionChanged(
          [&] { runWithModeClick(elementKind(false, event.control), event, x, y, sePickElementLayer); });
      return true;
    case kToolSelect3DMeshBoundaryNodes:
      ensureBoundaryLists();
      runBoundaryNodeTool(boundaryNodeKind(), event, x, y);
      return true;
    case kToolSelect3DMeshBoundaryFaces:
      ensureBoundaryLists();
      markWhenSelectionChanged([&] { runBoundaryFaceTool(event, x, y); });
      return true;
    case kToolSelect3DMeshNodeStrings:
      if (event.button == 1) seUpdateNodeStringSelection(meGet3DNodeStrings(), 3, SE_STRING_CLICK, event, x, y);
      return true;
    case kToolSelect3DMeshMaterialZones:
      edSelectMaterialZonesTool(event, x, y);
      return true;
    case kToolSelectMeshXSections:
      edSelectXSectionsTool(event, x, y);
      return true;
    default:
      return false;
  }
}
