// The 1D mesh module's select tools: "Select Nodes", "Select Elements" and "Select Branches". A click
// picks, a box selects, and with Control the element and branch tools draw a line and take what it
// crosses.
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

// The select tool hands objects around as pointers: a node or element is its entry in the mesh's arrays.
template <class T>
void* entry(std::vector<T>& items, int index) {
  return index < 0 ? nullptr : &items[static_cast<std::size_t>(index)];
}

template <class T>
int indexOf(const std::vector<T>& items, void* object) {
  return static_cast<int>(static_cast<const T*>(object) - items.data());
}

// Part semantics of the 1D drags (false for a click) turned into the tool's (true for a click).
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

}  // namespace

bool ed1DMeshToolEvent(MouseToolEvent event, int x, int y) {
  const int tool = tnGetCurrentTool();
  if (tool != kToolSelect1DMeshNodes && tool != kToolSelect1DMeshElements && tool != kToolSelect1DMeshBranches)
    return false;
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return true;
  if (tool == kToolSelect1DMeshNodes)
    edRunSelectTool(nodeKind(*mesh), event, x, y);
  else
    edRunSelectTool(elementKind(*mesh, tool == kToolSelect1DMeshBranches, event.control), event, x, y);
  return true;
}
