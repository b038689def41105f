#include "edit/selection/WellSelections.h"

#include "core/shell/CurrentModule.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

fwwellrec* wellAt(int index) {
  fwwellrec* well = me3DMesh().fwWells;
  for (; well && index > 0; --index) well = well->next;
  return index == 0 ? well : nullptr;
}

template <class Visit>
void forWells(Visit visit) {
  int index = 0;
  for (fwwellrec* well = me3DMesh().fwWells; well; well = well->next) visit(*well, index++);
}

}  // namespace

bool seIsWellSelected(int well) {
  const fwwellrec* record = wellAt(well);
  return record && record->selected;
}

bool seToggleWell(int well, bool mayUnselect) {
  fwwellrec* record = wellAt(well);
  if (!record || (record->selected && !mayUnselect)) return false;
  record->selected = !record->selected;
  dpDrawHighlightOnWindow([well] { dpHighlightWell(well, true); });
  seSetSelectionChanged(1);
  return true;
}

bool seSelectWellById(int nodeId) {
  bool found = false;
  forWells([&](const fwwellrec& well, int index) {
    if (well.node && well.node->id == nodeId) seToggleWell(index, false), found = true;
  });
  return found;
}

bool seWellWithNodeIdExists(int nodeId) {
  bool found = false;
  forWells([&](const fwwellrec& well, int) { found = found || (well.node && well.node->id == nodeId); });
  return found;
}

void seClearSelectedWells(bool noDraw) {
  forWells([noDraw](fwwellrec& well, int index) {
    if (!well.selected) return;
    if (noDraw)
      well.selected = false;
    else
      seToggleWell(index, true);
  });
}

void seSelectAllWells() {
  forWells([](const fwwellrec& well, int index) {
    if (well.node && (well.node->flags & NODE_SHOWN)) seToggleWell(index, false);
  });
}

int seCountSelectedWells(int* last) {
  int count = 0;
  if (last) *last = -1;
  forWells([&](const fwwellrec& well, int index) {
    if (!well.selected) return;
    ++count;
    if (last) *last = index;
  });
  return count;
}

void dpHighlightWell(int well, bool xorFlag) {
  if (const fwwellrec* record = wellAt(well); record && record->node)
    dpHighlightPoint(record->node->x, record->node->y, record->node->z, xorFlag, tnGetCurrentModule());
}

void seInstallWellSelectionHighlights() {
  dpSetSelectionDrawing(dpSelectionKind::Wells, [] {
    forWells([](const fwwellrec& well, int index) {
      if (well.selected) dpHighlightWell(index, false);
    });
  });
}
