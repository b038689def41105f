// The solids module's select tools: "Select Solids" picks a solid by its centre, a box takes the
// solids whose centre lies in it; "Select Cross Sections" is the tool all three palettes share.
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MarkerPicking.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/SolidPicking.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"

namespace {

constexpr int kMenuSolid = 556, kMenuSolids = 557;

SelectKind solidKind() {
  SelectKind kind;
  kind.available = soGetFirstSolid() != nullptr;
  kind.pick = [](int x, int y) -> void* {
    solidrec* solid = nullptr;
    bool found = false;
    seFindClosestSolid(x, y, solid, found);
    return found ? solid : nullptr;
  };
  kind.isSelected = [](void* s) { return (static_cast<solidrec*>(s)->selectionFlags & SOLID_SELECTED) != 0; };
  kind.toggle = [](void* s, bool mayUnselect) { seToggleSolid(static_cast<solidrec*>(s), mayUnselect); };
  kind.clear = [] {
    // The coordinate bar follows the selection only when the tool marks it changed.
    if (!seSelectedSolids().empty()) seSetSelectionChanged(1);
    seClearSelectedSolids(true);
  };
  kind.dragSelect = seDragSelectSolids;
  kind.count = seCountSelectedSolids;
  kind.menu = kMenuSolid;
  kind.menuSeveral = kMenuSolids;
  return kind;
}

}  // namespace

bool edSolidToolEvent(MouseToolEvent event, int x, int y) {
  switch (tnGetCurrentTool()) {
    case kToolSelectSolids:
      edRunSelectTool(solidKind(), event, x, y);
      return true;
    case kToolSelectSolidXSections:
      edSelectXSectionsTool(event, x, y);
      return true;
    default:
      return false;
  }
}
