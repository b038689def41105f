/*
 * Plugs FEMWATER wells into the shared select tool. Mouse events reach one handler, which
 * describes wells to the tool through a set of callbacks; deletion and the selection line are
 * registered beside it. The selection itself lives in the well selection functions, so the
 * callbacks hold no state and only translate between places in the list and object pointers.
 */
#include "models/femwater/ui/FemwaterWellTool.h"

#include <cstdint>
#include <string>

#include "core/shell/ToolIds.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/WellPicking.h"
#include "edit/selection/WellSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcDeletion.h"
#include "models/femwater/FemwaterBcTables.h"
#include "models/femwater/FemwaterBcTexts.h"
#include "models/femwater/FemwaterDisplayOptions.h"

namespace {

constexpr int kMenuWells = 555;

// A well is named by its place in the list; the tool hands places through the object pointer.
void* asObject(int place) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(place) + 1); }
// Undoes the + 1 of asObject. Without that shift place 0 would be a null pointer, which pick
// returns for no well; place 0 travels as 1 and place 4 as 5.
int placeOf(void* object) { return static_cast<int>(reinterpret_cast<std::intptr_t>(object) - 1); }

// Built anew for each mouse event, so availability follows the current mesh and the display
// switch.
SelectKind wellKind() {
  SelectKind kind;
  kind.available = me3DMesh().fwWells && fwDispAtts().wells.IsOn();
  kind.pick = [](int x, int y) -> void* {
    bool found = false;
    const int place = seFindClosestWell(x, y, &found);
    return found ? asObject(place) : nullptr;
  };
  kind.isSelected = [](void* object) { return seIsWellSelected(placeOf(object)); };
  kind.toggle = [](void* object, bool mayUnselect) { seToggleWell(placeOf(object), mayUnselect); };
  kind.clear = [] { seClearSelectedWells(false); };
  kind.dragSelect = seDragSelectWells;
  kind.count = [] { return seCountSelectedWells(); };
  kind.menu = kind.menuSeveral = kMenuWells;
  return kind;
}

bool wellsInfo(XYZFInfo& info) {
  info.kind = kToolSelect3DMeshWells;
  const std::vector<fwwellrec*> wells = fwSelectedWells();
  if (wells.empty()) return false;
  if (wells.size() > 1) {
    info.text = "Number of selected wells: " + std::to_string(wells.size());
    return true;
  }
  std::string conditions;
  gnGetSourceSinkBCText(*wells.front(), conditions);
  // A well without a node is shown with ID 0.
  info.text = "ID: " + std::to_string(wells.front()->node ? wells.front()->node->id : 0) + "; " + conditions;
  return true;
}

void deleteSelectedWells() {
  fwDeleteSelectedBcs();
  mdSet3DMeshDispAttsChanged(true);
}

}  // namespace

void fwInstallWellTool() {
  edAddModuleToolHandler({kToolSelect3DMeshWells}, [](int, MouseToolEvent event, int x, int y) {
    edRunSelectTool(wellKind(), event, x, y);
  });
  // The first callback tells whether there is anything to delete, the second deletes it.
  seSetToolSelectionDeletion(
      kToolSelect3DMeshWells, [] { return !fwSelectedWells().empty(); }, deleteSelectedWells);
  ewAddSelectionInfoBuilder(wellsInfo);
}
