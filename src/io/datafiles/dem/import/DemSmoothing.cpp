#include "io/datafiles/dem/import/DemSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ranges>
#include <span>
#include <type_traits>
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

// Four cells at a time in the compiler's vector types, which need no instruction set of their own.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));
constexpr int kLanes = 4;

// The scalar limitedChange, lane by lane.
Lanes limitedChange(Lanes smoothed, Lanes reference, float limit) {
  const Lanes magnitude = reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(smoothed) & 0x7FFFFFFF);
  smoothed = magnitude < 1e-6f ? Lanes{} : smoothed;
  const Lanes raised = smoothed - reference > limit ? reference + limit : smoothed;
  return reference - smoothed > limit ? reference - limit : raised;
}

// A pass is a chain along each column: a cell waits on the one just updated south of it. Columns
// next to each other run side by side in the lanes, each kSkew rows behind its west neighbour,
// which by then has updated every cell the next one reads and the east one none of them: the same
// values as one column after the other, with four chains in flight. A skew of more than kHalf + 1
// rows gives a lane's new values a step more before the lane east of it reads them. Each lane's
// window of its neighbourhood moves up a row a step, so a step reads one new row of each column
// offset.
template <int kHalf>
class InteriorStrip {
 public:
  static constexpr int kSide = 2 * kHalf + 1, kSkew = kHalf + 2;

  // columns: the strip's kLanes columns and kHalf more on each side; reference: the elevations the
  // change is limited from, by column of the grid (null: the cells' own before the pass); ahead:
  // the kLanes columns the next strip reads first (null: none), fetched into the cache meanwhile.
  InteriorStrip(demcellrec* const* columns, int firstColumn, int nrows, const float* reference,
                const demcellrec* const* ahead) {
    std::copy(columns, columns + kLanes + 2 * kHalf, columns_);
    if (reference)
      for (int k = 0; k < kLanes; ++k) reference_[k] = reference + static_cast<std::size_t>(firstColumn + k) * nrows;
    if (ahead) std::copy(ahead, ahead + kLanes, ahead_);
  }

  // The lanes' first step at which every lane's row is an interior row, and the step after the last.
  static int firstStep() { return kHalf + kSkew * (kLanes - 1); }
  static int endStep(int nrows) { return nrows - kHalf; }
  // The row of a lane at a step.
  static int rowOf(int step, int lane) { return step - kSkew * lane; }

  // Steps first..end-1, with the interior filter (column offset major).
  void Smooth(int first, int end, const float* filter, float limit) {
    if (reference_[0])
      Steps<true>(first, end, filter, limit);
    else
      Steps<false>(first, end, filter, limit);
  }

 private:
  template <bool kStored>
  void Steps(int first, int end, const float* filter, float limit) {
    Lanes weights[kSide * kSide];
    for (int n = 0; n < kSide * kSide; ++n) weights[n] = Lanes{} + filter[n];
    Lanes window[kSide][kSide];
    for (int a = 0; a < kSide; ++a)
      for (int b = 0; b < kSide; ++b) window[a][b] = Row(a, first + b - kHalf);
    for (int step = first;;) {
      // A cache line holds eight cells.
      if (ahead_[0] && step % 8 == 0)
        for (const demcellrec* column : ahead_) __builtin_prefetch(column + step);
      // The order of the scalar sum: the cells just updated south of this one come last.
      Lanes sum{};
      for (int a = 0; a < kSide; ++a)
        for (int b = a == kHalf ? kHalf : 0; b < kSide; ++b) sum += weights[a * kSide + b] * window[a][b];
      for (int b = 0; b < kHalf; ++b) sum += weights[kHalf * kSide + b] * window[kHalf][b];
      const Lanes smoothed = limitedChange(sum, kStored ? Reference(step) : window[kHalf][kHalf], limit);
      for (int k = 0; k < kLanes; ++k) columns_[kHalf + k][rowOf(step, k)].elevation = smoothed[k];
      // The last step reads no row beyond the columns' ends.
      if (++step == end) break;
      for (int a = 0; a < kSide; ++a)
        for (int b = 0; b + 1 < kSide; ++b) window[a][b] = window[a][b + 1];
      window[kHalf][kHalf - 1] = smoothed;
      for (int a = 0; a < kSide; ++a) window[a][kSide - 1] = Row(a, step + kHalf);
    }
  }

  // The elevations of column offset a (0 = kHalf columns west) at each lane's row of a step.
  Lanes Row(int a, int step) const {
    return Lanes{columns_[a][rowOf(step, 0)].elevation, columns_[a + 1][rowOf(step, 1)].elevation,
                 columns_[a + 2][rowOf(step, 2)].elevation, columns_[a + 3][rowOf(step, 3)].elevation};
  }
  Lanes Reference(int step) const {
    return Lanes{reference_[0][rowOf(step, 0)], reference_[1][rowOf(step, 1)], reference_[2][rowOf(step, 2)],
                 reference_[3][rowOf(step, 3)]};
  }

  demcellrec* columns_[kLanes + 2 * kHalf];
  const float* reference_[kLanes] = {};
  const demcellrec* ahead_[kLanes] = {};
};

}  // namespace

DemSmoothingOptions& dmSmoothingOptions() {
  static DemSmoothingOptions options;
  return options;
}

void dmiFreeStoredElevations() {
  decltype(demimportrec::storedElevations)().swap(dmDEMImportState().storedElevations);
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
  if (options.storeElevations) state.storedElevations.reserve(static_cast<std::size_t>(ncols) * nrows);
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
  std::vector<demcellrec*> columnData(static_cast<std::size_t>(ncols));
  for (int i = 0; i < ncols; ++i) columnData[static_cast<std::size_t>(i)] = state.cells[i].data();
  // Whether each column holds a value in every cell, and its stored elevations, are taken just
  // before the first pass reaches it, while its cells are in the cache for their smoothing.
  std::vector<char> fullColumns(static_cast<std::size_t>(ncols)), fastColumns(static_cast<std::size_t>(ncols));
  int prepared = 0;
  const auto prepareThrough = [&](int last) {
    for (; prepared <= last && prepared < ncols; ++prepared) {
      const std::span<const demcellrec> cells(columnData[static_cast<std::size_t>(prepared)], nrows);
      if (options.storeElevations) {
        const auto elevations = std::views::transform(cells, &demcellrec::elevation);
        state.storedElevations.insert(state.storedElevations.end(), elevations.begin(), elevations.end());
      }
      std::uint32_t flags = 1u;
      for (const demcellrec& cell : cells) flags &= cell.flags;
      fullColumns[static_cast<std::size_t>(prepared)] = static_cast<char>(flags & 1u);
      if (const int centre = prepared - half; centre >= half)
        fastColumns[static_cast<std::size_t>(centre)] =
            interiorAllPositive && std::all_of(&fullColumns[static_cast<std::size_t>(centre - half)],
                                               &fullColumns[static_cast<std::size_t>(prepared)] + 1,
                                               [](char full) { return full != 0; });
    }
  };
  // One cell of a pass: the interior filter where the whole neighbourhood holds values, else the
  // filter of its boundary situation with the neighbours that hold none left out.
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
  // A strip of kLanes columns from column i, false when its columns are too short for one interior
  // step; the rows at its ends cell by cell in the same staggered order.
  const auto smoothStrip = [&](auto halfWidth, int i, const float* reference) {
    using Strip = InteriorStrip<decltype(halfWidth)::value>;
    const int first = Strip::firstStep(), end = Strip::endStep(nrows);
    if (first >= end) return false;
    const auto cellsOfStep = [&](int step) {
      for (int k = 0; k < kLanes; ++k)
        if (const int j = Strip::rowOf(step, k); j >= 0 && j < nrows) smoothCell(i + k, j);
    };
    for (int step = 0; step < first; ++step) cellsOfStep(step);
    const bool nextStrip = i + 2 * kLanes + half <= ncols;
    Strip(&columnData[static_cast<std::size_t>(i - half)], i, nrows, reference,
          nextStrip ? &columnData[static_cast<std::size_t>(i + kLanes + half)] : nullptr)
        .Smooth(first, end, interior, limit);
    for (int step = end; Strip::rowOf(step, kLanes - 1) < nrows; ++step) cellsOfStep(step);
    return true;
  };
  for (int pass = 1; pass <= options.iterationCount; ++pass) {
    char text[64];
    std::snprintf(text, sizeof text, "Smoothing for iteration %d", pass);
    utShowProgress(0.0, text, 0);
    const int every = std::max(ncols / 20, 1);
    const float* reference = pass > 1 && !state.storedElevations.empty() ? state.storedElevations.data() : nullptr;
    for (int i = 0, report = 0; i < ncols;) {
      if (i >= report) utShowProgress(static_cast<double>(i) / ncols, text, 1), report = (i / every + 1) * every;
      prepareThrough(i + kLanes - 1 + half);
      const bool strip = i + kLanes <= ncols && std::all_of(&fastColumns[static_cast<std::size_t>(i)],
                                                            &fastColumns[static_cast<std::size_t>(i)] + kLanes,
                                                            [](char fast) { return fast != 0; });
      if (strip && (half == 1 ? smoothStrip(std::integral_constant<int, 1>{}, i, reference)
                              : smoothStrip(std::integral_constant<int, 2>{}, i, reference))) {
        i += kLanes;
      } else {
        for (int j = 0; j < nrows; ++j) smoothCell(i, j);
        ++i;
      }
    }
    utShowProgress(1.0, text, 2);
  }
  prepareThrough(ncols - 1);  // the stored elevations of a call without passes
}
