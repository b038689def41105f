/*
 * Builds zero-filled vectors, matrices and three-level arrays from int sizes. Each allocator wraps
 * its construction in a lambda and hands it to one helper, which turns running out of memory into
 * an empty optional.
 */
#include "base/numerics/MatrixAlloc.h"

#include <algorithm>
#include <new>

namespace {

// A negative size becomes 0; cast directly, -1 would wrap to a huge std::size_t.
std::size_t count(int n) { return static_cast<std::size_t>(std::max(n, 0)); }

template <class Make>
auto tryMake(Make make) -> std::optional<decltype(make())> {
  // If an allocation fails midway, unwinding destroys the rows already built, so nothing partial
  // escapes.
  try {
    return make();
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

template <class T>
RowMatrix<T> makeMatrix(int rows, int cols) {
  // One value-initialised row is copied into each place, so numbers start at 0.
  return RowMatrix<T>(count(rows), std::vector<T>(count(cols)));
}

}  // namespace

std::optional<DoubleMatrix> allocDoubleMatrix(int rows, int cols) {
  return tryMake([&] { return makeMatrix<double>(rows, cols); });
}

std::optional<std::vector<std::int32_t>> allocIntVector(int n) {
  return tryMake([&] { return std::vector<std::int32_t>(count(n)); });
}

std::optional<IntMatrix> allocIntMatrix(int rows, int cols) {
  return tryMake([&] { return makeMatrix<std::int32_t>(rows, cols); });
}

std::optional<Int3DArray> allocInt3DArray(int p, int q, int r) {
  return tryMake([&] { return Int3DArray(count(p), makeMatrix<std::int32_t>(q, r)); });
}

std::optional<PointMatrix> allocPointMatrix(int rows, int cols) {
  return tryMake([&] { return makeMatrix<Point3d>(rows, cols); });
}

std::optional<ByteMatrix> allocByteMatrix(int rows, int bytesPerRow) {
  return tryMake([&] { return makeMatrix<unsigned char>(rows, bytesPerRow); });
}

std::optional<DoubleArray3D> allocDouble3DArray(int d1, int d2, int d3) {
  return tryMake([&] { return DoubleArray3D(count(d1), makeMatrix<double>(d2, d3)); });
}

std::optional<std::vector<double>> allocDoubles(int n) {
  return tryMake([&] { return std::vector<double>(count(n)); });
}

bool gmInitFloatArray3D(FloatArray3D& array, int p, int q, int r) {
  // Emptying first releases the old rows before new ones are requested, and leaves the array empty
  // on failure.
  array.clear();
  std::optional<FloatArray3D> made = tryMake([&] { return FloatArray3D(count(p), makeMatrix<float>(q, r)); });
  if (!made) return false;
  array = std::move(*made);
  return true;
}
