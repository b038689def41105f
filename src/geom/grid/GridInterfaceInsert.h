#pragma once
// Inserting one interface into a grid: the slice of cells (row, column or layer) that holds a
// picked cell is split at a local coordinate; the new slice is numbered right after the picked one
// and its cells carry the picked cells' material, visibility and model data. Everything the grown
// grid needs is allocated before the grid is touched, so running out of memory changes nothing.
#include <cstddef>
#include <functional>

#include "geom/mesh/ElementRecords.h"

// Directions of the index that grows.
inline constexpr int kSplitI = 0, kSplitJ = 1, kSplitK = 2;

// Splits the slice of the cell at the local coordinate along the direction's axis (a coordinate
// beyond the grid's far end is taken at the end). Asks first when the grid holds more than one
// dataset; false on Cancel or when memory runs out (reported), with the grid as it was.
bool geiInsertGridInterface(bool is2D, int direction, const gridcellrec& cell, double local);

// The middle of the cell's slice along the direction's axis, in local coordinates.
double geiSliceMiddle(bool is2D, int direction, const gridcellrec& cell);
// The 0-based position of the cell along x, y and z (index - 1 for a positive code, count - index
// for a negative one).
void geiGetCellAxisIndices(const gridcellrec& cell, int* x, int* y, int* z);

// After a layer split with MODFLOW data: each cell of layer k and its twin below (a copy) meet
// halfway, the old cell keeping its top and the twin the old bottom.
void geiSplitCellElevations(int k);
// After a layer split without them: every node of the new node plane k lies halfway between its
// neighbours in planes k - 1 and k + 1.
void geiAverageNodeLayer(int k);

// How the grown grid's cell array is made (assign(count) unless replaced); a replacement that
// throws std::bad_alloc stands for memory running out.
struct GridRecordSource {
  std::function<void(GridCellArray& cells, std::size_t count)> newCells;
};
void geiSetGridRecordSource(GridRecordSource source);
