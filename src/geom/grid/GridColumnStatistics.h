#pragma once
// One value per ij column of the 3D grid from the values of its cells (or nodes): the average, the
// first active value (from the top of the numbering), the maximum, the minimum or the sum of the
// items that count, or the value of one layer. Positions that met no counting item are inactive and
// hold -999 when they met inactive items only.
#include <functional>
#include <vector>

enum ColumnMethod : int {
  COLUMN_AVERAGE = 0, COLUMN_TOP = 1, COLUMN_MAXIMUM = 2, COLUMN_MINIMUM = 3, COLUMN_SUM = 4, COLUMN_LAYER = 5,
};

// The name prefix of a method's new dataset ("avg_", ..., "lay<layer>_").
const char* fdiColumnMethodPrefix(int method);

struct ColumnLayout {
  int ni = 0, nj = 0, nk = 0;
  int numPositions = 0;
  std::function<int(int i, int j)> position;    // 0-based 2D position of column (i, j)
  std::function<int(int i, int j, int k)> item;  // 0-based 3D item; -1 when there is none
};

struct ColumnStep {
  std::vector<float> values;
  std::vector<unsigned char> active;
  double minimum = 0.0, maximum = 0.0;  // over the active positions; 0 and 0 when there are none
};

// Layers firstLayer..nk are visited (1-based); itemCounts says whether an item is active.
ColumnStep fdiComputeColumnStep(const ColumnLayout& layout, const std::vector<float>& source,
                                const std::function<bool(int item)>& itemCounts, int method, int layer,
                                int firstLayer);
