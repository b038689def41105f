#include "geom/tin/tri/TriSort.h"

#include <utility>

#include "geom/tin/tri/TriMesh.h"

namespace {

std::uint32_t randomState = 1;

// The vertex's key along the axis: its coordinate on the axis first, the other one for ties.
struct Key {
  double primary;
  double secondary;
};

Key keyOf(const trisortrec& v, int axis) { return {v.xy[axis], v.xy[1 - axis]}; }

bool isBefore(Key k, Key pivot) {
  return k.primary < pivot.primary || (k.primary == pivot.primary && k.secondary < pivot.secondary);
}

bool isAfter(Key k, Key pivot) {
  return k.primary > pivot.primary || (k.primary == pivot.primary && k.secondary > pivot.secondary);
}

void orderPair(trisortrec* array, int axis) {
  if (isAfter(keyOf(array[0], axis), keyOf(array[1], axis))) std::swap(array[0], array[1]);
}

// Hoare partition around a random pivot: afterwards every slot before left is not after the pivot and
// every slot past right is not before it.
void partition(trisortrec* array, int count, int axis, int& left, int& right) {
  const Key pivot = keyOf(array[triRandomIndex(static_cast<std::uint32_t>(count))], axis);
  left = -1;
  right = count;
  while (left < right) {
    ++left;
    while (left <= right && isBefore(keyOf(array[left], axis), pivot)) ++left;
    --right;
    while (left <= right && isAfter(keyOf(array[right], axis), pivot)) --right;
    if (left < right) std::swap(array[left], array[right]);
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
      orderPair(array, 0);
      return;
    }
    int left, right;
    partition(array, count, 0, left, right);
    if (left > 1) triSortVertices(array, left);
    if (right >= count - 2) return;
    array += right + 1;
    count -= right + 1;
  }
}

void triSplitAtMedian(trisortrec* array, int count, int median, int axis) {
  while (count >= 2) {
    if (count == 2) {
      orderPair(array, axis);
      return;
    }
    int left, right;
    partition(array, count, axis, left, right);
    if (left > median) triSplitAtMedian(array, left, median, axis);
    if (right >= median - 1) return;
    array += right + 1;
    count -= right + 1;
    median -= right + 1;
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
