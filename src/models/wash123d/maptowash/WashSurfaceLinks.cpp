// CO2 and CO3: the 3D top-surface node under every 2D node and the 3D element under every 2D
// element of the working meshes.
#include <algorithm>
#include <set>

#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"

namespace {

// The 2D nodes visited between two writes of the CO2 columns.
constexpr int kVisitsPerWrite = 25000;

bool holdsAll(const elementrec* element, const std::set<int>& ids) {
  std::size_t found = 0;
  for (int k = 0; k < element->numNodes; ++k)
    if (element->nodes[static_cast<std::size_t>(k)] && ids.count(element->nodes[static_cast<std::size_t>(k)]->id))
      ++found;
  return found >= ids.size();
}

}  // namespace

bool fmiWashSurfaceNodeLinks(const NodePointLocator& top, FmWashSurfaceMap& surface, hid_t group,
                             std::vector<bool>& linkedNodes) {
  EWsIdTable table(2, group, true, false);
  meshrec& mesh = me2DMesh();
  surface.assign(linkedNodes.size(), nullptr);
  EWsIdRows columns(2);
  bool written = true;
  int visited = 0;
  auto write = [&] {
    written = table.AppendRows(columns) && table.Flush() && written;
    columns[0].clear(), columns[1].clear();
  };
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    const std::size_t index = static_cast<std::size_t>(n->id - 1);
    if (n->id < 1 || index >= linkedNodes.size()) continue;
    // A 2D node over an empty cell of the top-surface grid has no node to link; a later pass may.
    const noderec* under = noFindNearestNode(top, n->x, n->y, n->z);
    surface[index] = under;
    if (under && !linkedNodes[index]) {
      linkedNodes[index] = true;
      columns[0].push_back(n->id);
      columns[1].push_back(under->id);
    }
    if (++visited > kVisitsPerWrite) {
      write();
      visited = 0;
    }
  }
  write();
  return written;
}

bool fmiWashSurfaceElementLinks(const FmWashSurfaceMap& surface, hid_t group) {
  EWsIdTable table(2, group, true, false);
  EWsIdRows columns(2);
  auto under = [&](const noderec* n) -> const noderec* {
    const std::size_t index = n ? static_cast<std::size_t>(n->id - 1) : surface.size();
    return n && n->id >= 1 && index < surface.size() ? surface[index] : nullptr;
  };
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) {
    std::set<int> ids;
    for (int k = 0; k < e->numNodes; ++k)
      if (const noderec* top = under(e->nodes[static_cast<std::size_t>(k)])) ids.insert(top->id);
    const noderec* first = e->numNodes > 0 ? under(e->nodes[0]) : nullptr;
    if (!first) continue;
    for (const elementlinkrec* use = first->elementUses; use; use = use->next)
      if (use->element && holdsAll(use->element, ids)) {
        columns[0].push_back(e->id);
        columns[1].push_back(use->element->id);
        break;
      }
  }
  return table.AppendRows(columns) && table.Flush();
}
