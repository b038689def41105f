#include "data/GridNodes.h"

#include <algorithm>
#include <new>

#include "base/memory/RecordArena.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"

void noReleaseBoundDataSets(const GridNodeOwner& owner) {
  if (!owner.dataBound || !*owner.dataBound) return;
  if (owner.scalars) fnDeleteFunctionList(*owner.scalars);
  if (owner.vectors) fnDeleteFunctionList(*owner.vectors);
  *owner.dataBound = 0;
  if (owner.geometryChanged) *owner.geometryChanged = 1;
}

std::unique_ptr<RecordArena> noNewGridNodeArena() {
  return std::make_unique<RecordArena>(sizeof(gridnoderec), alignof(gridnoderec));
}

gridnoderec* noNewGridNode(const GridNodeOwner& owner) {
  noReleaseBoundDataSets(owner);
  try {
    return arNewRecordIn<gridnoderec>(*owner.records);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void noFreeGridNode(const GridNodeOwner& owner, gridnoderec** node) {
  noReleaseBoundDataSets(owner);
  arDeleteRecordIn(*owner.records, *node);
  *node = nullptr;
}

void noInitGridNodeList(const GridNodeOwner& owner) {
  if (owner.scalars) fnDeleteFunctionList(*owner.scalars);
  if (owner.vectors) fnDeleteFunctionList(*owner.vectors);
  if (owner.dataBound) *owner.dataBound = 0;
  if (owner.geometryChanged) *owner.geometryChanged = 0;
}

void noFreeGridNodes(RecordArena& records, std::vector<gridnoderec*>& nodes, int count) {
  const int n = std::min<int>(count, static_cast<int>(nodes.size()));
  for (int i = 0; i < n; ++i) arDeleteRecordIn(records, nodes[i]);
  nodes.clear();
  nodes.shrink_to_fit();
}
