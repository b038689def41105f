#include "io/datafiles/dem/import/DemSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/progress/Progress.h"
#include "io/datafiles/dem/import/DemImportState.h"

namespace {

DemSmoothingOptionsEditor& editor() {
  static DemSmoothingOptionsEditor installed = nullptr;
  return installed;
}

// The raw inverse-square weights of one filter size, by offset; 0 at the centre.
struct RawWeights {
  int half = 1;
  std::vector<float> weights;  // (2 half + 1)^2, column offset major
  float At(int a, int b) const { return weights[static_cast<std::size_t>((a + half) * (2 * half + 1) + b + half)]; }
};

RawWeights rawWeights(int size, double dx, double dy) {
  RawWeights raw;
  raw.half = size / 2;
  const int side = 2 * raw.half + 1;
  raw.weights.assign(static_cast<std::size_t>(side * side), 0.0f);
  for (int a = -raw.half; a <= raw.half; ++a)
    for (int b = -raw.half; b <= raw.half; ++b) {
      if (a == 0 && b == 0) continue;
      const float d2 = static_cast<float>((a * dx) * (a * dx) + (b * dy) * (b * dy));
      raw.weights[static_cast<std::size_t>((a + raw.half) * side + b + raw.half)] = d2 > 0.0f ? 1.0f / d2 : 0.0f;
    }
  return raw;
}

// Which neighbour offsets of an index lie inside 0..count-1, as the distances to the two ends
// (capped at the filter's half width): the boundary situation along one axis.
int reach(int index, int count, int half, bool low) {
  const int room = low ? index : count - 1 - index;
  return room < half ? room : half;
}

// The weighted sum of an interior cell whose whole neighbourhood holds values: the general sum
// without its boundary and missing-value tests, in the same order, so the result is the same float.
// The cells just updated south of it in its own column come last: the next cell waits only on them.
template <int kHalf>
float interiorSum(const demcellrec* const* columns, int j, const float* weights) {
  constexpr int kSide = 2 * kHalf + 1;
  float sum = 0.0f;
  for (int a = 0; a < kSide; ++a) {
    const demcellrec* neighbours = columns[a] + (j - kHalf);
    const float* row = weights + a * kSide;
    for (int b = a == kHalf ? kHalf : 0; b < kSide; ++b) sum += row[b] * neighbours[b].elevation;
  }
  for (int b = 0; b < kHalf; ++b) sum += weights[kHalf * kSide + b] * columns[kHalf][j - kHalf + b].elevation;
  return sum;
}

// The new value of a cell: the sum, its change from the reference limited. Written as selections,
// not branches: on rough ground the direction of the limit changes from cell to cell.
float limitedChange(float smoothed, float reference, float limit) {
  smoothed = std::fabs(smoothed) < 1e-6f ? 0.0f : smoothed;
  const float raised = smoothed - reference > limit ? reference + limit : smoothed;
  return reference - smoothed > limit ? reference - limit : raised;
}

}  // namespace

DemSmoothingOptions& dmSmoothingOptions() {
  static DemSmoothingOptions options;
  return options;
}

void dmiFreeStoredElevations() {
  std::vector<float>().swap(dmDEMImportState().storedElevations);
}

void dmSetSmoothingOptionsEditor(DemSmoothingOptionsEditor installed) { editor() = installed; }

bool dmEditSmoothingOptions() { return editor() && editor()(dmSmoothingOptions()); }

void dmSmoothDEM() {
  demimportrec& state = dmDEMImportState();
  const DemSmoothingOptions& options = dmSmoothingOptions();
  const int ncols = state.ncols, nrows = state.nrows;
  if (!state.HasGrid() || ncols <= 0 || nrows <= 0) return;
  const RawWeights raw = rawWeights(options.filterSize == 5 ? 5 : 3, state.dx, state.dy);
  const int half = raw.half, side = 2 * half + 1;
  dmiFreeStoredElevations();
  if (options.storeElevations) {
    state.storedElevations.resize(static_cast<std::size_t>(ncols) * nrows);
    for (int i = 0; i < ncols; ++i)
      for (int j = 0; j < nrows; ++j)
        state.storedElevations[static_cast<std::size_t>(i) * nrows + j] = state.cells[i][j].elevation;
  }
  // The sum of the raw weights inside the grid for every boundary situation: the reach west, east,
  // south and north, each 0..half.
  const int situations = half + 1;
  std::vector<float> sums(static_cast<std::size_t>(situations * situations * situations * situations), 0.0f);
  const auto situation = [&](int west, int east, int south, int north) {
    return static_cast<std::size_t>(((west * situations + east) * situations + south) * situations + north);
  };
  for (int w = 0; w <= half; ++w)
    for (int e = 0; e <= half; ++e)
      for (int s = 0; s <= half; ++s)
        for (int n = 0; n <= half; ++n) {
          float sum = 0.0f;
          for (int a = -w; a <= e; ++a)
            for (int b = -s; b <= n; ++b) sum += raw.At(a, b);
          sums[situation(w, e, s, n)] = sum;
        }
  // The filter of every boundary situation: the cell's own weight, and the neighbours inside the grid
  // sharing 1 - ratio by their raw weights (a lone cell keeps its value).
  const float ratio = static_cast<float>(options.filterRatio);
  const float limit = static_cast<float>(options.maxElevationChange);
  const std::size_t cellsPerFilter = static_cast<std::size_t>(side * side);
  const auto offset = [&](int a, int b) { return static_cast<std::size_t>((a + half) * side + b + half); };
  std::vector<float> filters(sums.size() * cellsPerFilter, 0.0f);
  for (int w = 0; w <= half; ++w)
    for (int e = 0; e <= half; ++e)
      for (int s = 0; s <= half; ++s)
        for (int n = 0; n <= half; ++n) {
          float* filter = &filters[situation(w, e, s, n) * cellsPerFilter];
          const float sum = sums[situation(w, e, s, n)];
          filter[offset(0, 0)] = sum > 0.0f ? ratio : 1.0f;
          for (int a = -w; a <= e; ++a)
            for (int b = -s; b <= n; ++b)
              if ((a != 0 || b != 0) && sum > 0.0f) filter[offset(a, b)] = (1.0f - ratio) / sum * raw.At(a, b);
        }
  std::vector<float> cleared(cellsPerFilter);
  // Most cells lie inside the grid with every neighbour holding a value; they take the interior
  // filter directly. Which cells hold values does not change while smoothing.
  const float* interior = &filters[situation(half, half, half, half) * cellsPerFilter];
  const bool interiorAllPositive = std::all_of(interior, interior + cellsPerFilter, [](float w) { return w > 0.0f; });
  std::vector<char> fullColumns(static_cast<std::size_t>(ncols));
  for (int i = 0; i < ncols; ++i)
    fullColumns[static_cast<std::size_t>(i)] = std::all_of(
        state.cells[i].begin(), state.cells[i].begin() + nrows, [](const demcellrec& c) { return c.HasValue(); });
  // One cell of a pass: the interior filter where the whole neighbourhood holds values, else the
  // filter of its boundary situation with the neighbours that hold none left out.
  std::vector<demcellrec*> columnData(static_cast<std::size_t>(ncols));
  for (int i = 0; i < ncols; ++i) columnData[static_cast<std::size_t>(i)] = state.cells[i].data();
  std::vector<char> fastColumns(static_cast<std::size_t>(ncols));
  for (int i = half; i < ncols - half; ++i)
    fastColumns[static_cast<std::size_t>(i)] =
        interiorAllPositive && std::all_of(fullColumns.begin() + (i - half), fullColumns.begin() + (i + half + 1),
                                           [](char full) { return full != 0; });
  const auto smoothCell = [&](int i, int j) {
    demcellrec& cell = columnData[static_cast<std::size_t>(i)][j];
    const float reference = state.storedElevations.empty()
                                ? cell.elevation
                                : state.storedElevations[static_cast<std::size_t>(i) * nrows + j];
    if (fastColumns[static_cast<std::size_t>(i)] && j >= half && j < nrows - half) {
      const demcellrec* const* columns = &columnData[static_cast<std::size_t>(i - half)];
      const float smoothed = half == 1 ? interiorSum<1>(columns, j, interior) : interiorSum<2>(columns, j, interior);
      cell.elevation = limitedChange(smoothed, reference, limit);
      return;
    }
    if (!cell.HasValue()) return;
    const int west = reach(i, ncols, half, true), east = reach(i, ncols, half, false);
    const int south = reach(j, nrows, half, true), north = reach(j, nrows, half, false);
    const float* weights = &filters[situation(west, east, south, north) * cellsPerFilter];
    // Neighbours without a value drop out; the rest, the cell's own weight included, sum to 1 again.
    const auto column = [&](int a) { return columnData[static_cast<std::size_t>(i + a)]; };
    bool missing = false;
    for (int a = -west; a <= east && !missing; ++a)
      for (int b = -south; b <= north; ++b)
        if (!column(a)[j + b].HasValue()) missing = true;
    if (missing) {
      std::copy(weights, weights + cellsPerFilter, cleared.begin());
      float total = 0.0f;
      for (int a = -west; a <= east; ++a)
        for (int b = -south; b <= north; ++b) {
          if (!column(a)[j + b].HasValue()) cleared[offset(a, b)] = 0.0f;
          total += cleared[offset(a, b)];
        }
      if (total > 0.0f)
        for (float& w : cleared) w /= total;
      weights = cleared.data();
    }
    // The same order as the interior sum: the cells just updated south of this one come last.
    float smoothed = 0.0f;
    const auto add = [&](int a, int b) {
      const float w = weights[offset(a, b)];
      if (w > 0.0f) smoothed += w * column(a)[j + b].elevation;
    };
    for (int a = -west; a <= east; ++a)
      for (int b = a == 0 ? 0 : -south; b <= north; ++b) add(a, b);
    for (int b = -south; b < 0; ++b) add(0, b);
    cell.elevation = limitedChange(smoothed, reference, limit);
  };
  for (int pass = 1; pass <= options.iterationCount; ++pass) {
    char text[64];
    std::snprintf(text, sizeof text, "Smoothing for iteration %d", pass);
    utShowProgress(0.0, text, 0);
    const int every = ncols / 20;
    for (int i = 0; i < ncols; ++i) {
      if (every == 0 || i % every == 0) utShowProgress(static_cast<double>(i) / ncols, text, 1);
      for (int j = 0; j < nrows; ++j) smoothCell(i, j);
    }
    utShowProgress(1.0, text, 2);
  }
}
