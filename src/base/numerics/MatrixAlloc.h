#pragma once
// Scratch matrices and arrays of the numerical code. A row-pointer matrix is a vector of rows, so rows
// swap in constant time as the factorisations need. The allocators return nullopt instead of throwing
// when memory runs out (nothing is then held); callers report out of memory themselves.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/geom/Point3d.h"

template <class T>
using RowMatrix = std::vector<std::vector<T>>;
using DoubleMatrix = RowMatrix<double>;
using IntMatrix = RowMatrix<std::int32_t>;
using PointMatrix = RowMatrix<Point3d>;
using ByteMatrix = RowMatrix<unsigned char>;
using Int3DArray = std::vector<RowMatrix<std::int32_t>>;
using FloatArray3D = std::vector<RowMatrix<float>>;
using DoubleArray3D = std::vector<RowMatrix<double>>;

std::optional<DoubleMatrix> allocDoubleMatrix(int rows, int cols);
std::optional<std::vector<std::int32_t>> allocIntVector(int n);
std::optional<IntMatrix> allocIntMatrix(int rows, int cols);
std::optional<Int3DArray> allocInt3DArray(int p, int q, int r);
std::optional<PointMatrix> allocPointMatrix(int rows, int cols);
std::optional<ByteMatrix> allocByteMatrix(int rows, int bytesPerRow);
std::optional<DoubleArray3D> allocDouble3DArray(int d1, int d2, int d3);
std::optional<std::vector<double>> allocDoubles(int count);
inline std::optional<std::vector<std::int32_t>> allocInts(int count) { return allocIntVector(count); }

// Releases what an allocator made: the container is left empty and its storage handed back.
template <class T>
void freeArray(std::vector<T>& array) {
  std::vector<T>().swap(array);
}
inline void freeByteMatrix(ByteMatrix& matrix) { freeArray(matrix); }
inline void freeIntMatrix(IntMatrix& matrix) { freeArray(matrix); }
inline void freeDouble3DArray(DoubleArray3D& array) { freeArray(array); }
// Empties the nested array and fills it with p x q x r zeros; false (array empty) when memory runs out.
bool gmInitFloatArray3D(FloatArray3D& array, int p, int q, int r);
