/*
 * Keeps the node records and their z and scalar columns in step, and lets a single record reach
 * its columns through the filed arrays. A rebuild drops the datasets bound to the old geometry
 * before it allocates new nodes.
 */
#include "data/GridNodes.h"

#include <bit>
#include <cstdint>
#include <new>
#include <utility>

#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"

void noReleaseBoundDataSets(const GridNodeOwner& owner) {
  if (!owner.dataBound || !*owner.dataBound) return;
  if (owner.scalars) fnDeleteFunctionList(*owner.scalars);
  if (owner.vectors) fnDeleteFunctionList(*owner.vectors);
  *owner.dataBound = 0;
  if (owner.geometryChanged) *owner.geometryChanged = 1;
}

// The datasets are released before memory is asked for, so they are gone even when this returns
// false.
bool noNewGridNodes(const GridNodeOwner& owner, GridNodeArray& nodes, std::size_t count, bool ownZ) {
  noReleaseBoundDataSets(owner);
  try {
    nodes.assign(count);
    if (ownZ) nodes.giveOwnZ(0.0);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Deletes the datasets whether bound or not, and clears geometryChanged where the release above
// sets it.
void noInitGridNodeList(const GridNodeOwner& owner) {
  if (owner.scalars) fnDeleteFunctionList(*owner.scalars);
  if (owner.vectors) fnDeleteFunctionList(*owner.vectors);
  if (owner.dataBound) *owner.dataBound = 0;
  if (owner.geometryChanged) *owner.geometryChanged = 0;
}

void noFreeGridNodes(GridNodeArray& nodes) { nodes.clear(); }

void GridNodeArray::assign(std::size_t count) {
  // Allocated before the old records are touched, so a failure here leaves the array whole; the
  // later swap cannot throw.
  Column<float> freshScalars(count, 0.0f);
  RecordArray<gridnoderec>::assign(count);
  scalars.swap(freshScalars);
  dropOwnZ();
}

void GridNodeArray::assignLike(const GridNodeArray& other, std::size_t count) {
  // Built aside and moved in last, so a throw changes nothing here.
  GridNodeArray fresh;
  fresh.assign(count);
  if (other.hasOwnZ()) fresh.giveOwnZ(0.0);
  *this = std::move(fresh);
}

void GridNodeArray::copyNode(std::size_t to, const GridNodeArray& other, std::size_t from) {
  (*this)[to]->flags = other[from]->flags;
  scalars[to] = other.scalars[from];
  // When the source has no z column, the node keeps the z it has.
  if (hasOwnZ()) z[to] = other.zAt(from, z[to]);
}

void GridNodeArray::clear() {
  RecordArray<gridnoderec>::clear();
  dropOwnZ();
  Column<float>().swap(scalars);
}

void GridNodeArray::dropOwnZ() { Column<double>().swap(z); }

void GridNodeArray::giveOwnZ(double flat) {
  // An existing column is left alone, so a repeated call loses no z.
  if (z.empty()) z.assign(size(), flat);
}

void GridNodeArray::setZAt(std::size_t index, double value, double flat) {
  if (!hasOwnZ()) {
    // Compares bits, not values: -0.0 against a flat 0.0 makes the column, while a NaN identical
    // to flat does not.
    if (std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(flat)) return;
    giveOwnZ(flat);
  }
  z[index] = value;
}

void gridnoderec::setZ(double value) {
  const GridNodeFiling* filing = nullptr;
  // Positions count from 1 so that 0 can mean not filed, in which case nothing is written.
  if (const std::size_t position = noFindFiledNode(this, &filing))
    const_cast<GridNodeArray&>(*filing->nodes).setZAt(position - 1, value, filing->flatZ ? *filing->flatZ : 0.0);
}

void gridnoderec::setScalar(float value) {
  const GridNodeFiling* filing = nullptr;
  if (const std::size_t position = noFindFiledNode(this, &filing))
    const_cast<GridNodeArray&>(*filing->nodes).scalars[position - 1] = value;
}

// Stores the pointers only, so the array and the flat z must outlive the filing.
void noFileGridNodes(bool grid2D, const GridNodeArray* nodes, const double* flatZ) {
  noFiledNodeArrays[grid2D ? 1 : 0] = {nodes, flatZ};
}
