/*
 * Reduces each column of the 3D grid to one number in two passes. The first walks the layers in
 * rising k and folds every counting item into its column's value and count; the second divides
 * averages, marks the columns that met a counting item and finds the range over them. The layout's
 * callbacks supply all indexing, so the same code serves cells and nodes.
 */
#include "geom/grid/GridColumnStatistics.h"

#include <algorithm>
#include <cfloat>

namespace {

constexpr float kNoActiveValue = -999.0f;

// Adds one counting value to a position; counts are ints, so deep columns cannot wrap.
void accumulate(int method, int k, int layer, int& count, float& value, float v) {
  switch (method) {
    case COLUMN_TOP:
      // Layers arrive in rising k, so the first counting item is the topmost in the numbering and
      // later ones are ignored.
      if (count == 0) count = 1, value = v;
      return;
    case COLUMN_MAXIMUM:
    case COLUMN_MINIMUM:
      // The first item is taken without comparing, because the slot may still hold its initial 0
      // or the -999 left by an inactive item.
      if (count == 0 || (method == COLUMN_MAXIMUM ? v > value : v < value)) value = v;
      count = 1;
      return;
    case COLUMN_LAYER:
      if (k == layer) count = 1, value = v;
      return;
    // Unknown methods land here too and give a sum, as only the average is divided later.
    default:  // average and sum
      value = count == 0 ? v : value + v;
      ++count;
  }
}

}  // namespace

const char* fdiColumnMethodPrefix(int method) {
  static const char* const prefixes[] = {"avg_", "top_", "max_", "min_", "sum_", "lay%d_"};
  // The layer prefix still holds a %d for the caller to fill in. A method out of range gets
  // "max_".
  return method >= 0 && method <= COLUMN_LAYER ? prefixes[method] : prefixes[COLUMN_MAXIMUM];
}

ColumnStep fdiComputeColumnStep(const ColumnLayout& layout, const std::vector<float>& source,
                                const std::function<bool(int item)>& itemCounts, int method, int layer,
                                int firstLayer) {
  ColumnStep step;
  const auto n = static_cast<std::size_t>(layout.numPositions);
  step.values.assign(n, 0.0f);
  step.active.assign(n, 0);
  std::vector<int> counts(n, 0);
  // A first layer below 1 is raised to 1.
  for (int k = std::max(firstLayer, 1); k <= layout.nk; ++k)
    for (int i = 1; i <= layout.ni; ++i)
      for (int j = 1; j <= layout.nj; ++j) {
        const int e = layout.position(i, j), f = layout.item(i, j, k);
        // Skips columns without a position and items that do not exist or lie past the end of the
        // source values.
        if (e < 0 || e >= layout.numPositions || f < 0 || f >= static_cast<int>(source.size())) continue;
        int& c = counts[static_cast<std::size_t>(e)];
        float& value = step.values[static_cast<std::size_t>(e)];
        if (!itemCounts(f)) {
          // Written only while nothing has counted, so an inactive item deeper down cannot wipe
          // out a value already gathered.
          if (c == 0) value = kNoActiveValue;
          continue;
        }
        accumulate(method, k, layer, c, value, source[static_cast<std::size_t>(f)]);
      }
  double minimum = DBL_MAX, maximum = -DBL_MAX;
  for (std::size_t e = 0; e < n; ++e) {
    if (counts[e] == 0) continue;
    // Values 2, 4 and 6 with an inactive item among them sum to 12 over a count of 3, giving 4.
    if (method == COLUMN_AVERAGE) step.values[e] /= static_cast<float>(counts[e]);
    step.active[e] = 1;
    minimum = std::min(minimum, static_cast<double>(step.values[e]));
    maximum = std::max(maximum, static_cast<double>(step.values[e]));
  }
  // With no active column the limits are still crossed, and the step keeps its 0 and 0.
  if (minimum <= maximum) step.minimum = minimum, step.maximum = maximum;
  return step;
}
