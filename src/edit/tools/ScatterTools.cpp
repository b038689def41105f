// The tools of the 2D and 3D scatter modules: select points (and drag them), select sets, create
// points.
#include "base/Messages.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MarkerPicking.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/ScatterPointTool.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/ToolDispatch.h"
#include "edit/tools/VertexDragging.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// What differs between the two modules: the kind handed to the scatter routines, the tool ids
// compared with the current tool, and the menu ids. Points use one menu id for both menu fields of
// the select kind, sets a separate one for each.
struct ScatterTools {
  int kind;  // SCATTER_KIND_2D or SCATTER_KIND_3D
  int selectPoints, selectSets, createPoints;
  int pointMenu, setMenu, setsMenu;
};

constexpr ScatterTools k2D{SCATTER_KIND_2D, kToolSelectScatterPoints2D, kToolSelectScatterSet2D,
                           kToolCreateScatterPoints2D, 566, 564, 565};
constexpr ScatterTools k3D{SCATTER_KIND_3D, kToolSelectScatterPoints3D, kToolSelectScatterSets3D,
                           kToolCreateScatterPoints3D, 579, 577, 578};

// Takes the shared vertex selection and replaces only its menus and its drag; picking, toggling
// and boxing stay as edVertexSelectKind sets them up.
SelectKind pointKind(const ScatterTools& tools) {
  SelectKind kind = edVertexSelectKind();
  kind.menu = kind.menuSeveral = tools.pointMenu;
  kind.drag = [tools](void* object, const MouseToolEvent& event) {
    // A locked point neither moves nor becomes selected.
    if (scGetScatterLocked(tools.kind)) {
      utMessage(MSG_WARNING, "Scatter points must be unlocked before adjusting their location.");
      return;
    }
    auto* point = static_cast<vertexrec*>(object);
    // The drag call is not given the point, so the selection has to name it: earlier selected
    // points are dropped and the pressed one is put in first.
    seClearSelectedVertices(false);
    seInsertVertexIntoSelectedVertices(point, 0);
    ewDragVertices(event.control, nullptr, tools.selectPoints);
  };
  return kind;
}

SelectKind setKind(const ScatterTools& tools) {
  SelectKind kind;
  // The callbacks keep a reference to this list, so it must outlive the returned kind.
  scatterlisttype& list = scGetScatterList(tools.kind);
  kind.available = list.head != nullptr;
  kind.pick = [&list](int x, int y) -> void* {
    scatterrec* set = nullptr;
    bool found = false;
    seFindClosestScatteredDataSet(x, y, list, set, found);
    return set;
  };
  kind.isSelected = [](void* s) { return static_cast<scatterrec*>(s)->selected != 0; };
  kind.toggle = [](void* s, bool mayUnselect) {
    auto* set = static_cast<scatterrec*>(s);
    seToggleScatterSet(set, mayUnselect);
    // Tested after the toggle, which can go either way: a set that ends up selected becomes the
    // active one, one that ends up unselected is not passed on.
    if (set->selected) scSetActiveScatterSetOfTool(set);
  };
  kind.clear = [&list] { seClearSelectedScatterSets(list); };
  kind.dragSelect = [&list](int x, int y) { return seDragSelectScatterSets(x, y, list); };
  kind.count = [&list] { return seCountSelectedScatterSets(list); };
  kind.menu = tools.setMenu;
  kind.menuSeveral = tools.setsMenu;
  return kind;
}

// The kind is built anew for each event, so its availability reflects the sets present at that
// moment.
bool scatterToolEvent(const ScatterTools& tools, const MouseToolEvent& event, int x, int y) {
  const int tool = tnGetCurrentTool();
  if (tool == tools.selectPoints)
    edRunSelectTool(pointKind(tools), event, x, y);
  else if (tool == tools.selectSets)
    edRunSelectTool(setKind(tools), event, x, y);
  else if (tool == tools.createPoints)
    edCreateScatterPointTool(tools.kind, x, y);
  else
    return false;
  // True means the tool id belongs to this module, even when the tool did nothing, as with a point
  // click outside plan view.
  return true;
}

}  // namespace

bool ed2DScatterToolEvent(MouseToolEvent event, int x, int y) { return scatterToolEvent(k2D, event, x, y); }
bool ed3DScatterToolEvent(MouseToolEvent event, int x, int y) { return scatterToolEvent(k3D, event, x, y); }
