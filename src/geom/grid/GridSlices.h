#pragma once
// One view of either grid for the edits that add or remove whole slices (rows, columns, layers):
// counts, codes and edges by index direction (0 i, 1 j, 2 k; the 2D grid has one layer), records
// by index, walks over a slice, index shifts and re-filing by recomputed id.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/GridNodes.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"

struct gridrec;

class GridSlices {
 public:
  GridSlices(gridrec& grid, bool is2D) : m_grid(grid), m_is2D(is2D) {}

  int code(int direction) const;
  // Cells along the direction; 1 along k of the 2D grid.
  int count(int direction) const;
  const std::vector<double>& edges(int direction) const;
  // The direction's axis takes the edges, their count and their last value as its length.
  void setEdges(int direction, std::vector<double> edges) const;

  int cellId(int i, int j, int k) const;
  int nodeId(int i, int j, int k) const;
  // Null outside the grid.
  gridcellrec* cell(int i, int j, int k) const;
  gridnoderec* node(int i, int j, int k) const;

  // f(i, j, k) for every cell (or node) whose index along the direction is index, the other
  // directions running in i, j, k order.
  void forEachInSlice(int direction, int index, bool nodes, const std::function<void(int, int, int)>& f) const;
  // A node's indices follow from its id, so the node edits give ids while the counts are still the
  // old ones: every node of the grid (those dropped, id below 1, skipped) takes the id it has, its
  // index along the direction moved by amount when above the limit, once the direction holds amount
  // more slices.
  void shiftNodesBeyond(int direction, int limit, int amount) const;
  // The id of the node at these indices once the direction holds amount more slices.
  int nodeIdAfter(GridIndices at, int direction, int amount) const;
  // A cell's indices follow from its place too. How an edit moves the cells along the direction,
  // taken while the counts are the old ones: the indices above limit move by amount; the cells of
  // dropFirst..dropLast - 1 go (none when dropLast is 0).
  struct CellShift {
    int direction = 0, limit = 0, amount = 0;
    int dropFirst = 0, dropLast = 0;
    int oldCounts[3] = {0, 0, 0};
  };
  CellShift cellShift(int direction, int limit, int amount, int dropFirst = 0, int dropLast = 0) const;
  // Files copies of the records of the lists in the grid's arrays, which already have the new sizes
  // and counts: each of cells at the id its old indices give once shifted (those dropped skipped) and
  // the cells of moreCells at moreCellIds, the nodes (those dropped, id below 1, skipped) at the ids
  // they were given. oldCellIds, when given, gets the old id - 1 of each of cells by its new id - 1,
  // -1 for the cells of moreCells.
  void refile(const GridCellArray& cells, const CellShift& shift, const std::vector<gridcellrec>& moreCells,
              const std::vector<int>& moreCellIds, const GridNodeArray& nodes,
              const std::vector<gridnoderec>& moreNodes, std::vector<int>* oldCellIds) const;

  // The node's index along the direction under the present counts.
  int nodeIndex(const gridnoderec& node, int direction) const;
  static int index(const gridcellrec& cell, int direction);
  static int& index(GridIndices& at, int direction);

 private:
  gridrec& m_grid;
  bool m_is2D;
};
