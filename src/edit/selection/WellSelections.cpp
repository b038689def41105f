#include "edit/selection/WellSelections.h"

#include <utility>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/shell/CurrentModule.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

std::function<const EDispAttSymbol&()>& wellSymbol() {
  static std::function<const EDispAttSymbol&()> symbol;
  return symbol;
}

// Symbols 5 to 8 are the filled forms of 0 to 3: the mark is their outline.
int highlightSymbolId(int id) { return id >= 5 && id <= 8 ? id - 5 : id; }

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
    if (!noDraw) {
      seToggleWell(index, true);
      return;
    }
    // Quiet, but the end of a tool event still refreshes what follows the selection.
    well.selected = false;
    seSetSelectionChanged(1);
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

void seSetWellHighlightSymbol(std::function<const EDispAttSymbol&()> symbol) { wellSymbol() = std::move(symbol); }

void dpHighlightWell(int well, bool xorFlag) {
  const fwwellrec* record = wellAt(well);
  if (!record || !record->node) return;
  const noderec& node = *record->node;
  if (!wellSymbol()) {
    dpHighlightPoint(node.x, node.y, node.z, xorFlag, tnGetCurrentModule());
    return;
  }
  dpHighlightScope highlight(xorFlag);
  dpSetDispAtt(dpGetEditLineAtt());
  const EDispAttSymbol& symbol = wellSymbol()();
  dpDrawSymbol(node.x, node.y, node.z, highlightSymbolId(symbol.id), symbol.size);
}

void seInstallWellSelectionHighlights() {
  dpSetSelectionDrawing(dpSelectionKind::Wells, [] {
    forWells([](const fwwellrec& well, int index) {
      if (well.selected) dpHighlightWell(index, false);
    });
  });
}
