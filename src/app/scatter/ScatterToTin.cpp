#include "app/scatter/ScatterToTin.h"

#include <vector>

#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/cards/TinCentroids.h"
#include "geom/tin/items/TinProperties.h"

namespace {

constexpr int kTinModuleKind = 0;

std::vector<scatterrec*> setsToConvert(bool fromTree) {
  std::vector<scatterrec*> sets;
  if (fromTree) {
    std::vector<ETreeItem*> items;
    ptGetSelectedItemsOfKind(items, TI_SCAT2D);
    for (ETreeItem* item : items)
      if (auto* node = dynamic_cast<ETreeItemScat*>(item); node && node->GetSet()) sets.push_back(node->GetSet());
    return sets;
  }
  scatterlisttype& list = scGet2DScatterList();
  for (scatterrec* s = list.head; s; s = s->next)
    if (s->selected) sets.push_back(s);
  if (sets.empty())
    if (scatterrec* active = scGetActiveScatterSet(list)) sets.push_back(active);
  return sets;
}

// The active points at their current values, in the set's order.
void fillTin(tinrec& tin, const scatterrec& set) {
  for (const vertexrec* p = set.points.head; p; p = p->next) {
    if (!(p->flags & VERTEX_ACTIVE)) continue;
    vertexrec* v = nullptr;
    if (!vrAddVertex(tin.vertices, v, false) || !v) return;
    v->x = p->x, v->y = p->y, v->z = p->scalarValue;
    v->id = p->id;
  }
  vrReverseVertexList(tin.vertices);
}

}  // namespace

bool tnScatterToTins(bool fromTree) {
  for (const scatterrec* set : setsToConvert(fromTree)) {
    tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
    // A TIN that could not be made (the out-of-memory box is shown) leaves the others as they are.
    if (!tin || tnEditNewTin(&tin)) return false;
    fillTin(*tin, *set);
    trRetriangulateTin(tin);
    vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
    tin->vertices.changed = false;
    tin->vertices.dataSetsCurrent = true;
    // Its properties and its "Select TINs" marker show the centre of what was built.
    dpComputeTinCentroids();
    tnSetActiveTin(tin);
    fnRefreshActiveFunction(false, kTinModuleKind);
  }
  return true;
}
