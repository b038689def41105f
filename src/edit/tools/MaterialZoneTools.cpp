// "Select Material Zones" of the 3D mesh and the 3D grid: a click picks the zone whose label is
// nearest, a box takes the zones whose labels lie in it.
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"

namespace {

constexpr int kMenuMeshZones = 571, kMenuGridZones = 575;

SelectKind zoneKind() {
  SelectKind kind;
  kind.available = true;
  kind.pick = [](int x, int y) -> void* {
    bool found = false;
    materialzone* zone = seFindClosestMaterialzone(x, y, &found);
    return found ? zone : nullptr;
  };
  kind.isSelected = [](void* z) { return static_cast<materialzone*>(z)->selected != 0; };
  kind.toggle = [](void* z, bool mayUnselect) { seToggleMaterialZone(*static_cast<materialzone*>(z), mayUnselect); };
  kind.clear = [] { seClearSelectedMaterialZones(false); };
  kind.dragSelect = seDragSelectMaterialZones;
  kind.count = seCountSelectedMaterialZones;
  kind.menu = kind.menuSeveral = tnGetCurrentTool() == kToolSelect3DGridMaterialZones ? kMenuGridZones : kMenuMeshZones;
  return kind;
}

}  // namespace

void edSelectMaterialZonesTool(MouseToolEvent event, int x, int y) { edRunSelectTool(zoneKind(), event, x, y); }
