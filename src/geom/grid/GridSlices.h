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
  // The id of the node at these indices once the direction holds amount more slices.
  int nodeIdAfter(GridIndices at, int direction, int amount) const;
  // A cell's or node's id and indices follow from its place. How an edit moves the cells or the nodes
  // along the direction, taken while the counts are the old ones: the indices above limit move by
  // amount; the slices dropFirst..dropLast - 1 go (none when dropLast is 0).
  struct SliceShift {
    int direction = 0, limit = 0, amount = 0;
    int dropFirst = 0, dropLast = 0;
    int oldCounts[3] = {0, 0, 0};  // of cells or of nodes
  };
  SliceShift cellShift(int direction, int limit, int amount, int dropFirst = 0, int dropLast = 0) const;
  SliceShift nodeShift(int direction, int limit, int amount, int dropFirst = 0, int dropLast = 0) const;
  // A node an edit adds, filed at its id.
  struct NewNode {
    int id = 0;
    unsigned char flags = GRID_NODE_ACTIVE | GRID_NODE_SHOWN;
    double z = 0.0;
    float scalar = 0.0f;
  };
  // Files copies of the records of the lists in the grid's arrays, which already have the new sizes
  // and counts (and a z column when the old nodes had one): each of cells and of nodes at the id its
  // old indices give once shifted (those dropped skipped), the cells of moreCells at moreCellIds and
  // the nodes of moreNodes at their ids. oldCellIds, when given, gets the old id - 1 of each of cells
  // by its new id - 1, -1 for the cells of moreCells.
  void refile(const GridCellArray& cells, const SliceShift& cellMoves, const std::vector<gridcellrec>& moreCells,
              const std::vector<int>& moreCellIds, const GridNodeArray& nodes, const SliceShift& nodeMoves,
              const std::vector<NewNode>& moreNodes, std::vector<int>* oldCellIds) const;

  static int index(const gridcellrec& cell, int direction);
  static int& index(GridIndices& at, int direction);

 private:
  gridrec& m_grid;
  bool m_is2D;
};
