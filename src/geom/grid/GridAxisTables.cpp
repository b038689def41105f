/*
 * Converts cell and node indices between numbering orders through tables built beforehand for one
 * target order. The 2D and 3D grids each have their own static set, which must be built before a
 * conversion and freed afterwards. Conversions also read the grid's current cell counts, so the
 * grid must keep its dimensions while its tables are in use.
 */
#include "geom/grid/GridAxisTables.h"

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridRecord.h"

namespace {

// The tables of one axis: per target output, the index contributed by each 0-based position.
struct AxisTable {
  // The first index is the output and the second the position along the axis. Only the output that
  // the axis feeds has nonzero entries by design, the others hold 0.
  std::array<std::vector<int>, 3> cell, node;
};

struct TableSet {
  std::array<AxisTable, 3> axes;
  // With 0 outputs, as after freeing, a conversion writes nothing and leaves the caller's
  // variables as they were.
  int outputs = 0;
};

TableSet set3D, set2D;

void freeSet(TableSet& set) {
  set = TableSet{};
}

// With n = 4, cell positions 0 to 3 give 1 to 4, or 4 to 1 when reversed; node positions 0 to 4
// give 1 to 5, or 5 to 1. Both tables have n + 1 entries, and the last cell entry belongs to no
// cell.
void fillAxis(AxisTable& table, int n, int output, bool reversed, int outputs) {
  for (int s = 0; s < outputs; ++s) {
    table.cell[s].assign(n + 1, 0);
    table.node[s].assign(n + 1, 0);
  }
  for (int p = 0; p <= n; ++p) {
    table.cell[output][p] = reversed ? n - p : p + 1;
    table.node[output][p] = reversed ? n + 1 - p : p + 1;
  }
}

bool build(TableSet& set, const gridrec& grid, const int* targets, int outputs, const char* routine) {
  freeSet(set);
  set.outputs = outputs;
  try {
    for (int axis = 1; axis <= 3; ++axis) {
      int output = -1;
      bool reversed = false;
      for (int s = 0; s < outputs; ++s) {
        // A negative target code means that the output counts down along this axis.
        if (targets[s] == -axis) reversed = true;
        if (output < 0 && std::abs(targets[s]) == axis) output = s;
      }
      // The 2D set has no tables for the axis the grid does not use; an axis t1 does not name
      // goes to the second output.
      if (outputs == 2) {
        const std::vector<double>& edges = axis == 1 ? grid.edgesX : axis == 2 ? grid.edgesY : grid.edgesZ;
        if (edges.empty()) continue;
        if (output < 0) output = 1;
      }
      // An axis that no target names keeps empty tables, which convert counts as 0.
      if (output < 0) continue;
      fillAxis(set.axes[axis - 1], geAxisCellCount(grid, axis), output, reversed, outputs);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    freeSet(set);
    return false;
  }
  return true;
}

// The 0-based position along its axis of an index given with its direction code.
int positionOf(const gridrec& grid, int index, int code, bool node) {
  // A negative code counts from the far end. With n = 4, cell 1 is at position 3 and node 1 at
  // position 4.
  const int n = geAxisCellCount(grid, code);
  if (code > 0) return index - 1;
  return node ? n + 1 - index : n - index;
}

// Each output is the sum of one entry per source index, and the zeros let through only the axis
// that feeds it. From order (1, 2, 3) to target (3, 1, 2), the indices (2, 5, 1) become (1, 2, 5).
// Codes must be 1 to 3 or their negatives, and indices must lie within the grid, as neither is
// checked.
void convert(const TableSet& set, const gridrec& grid, const int* indices, const int* codes, int count, int** out,
             bool node) {
  for (int s = 0; s < set.outputs; ++s) {
    int sum = 0;
    for (int d = 0; d < count; ++d) {
      const AxisTable& table = set.axes[std::abs(codes[d]) - 1];
      const std::vector<int>& entries = node ? table.node[s] : table.cell[s];
      if (entries.empty()) continue;  // a missing table counts 0
      sum += entries[positionOf(grid, indices[d], codes[d], node)];
    }
    *out[s] = sum;
  }
}

}  // namespace

bool geInitialize3DGridXYZArrays(int t1, int t2, int t3) {
  const int targets[3] = {t1, t2, t3};
  return build(set3D, ge3DGrid(), targets, 3, "geInitialize3DGridXYZArrays");
}

void geFree3DGridXYZArrays() { freeSet(set3D); }

bool geInitialize2DGridXYZArrays(int t1, int t2) {
  const int targets[2] = {t1, t2};
  return build(set2D, ge2DGrid(), targets, 2, "geInitialize2DGridXYZArrays");
}

void geFree2DGridXYZArrays() { freeSet(set2D); }

void geConvert3DCellIndices(int i, int j, int k, int* oi, int* oj, int* ok, int s1, int s2, int s3) {
  // The indices are copies, so the output pointers may point to the caller's own i, j and k.
  const int indices[3] = {i, j, k}, codes[3] = {s1, s2, s3};
  int* out[3] = {oi, oj, ok};
  convert(set3D, ge3DGrid(), indices, codes, 3, out, false);
}

void geConvert3DNodeIndices(int i, int j, int k, int* oi, int* oj, int* ok, int s1, int s2, int s3) {
  const int indices[3] = {i, j, k}, codes[3] = {s1, s2, s3};
  int* out[3] = {oi, oj, ok};
  convert(set3D, ge3DGrid(), indices, codes, 3, out, true);
}

void geConvert2DCellIndices(int i, int j, int* oi, int* oj, int s1, int s2) {
  const int indices[2] = {i, j}, codes[2] = {s1, s2};
  int* out[2] = {oi, oj};
  convert(set2D, ge2DGrid(), indices, codes, 2, out, false);
}

void geConvert2DNodeIndices(int i, int j, int* oi, int* oj, int s1, int s2) {
  const int indices[2] = {i, j}, codes[2] = {s1, s2};
  int* out[2] = {oi, oj};
  convert(set2D, ge2DGrid(), indices, codes, 2, out, true);
}
