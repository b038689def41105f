// The 1D mesh module's select tools: "Select Nodes", "Select Elements" and "Select Branches". A click
// picks, a box selects, and with Control the element and branch tools draw a line and take what it
// crosses.
#include <algorithm>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr int k1DMeshMenuNothing = 536;

// The select tool hands objects around as pointers: a node or element is its entry in the mesh's arrays.
template <class T>
void* entry(std::vector<T>& items, int index) {
  return index < 0 ? nullptr : &items[static_cast<std::size_t>(index)];
}

template <class T>
int indexOf(const std::vector<T>& items, void* object) {
  return static_cast<int>(static_cast<const T*>(object) - items.data());
}

// The 1D box drags answer true for a drag and false for a click; the select tool wants the reverse.
std::function<bool(int, int)> boxOrLine(bool (*box)(int, int), void (*line)(int, int), bool useLine) {
  if (useLine)
    return [line](int x, int y) {
      line(x, y);
      return false;
    };
  return [box](int x, int y) { return !box(x, y); };
}

SelectKind nodeKind(E1DMesh& mesh) {
  SelectKind kind;
  kind.available = !mesh.points.empty();
  kind.pick = [&mesh](int x, int y) { return entry(mesh.points, seFind1DMeshNode(x, y)); };
  kind.isSelected = [&mesh](void* n) { return static_cast<bool>(mesh.pointFlags[indexOf(mesh.points, n)]); };
  kind.toggle = [&mesh](void* n, bool mayUnselect) {
    const int node = indexOf(mesh.points, n);
    if (!mesh.pointFlags[static_cast<std::size_t>(node)])
      seSelect1DMeshNode(node);
    else if (mayUnselect)
      seUnselect1DMeshNode(node);
  };
  kind.clear = [] { seClearSelected1DMeshNodes(false); };
  kind.dragSelect = [](int x, int y) { return !seDragSelect1DMeshNodes(x, y); };
  kind.count = seCountSelected1DMeshNodes;
  kind.objectMenu = false;
  // The nodes do not move: a drag that starts on one makes it the whole selection.
  kind.drag = [&mesh](void* n, const MouseToolEvent&) {
    seClearSelected1DMeshNodes(false);
    seSelect1DMeshNode(indexOf(mesh.points, n));
  };
  return kind;
}

SelectKind elementKind(E1DMesh& mesh, bool branches, bool line) {
  SelectKind kind;
  kind.available = !mesh.segments.empty();
  kind.pick = [&mesh](int x, int y) { return entry(mesh.segments, seFind1DMeshElement(x, y)); };
  kind.isSelected = [&mesh](void* e) { return static_cast<bool>(mesh.segmentFlags[indexOf(mesh.segments, e)]); };
  kind.toggle = [&mesh, branches](void* e, bool mayUnselect) {
    const int element = indexOf(mesh.segments, e);
    const bool selected = mesh.segmentFlags[static_cast<std::size_t>(element)];
    if (selected && !mayUnselect) return;
    if (branches)
      selected ? seUnselect1DMeshBranch(element, 0) : seSelect1DMeshBranch(element, 0, false);
    else
      selected ? seUnselect1DMeshElement(element) : seSelect1DMeshElement(element, false);
  };
  kind.clear = [branches] {
    if (branches)
      seClearSelected1DMesh(false);
    else
      seClearSelected1DMeshElements(false);
  };
  kind.dragSelect = branches ? boxOrLine(seDragSelect1DMeshBranches, seLineSelect1DMeshBranches, line)
                             : boxOrLine(seDragSelect1DMeshElements, seLineSelect1DMeshElements, line);
  kind.count = seCountSelected1DMeshElements;
  kind.objectMenu = false;
  return kind;
}

// The elements whose branches a click of "Select Branches" takes: every element that ends at the node
// under the cursor, and the element under it.
std::vector<int> clickedBranchElements(const E1DMesh& mesh, int x, int y) {
  std::vector<int> elements;
  if (const int node = seFind1DMeshNode(x, y); node >= 0)
    for (int e = 0; e < static_cast<int>(mesh.segments.size()); ++e)
      if (mesh.segments[static_cast<std::size_t>(e)].first == node ||
          mesh.segments[static_cast<std::size_t>(e)].second == node)
        elements.push_back(e);
  if (const int element = seFind1DMeshElement(x, y);
      element >= 0 && std::find(elements.begin(), elements.end(), element) == elements.end())
    elements.push_back(element);
  return elements;
}

// A click selects the branches through the node and the element found, or with a modifier toggles
// them; without one the whole 1D selection goes first. The right button only selects, and changes
// nothing when all of them are selected already.
void clickBranches(E1DMesh& mesh, const MouseToolEvent& event, int x, int y) {
  const std::vector<int> elements = clickedBranchElements(mesh, x, y);
  const bool modifier = event.shift || event.control, right = event.button == 3;
  const auto selected = [&mesh](int e) { return static_cast<bool>(mesh.segmentFlags[static_cast<std::size_t>(e)]); };
  if (elements.empty()) {
    seClearSelected1DMesh(false);
    drFlush();
    if (right) edShowToolContextMenu(k1DMeshMenuNothing, x, y);
    return;
  }
  if (right && std::all_of(elements.begin(), elements.end(), selected)) return;
  // Two of the elements may lie on one branch: each toggles by the state it had before the click.
  std::vector<bool> before;
  for (int e : elements) before.push_back(selected(e));
  if (!modifier) seClearSelected1DMesh(false);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (modifier && !right && before[i])
      seUnselect1DMeshBranch(elements[i], 0);
    else
      seSelect1DMeshBranch(elements[i], 0, false);
  }
  drFlush();
}

void runBranchTool(E1DMesh& mesh, const MouseToolEvent& event, int x, int y) {
  const SelectKind kind = elementKind(mesh, true, event.control);
  if (!kind.available) {
    if (event.button == 3) edShowToolContextMenu(k1DMeshMenuNothing, x, y);
    return;
  }
  if (edSelectToolDragged(event, x, y) && !edSelectToolDrag(kind, event, x, y)) return;
  clickBranches(mesh, event, x, y);
}

}  // namespace

bool ed1DMeshToolEvent(MouseToolEvent event, int x, int y) {
  const int tool = tnGetCurrentTool();
  if (tool != kToolSelect1DMeshNodes && tool != kToolSelect1DMeshElements && tool != kToolSelect1DMeshBranches)
    return false;
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) {
    if (event.button == 3) edShowToolContextMenu(k1DMeshMenuNothing, x, y);
    return true;
  }
  if (tool == kToolSelect1DMeshNodes)
    edRunSelectTool(nodeKind(*mesh), event, x, y);
  else if (tool == kToolSelect1DMeshElements)
    edRunSelectTool(elementKind(*mesh, false, event.control), event, x, y);
  else
    runBranchTool(*mesh, event, x, y);
  return true;
}
