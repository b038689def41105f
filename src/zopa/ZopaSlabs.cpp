/*
 * Reads rectangular selections of a dataset into caller memory through one routine, readBoxes,
 * which checks class and rank, builds the file selection and passes it to xfiReadDataset. The
 * exported functions differ mainly in the rank, type class and memory type they put into a
 * SlabRequest. Single boxes go through readBox, which reshapes them into the per-dimension arrays
 * that unions use. The variants with int arguments widen them to hsize_t first, and the 2D and 3D
 * double ones among them fold every negative status into XF_FAILURE.
 */
#include "zopa/ZopaSlabs.h"

#include "zopa/CheckedDeflate.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"

#include <vector>

namespace {

// What the dataset must look like and how it is delivered. Rank and class have to match the stored
// ones, while memType only sets the form the values are converted to: {2, H5T_FLOAT,
// H5T_NATIVE_DOUBLE} accepts a matrix of 32-bit floats and delivers doubles.
struct SlabRequest {
  int rank;
  H5T_class_t wanted;
  hid_t memType;
  bool singleByte = false;  // the stored integers must be one byte wide
};

// Reads the union of k boxes; box b of dimension d starts at starts[d][b] with counts[d][b] elements.
int readBoxes(hid_t loc, const char* name, const SlabRequest& request, int k, const std::vector<const hsize_t*>& starts,
              const std::vector<const hsize_t*>& counts, void* values) {
  // No box selects nothing; left as it is, the whole dataset would be read.
  if (k < 1) return XF_BAD_COUNT;
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return XF_BAD_DATASET;
  H5Handle type = h5DatasetType(dataset.get());
  if (!type.valid() || H5Tget_class(type.get()) != request.wanted) return XF_BAD_DATASET;
  // Without this test a wider integer would be converted, and HDF5 clamps what does not fit: a
  // stored 300 would arrive as 255.
  if (request.singleByte && H5Tget_size(type.get()) != 1) return XF_BAD_DATASET;
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  // The rank has to be settled before the loop: start and count get request.rank entries, and
  // H5Sselect_hyperslab reads as many as the space has dimensions.
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr) || static_cast<int>(dims.size()) != request.rank)
    return XF_BAD_DATASET;
  for (int b = 0; b < k; ++b) {
    std::vector<hsize_t> start(request.rank);
    std::vector<hsize_t> count(request.rank);
    for (int d = 0; d < request.rank; ++d) {
      start[d] = starts[d][b];
      count[d] = counts[d][b];
    }
    // A fresh dataspace has everything selected, so the first box must replace the selection and
    // only later ones may be ORed in. In one dimension, starts {0, 1} with counts {2, 2} select
    // three elements, not four.
    const herr_t selected = H5Sselect_hyperslab(space.get(), b == 0 ? H5S_SELECT_SET : H5S_SELECT_OR, start.data(),
                                                nullptr, count.data(), nullptr);
    if (selected < 0) return selected;
  }
  // H5Sselect_hyperslab accepts a box that reaches past the extent, so the bounds are tested here,
  // once for the whole union. With 10 elements, start 8 and count 3 fail at this point.
  if (H5Sselect_valid(space.get()) <= 0) return XF_BAD_COUNT;
  // One box goes into memory of its own shape: HDF5 then maps each chunk's part as a block, where a
  // flat memory space of another rank makes it map element by element.
  const hsize_t selectedPoints = static_cast<hsize_t>(H5Sget_select_npoints(space.get()));
  std::vector<hsize_t> boxShape(counts.size());
  for (size_t d = 0; d < counts.size(); ++d) boxShape[d] = counts[d][0];
  // A union has no single shape, so its points go to a flat space: two disjoint 2 x 3 boxes need
  // room for 12 values. boxShape describes box 0 and is used only when k is 1.
  H5Handle memSpace = k == 1 ? h5Space(request.rank, boxShape.data(), nullptr) : h5Space(1, &selectedPoints, nullptr);
  if (!memSpace.valid()) return static_cast<int>(memSpace.get());
  return xfiReadDataset(dataset.get(), request.memType, memSpace.get(), space.get(), values);
}

// Passes a single box as k = 1: each pointer addresses one hsize_t, so only index 0 may be used
// through it. start and count need request.rank entries.
int readBox(hid_t loc, const char* name, const SlabRequest& request, const hsize_t* start, const hsize_t* count,
            void* values) {
  std::vector<const hsize_t*> starts;
  std::vector<const hsize_t*> counts;
  for (int d = 0; d < request.rank; ++d) {
    starts.push_back(&start[d]);
    counts.push_back(&count[d]);
  }
  return readBoxes(loc, name, request, 1, starts, counts, values);
}

// Regroups the alternating start and count arguments by dimension: (5, 1, 0, 20) becomes start {5,
// 0} and count {1, 20}, that is row 5, columns 0 to 19.
int read2D(hid_t loc, const char* name, const SlabRequest& request, hsize_t s1, hsize_t c1, hsize_t s2, hsize_t c2,
           void* values) {
  const hsize_t start[2] = {s1, s2};
  const hsize_t count[2] = {c1, c2};
  return readBox(loc, name, request, start, count, values);
}

// start and count must not be negative: the cast to the unsigned hsize_t would turn -1 into its
// largest value.
int read1D(hid_t loc, const char* name, const SlabRequest& request, int start, int count, void* values) {
  const hsize_t s = static_cast<hsize_t>(start);
  const hsize_t c = static_cast<hsize_t>(count);
  return readBox(loc, name, request, &s, &c, values);
}

hsize_t size(int n) { return static_cast<hsize_t>(n); }

}  // namespace

// values needs room for count1 * count2 floats; element (i, j) of the box lands at values[i *
// count2 + j].
int xfiReadFloatSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                       float* values) {
  return read2D(loc, name, {2, H5T_FLOAT, H5T_NATIVE_FLOAT}, start1, count1, start2, count2, values);
}
int xfiReadDoubleSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                        double* values) {
  return read2D(loc, name, {2, H5T_FLOAT, H5T_NATIVE_DOUBLE}, start1, count1, start2, count2, values);
}
int xfiReadIntSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                     int* values) {
  return read2D(loc, name, {2, H5T_INTEGER, H5T_NATIVE_INT}, start1, count1, start2, count2, values);
}
// Unlike xfReadByteSlab1D this takes integers of any stored width, as singleByte keeps its default
// of false.
int xfiReadByteSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                      unsigned char* values) {
  return read2D(loc, name, {2, H5T_INTEGER, H5T_NATIVE_UCHAR}, start1, count1, start2, count2, values);
}
int xfiReadDoubleSlab3D(hid_t loc, const char* name, const hsize_t start[3], const hsize_t count[3], double* values) {
  return readBox(loc, name, {3, H5T_FLOAT, H5T_NATIVE_DOUBLE}, start, count, values);
}
int xfiReadFloatSlab3D(hid_t loc, const char* name, const hsize_t start[3], const hsize_t count[3], float* values) {
  return readBox(loc, name, {3, H5T_FLOAT, H5T_NATIVE_FLOAT}, start, count, values);
}

// The fourth initializer sets singleByte, so a dataset of wider integers is refused with
// XF_BAD_DATASET instead of being converted.
int xfReadByteSlab1D(hid_t loc, const char* name, int start, int count, unsigned char* values) {
  return read1D(loc, name, {1, H5T_INTEGER, H5T_NATIVE_UCHAR, true}, start, count, values);
}
int xfReadIntSlab1D(hid_t loc, const char* name, int start, int count, int* values) {
  return read1D(loc, name, {1, H5T_INTEGER, H5T_NATIVE_INT}, start, count, values);
}
// The stored integers may be unsigned or wider; conversion to signed bytes clamps them, so a
// stored 200 arrives as 127.
int xfReadCharSlab1D(hid_t loc, const char* name, int start, int count, signed char* values) {
  return read1D(loc, name, {1, H5T_INTEGER, H5T_NATIVE_SCHAR}, start, count, values);
}
int xfReadIntSlab2D(hid_t loc, const char* name, int start1, int count1, int start2, int count2, int* values) {
  return xfiReadIntSlab2D(loc, name, size(start1), size(count1), size(start2), size(count2), values);
}
// A missing dataset and a box outside the extent look the same to the caller here;
// xfiReadDoubleSlab2D keeps the codes apart.
int xfReadDoubleSlab2D(hid_t loc, const char* name, int start1, int count1, int start2, int count2, double* values) {
  const int status = xfiReadDoubleSlab2D(loc, name, size(start1), size(count1), size(start2), size(count2), values);
  return status < 0 ? XF_FAILURE : status;
}
int xfReadDoubleSlab3D(hid_t loc, const char* name, const int start[3], const int count[3], double* values) {
  const hsize_t s[3] = {size(start[0]), size(start[1]), size(start[2])};
  const hsize_t c[3] = {size(count[0]), size(count[1]), size(count[2])};
  const int status = xfiReadDoubleSlab3D(loc, name, s, c, values);
  return status < 0 ? XF_FAILURE : status;
}

// Entry b of all four arrays together describes box b. Values arrive in file order, not in the
// order of the boxes: a caller that lists row 7 before row 2 still gets row 2 first.
int xfiReadFloatPoints2D(hid_t loc, const char* name, int k, const hsize_t* starts1, const hsize_t* counts1,
                         const hsize_t* starts2, const hsize_t* counts2, float* values) {
  return readBoxes(loc, name, {2, H5T_FLOAT, H5T_NATIVE_FLOAT}, k, {starts1, starts2}, {counts1, counts2}, values);
}
// With every count 1 the boxes are single points: three different points give three doubles, but
// only two if two of them coincide, so a caller cannot match values to boxes by index unless the
// points are distinct and in file order.
int xfiReadDoublePoints3D(hid_t loc, const char* name, int k, const hsize_t* starts1, const hsize_t* counts1,
                          const hsize_t* starts2, const hsize_t* counts2, const hsize_t* starts3,
                          const hsize_t* counts3, double* values) {
  return readBoxes(loc, name, {3, H5T_FLOAT, H5T_NATIVE_DOUBLE}, k, {starts1, starts2, starts3},
                   {counts1, counts2, counts3}, values);
}
