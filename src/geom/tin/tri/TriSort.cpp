#include "geom/tin/tri/TriSort.h"

#include <utility>

#include "geom/tin/tri/TriMesh.h"

namespace {

std::uint32_t randomState = 1;

// The order along an axis: the coordinate on the axis first, the other one for ties. A template, so that
// the keys are read at fixed offsets in the inner loops.
template <int Axis>
struct AxisOrder {
  static bool before(const trisortrec& v, const trisortrec& pivot) {
    return v.xy[Axis] < pivot.xy[Axis] || (v.xy[Axis] == pivot.xy[Axis] && v.xy[1 - Axis] < pivot.xy[1 - Axis]);
  }
  static bool after(const trisortrec& v, const trisortrec& pivot) {
    return v.xy[Axis] > pivot.xy[Axis] || (v.xy[Axis] == pivot.xy[Axis] && v.xy[1 - Axis] > pivot.xy[1 - Axis]);
  }
};

template <int Axis>
void orderPair(trisortrec* array) {
  if (AxisOrder<Axis>::after(array[0], array[1])) std::swap(array[0], array[1]);
}

// Hoare partition around a random pivot: afterwards every slot before left is not after the pivot and
// every slot past right is not before it. The scans need no bounds checks: the pivot's own slot stops
// both on the first pass, and afterwards the two slots just swapped stop them.
template <int Axis>
void partition(trisortrec* array, int count, int& left, int& right) {
  const trisortrec pivot = array[triRandomIndex(static_cast<std::uint32_t>(count))];
  int l = -1;
  int r = count;
  while (l < r) {
    ++l;
    while (AxisOrder<Axis>::before(array[l], pivot)) ++l;
    --r;
    while (AxisOrder<Axis>::after(array[r], pivot)) --r;
    if (l < r) std::swap(array[l], array[r]);
  }
  left = l;
  right = r;
}

template <int Axis>
void splitAtMedian(trisortrec* array, int count, int median) {
  while (count >= 2) {
    if (count == 2) {
      orderPair<Axis>(array);
      return;
    }
    int left, right;
    partition<Axis>(array, count, left, right);
    if (left > median) splitAtMedian<Axis>(array, left, median);
    if (right >= median - 1) return;
    array += right + 1;
    count -= right + 1;
    median -= right + 1;
  }
}

}  // namespace

std::uint32_t triRandomIndex(std::uint32_t bound) {
  if (bound == 0) return 0;
  randomState = (randomState * 1366u + 150889u) % 714025u;
  return randomState / (714025u / bound + 1u);
}

void triResetRandom() { randomState = 1; }

void triSortVertices(trisortrec* array, int count) {
  // The upper part is sorted by looping rather than by a call, so the stack only grows with the lower.
  while (count >= 2) {
    if (count == 2) {
      orderPair<0>(array);
      return;
    }
    int left, right;
    partition<0>(array, count, left, right);
    if (left > 1) triSortVertices(array, left);
    if (right >= count - 2) return;
    array += right + 1;
    count -= right + 1;
  }
}

void triSplitAtMedian(trisortrec* array, int count, int median, int axis) {
  if (axis == 0) {
    splitAtMedian<0>(array, count, median);
  } else {
    splitAtMedian<1>(array, count, median);
  }
}

void triAlternateCuts(trisortrec* array, int count, int axis) {
  const int divider = count >> 1;
  if (count <= 3) axis = 0;
  triSplitAtMedian(array, count, divider, axis);
  if (count - divider >= 2) {
    if (divider >= 2) triAlternateCuts(array, divider, 1 - axis);
    triAlternateCuts(array + divider, count - divider, 1 - axis);
  }
}
