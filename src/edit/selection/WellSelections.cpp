#include "edit/selection/WellSelections.h"

#include <algorithm>
#include <unordered_set>

#include "edit/selection/SelectedIds.h"
#include "edit/selection/WellPicking.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

seSelectedIds selection;
seWellNodes wellNodes;

std::vector<int> nodesOfWells() { return wellNodes ? wellNodes() : std::vector<int>{}; }

const seIdHighlight highlight = [](int well) { dpHighlightWell(well, true); };

}  // namespace

void seSetWellNodes(seWellNodes nodes) { wellNodes = std::move(nodes); }

bool seIsWellSelected(int well) { return selection.Contains(well); }

bool seToggleWell(int well, bool mayUnselect) { return seToggleSelectedId(selection, well, mayUnselect, highlight); }

bool seSelectWellById(int nodeId) {
  const std::vector<int> nodes = nodesOfWells();
  bool found = false;
  for (int well = 0; well < static_cast<int>(nodes.size()); ++well)
    if (nodes[well] == nodeId) seToggleWell(well, false), found = true;
  return found;
}

bool seWellWithNodeIdExists(int nodeId) {
  const std::vector<int> nodes = nodesOfWells();
  return std::find(nodes.begin(), nodes.end(), nodeId) != nodes.end();
}

void seClearSelectedWells() { seClearSelectedIds(selection, false, highlight); }

void seSelectAllWells() {
  std::unordered_set<int> shown;
  for (const noderec* node = me3DMesh().nodes.first.get(); node; node = node->next.get())
    if (node->flags & NODE_SHOWN) shown.insert(node->id);
  const std::vector<int> nodes = nodesOfWells();
  for (int well = 0; well < static_cast<int>(nodes.size()); ++well)
    if (shown.count(nodes[well])) seToggleWell(well, false);
}

int seCountSelectedWells(int* last) {
  const int wells = static_cast<int>(nodesOfWells().size());
  int count = 0;
  if (last) *last = -1;
  for (int well = 0; well < wells; ++well)
    if (selection.Contains(well)) {
      ++count;
      if (last) *last = well;
    }
  return count;
}
