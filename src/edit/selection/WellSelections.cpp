#include "edit/selection/WellSelections.h"

#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

fwwellrec* wellAt(int place) {
  fwwellrec* well = me3DMesh().fwWells;
  for (int k = 0; well && k < place; ++k) well = well->next;
  return place >= 0 ? well : nullptr;
}

template <class Visit>
void forWells(Visit visit) {
  int place = 0;
  for (fwwellrec* well = me3DMesh().fwWells; well; well = well->next, ++place) visit(*well, place);
}

// A well is marked where its node is, as a selected node is.
void highlight(const fwwellrec& well) {
  if (!well.node) return;
  dpDrawHighlightOnWindow([&well] {
    dpHighlightPoint(well.node->x, well.node->y, well.node->z, true, me3DMesh().moduleKind);
  });
}

bool toggle(fwwellrec& well, bool mayUnselect) {
  if (well.selected && !mayUnselect) return false;
  well.selected = !well.selected;
  highlight(well);
  seSetSelectionChanged(1);
  return true;
}

}  // namespace

bool seIsWellSelected(int well) {
  const fwwellrec* record = wellAt(well);
  return record && record->selected;
}

bool seToggleWell(int well, bool mayUnselect) {
  fwwellrec* record = wellAt(well);
  return record && toggle(*record, mayUnselect);
}

bool seSelectWellById(int nodeId) {
  bool found = false;
  forWells([&](fwwellrec& well, int) {
    if (well.node && well.node->id == nodeId) toggle(well, false), found = true;
  });
  return found;
}

bool seWellWithNodeIdExists(int nodeId) {
  bool found = false;
  forWells([&](const fwwellrec& well, int) { found = found || (well.node && well.node->id == nodeId); });
  return found;
}

void seClearSelectedWells() {
  forWells([](fwwellrec& well, int) {
    if (well.selected) toggle(well, true);
  });
}

void seSelectAllWells() {
  forWells([](fwwellrec& well, int) {
    if (well.node && (well.node->flags & NODE_SHOWN)) toggle(well, false);
  });
}

int seCountSelectedWells(int* last) {
  int count = 0;
  if (last) *last = -1;
  forWells([&](const fwwellrec& well, int place) {
    if (!well.selected) return;
    ++count;
    if (last) *last = place;
  });
  return count;
}
