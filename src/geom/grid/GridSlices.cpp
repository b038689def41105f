/*
 * Gives slice edits one way to address cells and nodes of the 2D or 3D grid, whatever axes i, j
 * and k lie on. Counts come from the axis codes, and ids from the counts, so a change of counts
 * changes what an index triple refers to. An edit therefore takes its shifts while the old counts
 * stand, resizes the grid, and then calls the re-filing step. That step walks the old records in
 * id order, drops or moves their indices, and copies each to the id computed from the new counts.
 */
#include "geom/grid/GridSlices.h"

#include <cstdlib>
#include <utility>

#include "data/GridNodes.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"

namespace {

std::vector<double>& axisEdges(gridrec& g, int axis) { return axis == 1 ? g.edgesX : axis == 2 ? g.edgesY : g.edgesZ; }

}  // namespace

// The code is signed: its absolute value picks the axis (1 X, 2 Y, otherwise Z), so callers that
// want only the axis take std::abs.
int GridSlices::code(int direction) const {
  return direction == 0 ? m_grid.iAxis : direction == 1 ? m_grid.jAxis : m_grid.kAxis;
}

int GridSlices::count(int direction) const {
  if (m_is2D && direction == 2) return 1;
  return geAxisCellCount(m_grid, code(direction));
}

const std::vector<double>& GridSlices::edges(int direction) const {
  return axisEdges(m_grid, std::abs(code(direction)));
}

// Needs at least one edge, because the last one is read as the length. Edges 0, 10, 25 give 2
// cells and a length of 25.
void GridSlices::setEdges(int direction, std::vector<double> edges) const {
  const int axis = std::abs(code(direction));
  const int n = static_cast<int>(edges.size()) - 1;
  // Read before the move below, which leaves the parameter without its values.
  const double length = edges.back();
  axisEdges(m_grid, axis) = std::move(edges);
  (axis == 1 ? m_grid.countX : axis == 2 ? m_grid.countY : m_grid.countZ) = n;
  (axis == 1 ? m_grid.lengthX : axis == 2 ? m_grid.lengthY : m_grid.lengthZ) = length;
}

int GridSlices::cellId(int i, int j, int k) const {
  if (m_is2D) return geGet2DCellId(i, j, m_grid.iAxis, m_grid.jAxis);
  return geGet3DCellId(i, j, k, m_grid.iAxis, m_grid.jAxis, m_grid.kAxis);
}

int GridSlices::nodeId(int i, int j, int k) const {
  if (m_is2D) return geGet2DNodeId(i, j, m_grid.iAxis, m_grid.jAxis);
  return geGet3DNodeIdInOrder(i, j, k, m_grid.iAxis, m_grid.jAxis);
}

gridcellrec* GridSlices::cell(int i, int j, int k) const {
  const int indices[3] = {i, j, k};
  // Each index is tested on its own, because an index past the end of one direction could still
  // produce an id that belongs to another cell.
  for (int d = 0; d < 3; ++d)
    if (indices[d] < 1 || indices[d] > count(d)) return nullptr;
  const int id = cellId(i, j, k);
  return id >= 1 && id <= static_cast<int>(m_grid.cells.size()) ? m_grid.cells[id - 1] : nullptr;
}

gridnoderec* GridSlices::node(int i, int j, int k) const {
  const int indices[3] = {i, j, k};
  // Nodes run one past the cells in each direction, except along k of the 2D grid, which has a
  // single layer of them.
  for (int d = 0; d < 3; ++d)
    if (indices[d] < 1 || indices[d] > count(d) + (m_is2D && d == 2 ? 0 : 1)) return nullptr;
  const int id = nodeId(i, j, k);
  return id >= 1 && id <= static_cast<int>(m_grid.nodes.size()) ? m_grid.nodes[id - 1] : nullptr;
}

void GridSlices::forEachInSlice(int direction, int index, bool nodes,
                                const std::function<void(int, int, int)>& f) const {
  int last[3];
  for (int d = 0; d < 3; ++d) last[d] = count(d) + (nodes && !(m_is2D && d == 2) ? 1 : 0);
  int first[3] = {1, 1, 1};
  // Pinning both ends to the index makes the loop along this direction run once; the index itself
  // is not checked against the count.
  first[direction] = last[direction] = index;
  for (int i = first[0]; i <= last[0]; ++i)
    for (int j = first[1]; j <= last[1]; ++j)
      for (int k = first[2]; k <= last[2]; ++k) f(i, j, k);
}

GridSlices::SliceShift GridSlices::cellShift(int direction, int limit, int amount, int dropFirst, int dropLast) const {
  SliceShift shift;
  shift.direction = direction, shift.limit = limit, shift.amount = amount;
  shift.dropFirst = dropFirst, shift.dropLast = dropLast;
  for (int d = 0; d < 3; ++d) shift.oldCounts[d] = count(d);
  return shift;
}

GridSlices::SliceShift GridSlices::nodeShift(int direction, int limit, int amount, int dropFirst, int dropLast) const {
  SliceShift shift = cellShift(direction, limit, amount, dropFirst, dropLast);
  // Turns the cell counts into node counts: 4 x 3 x 2 cells have 5 x 4 x 3 nodes, and in the 2D
  // grid 4 x 3 cells have 5 x 4 x 1.
  for (int d = 0; d < 3; ++d) shift.oldCounts[d] += m_is2D && d == 2 ? 0 : 1;
  return shift;
}

int GridSlices::nodeIdAfter(GridIndices at, int direction, int amount) const {
  // Only the i and j node counts enter the id, so an edit along k leaves both as they are and the
  // amount has no effect.
  const int ni = count(0) + 1 + (direction == 0 ? amount : 0), nj = count(1) + 1 + (direction == 1 ? amount : 0);
  return geGetNodeIdFromCounts(m_grid, at.i, at.j, at.k, ni, nj);
}

namespace {

// f(old, id) for the old records in id order (j fastest in the 2D grid and under numbering 0, else
// i), id the new id of each record the shift keeps, from its shifted indices and the id formula.
template <typename IdOf, typename File>
void forEachKept(const GridSlices::SliceShift& shift, bool jFastest, IdOf idOf, File file) {
  size_t old = 0;
  const auto visit = [&](int i, int j, int k) {
    int at[3] = {i, j, k};
    int& along = at[shift.direction];
    // With dropLast at 0 the second test holds for every index, so nothing is dropped. Merging
    // slices 1 and 2 into 3 can use dropFirst 1, dropLast 3, limit 2 and amount -2: old slice 3
    // becomes 1. An insertion with limit 2 and amount 1 moves 3 to 4 and leaves 3 free.
    if (along < shift.dropFirst || along >= shift.dropLast) {
      if (along > shift.limit) along += shift.amount;
      file(old, idOf(at[0], at[1], at[2]));
    }
    // Advances for dropped records too, since it is the position in the old list and must stay in
    // step with the indices.
    ++old;
  };
  const int* before = shift.oldCounts;
  for (int k = 1; k <= before[2]; ++k)
    for (int outer = 1; outer <= before[jFastest ? 0 : 1]; ++outer)
      for (int inner = 1; inner <= before[jFastest ? 1 : 0]; ++inner)
        jFastest ? visit(outer, inner, k) : visit(inner, outer, k);
}

}  // namespace

void GridSlices::refile(const GridCellArray& cells, const SliceShift& cellMoves, const std::vector<gridcellrec>& moreCells,
                        const std::vector<int>& moreCellIds, const GridNodeArray& nodes, const SliceShift& nodeMoves,
                        const std::vector<NewNode>& moreNodes, std::vector<int>* oldCellIds) const {
  // Starting from -1 marks every cell as new; the kept ones are overwritten below.
  if (oldCellIds) oldCellIds->assign(m_grid.cells.size(), -1);
  const bool jFastest = m_is2D || m_grid.numbering == 0;
  const int ni = count(0), nj = count(1);
  forEachKept(
      cellMoves, jFastest, [&](int i, int j, int k) { return geGetCellIdFromCounts(m_grid, i, j, k, ni, nj); },
      [&](size_t old, int id) {
        *m_grid.cells[static_cast<size_t>(id) - 1] = *cells[old];
        if (oldCellIds) (*oldCellIds)[static_cast<size_t>(id) - 1] = static_cast<int>(old);
      });
  // Ids count from 1 and the arrays from 0. The two lists run in parallel, so moreCellIds needs an
  // entry for each cell of moreCells.
  for (size_t n = 0; n < moreCells.size(); ++n) *m_grid.cells[moreCellIds[n] - 1] = moreCells[n];
  forEachKept(
      nodeMoves, jFastest, [&](int i, int j, int k) { return geGetNodeIdFromCounts(m_grid, i, j, k, ni + 1, nj + 1); },
      [&](size_t old, int id) { m_grid.nodes.copyNode(static_cast<size_t>(id) - 1, nodes, old); });
  for (const NewNode& n : moreNodes) {
    gridnoderec* node = m_grid.nodes[static_cast<size_t>(n.id) - 1];
    node->flags = n.flags;
    node->setScalar(n.scalar);
    node->setZ(n.z);
  }
}

int GridSlices::index(const gridcellrec& cell, int direction) {
  return direction == 0 ? cell.i() : direction == 1 ? cell.j() : cell.k();
}

int& GridSlices::index(GridIndices& at, int direction) { return direction == 0 ? at.i : direction == 1 ? at.j : at.k; }
