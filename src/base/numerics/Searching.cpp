/*
 * One template around std::lower_bound serves both orders: the ascending searches pass less, the
 * descending ones greater, and the array must be sorted to match.
 */
#include "base/numerics/Searching.h"

#include <algorithm>
#include <functional>

namespace {

template <class T, class Before>
int search(T value, const T* array, int count, Before before) {
  if (!array || count <= 0) return 0;
  const T* found = std::lower_bound(array, array + count, value, before);
  // When no element qualifies, the end position becomes the last index. In 1, 3, 5 the value 4
  // gives 2 and so does 9, so the index alone does not show that the value was in range.
  return found == array + count ? count - 1 : static_cast<int>(found - array);
}

}  // namespace

int gnSearchAscending(double value, const double* array, int count) {
  return search(value, array, count, std::less<>());
}
int gnSearchAscending(float value, const float* array, int count) {
  return search(value, array, count, std::less<>());
}
int gnSearchAscending(int value, const int* array, int count) { return search(value, array, count, std::less<>()); }

int gnSearchDescending(double value, const double* array, int count) {
  return search(value, array, count, std::greater<>());
}
int gnSearchDescending(float value, const float* array, int count) {
  return search(value, array, count, std::greater<>());
}
int gnSearchDescending(int value, const int* array, int count) {
  return search(value, array, count, std::greater<>());
}
