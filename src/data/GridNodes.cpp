#include "data/GridNodes.h"

#include <new>

#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"

void noReleaseBoundDataSets(const GridNodeOwner& owner) {
  if (!owner.dataBound || !*owner.dataBound) return;
  if (owner.scalars) fnDeleteFunctionList(*owner.scalars);
  if (owner.vectors) fnDeleteFunctionList(*owner.vectors);
  *owner.dataBound = 0;
  if (owner.geometryChanged) *owner.geometryChanged = 1;
}

bool noNewGridNodes(const GridNodeOwner& owner, GridNodeArray& nodes, std::size_t count) {
  noReleaseBoundDataSets(owner);
  try {
    nodes.assign(count);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void noInitGridNodeList(const GridNodeOwner& owner) {
  if (owner.scalars) fnDeleteFunctionList(*owner.scalars);
  if (owner.vectors) fnDeleteFunctionList(*owner.vectors);
  if (owner.dataBound) *owner.dataBound = 0;
  if (owner.geometryChanged) *owner.geometryChanged = 0;
}

void noFreeGridNodes(GridNodeArray& nodes) { nodes.clear(); }
