/*
 * Moves complete two- and three-dimensional arrays between caller memory and datasets, and turns
 * negative statuses into exceptions. Writers describe a fixed-size dataset with wholeArrayProps
 * and create and fill it in one call. Readers ask for the stored sizes first, size the caller's
 * vector from them and read with those same sizes, so buffer and request agree. The int, float and
 * double entry points share two templates and differ only in the read function they pass in.
 */
#include "zopa/ZQWholeArrays.h"

#include "zopa/CreateProps.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaSlabs.h"
#include "zopa/ZopaState.h"

namespace {

// Size, maximum and chunk are the same in each dimension, so the dataset cannot grow and a chunked
// one is a single chunk: {4, 6} at level 3 gives one 4 × 6 chunk. Only -1 means contiguous; level
// 0 still asks for chunks.
XfCreateProps wholeArrayProps(std::vector<hsize_t> dims, int deflate) {
  XfCreateProps props;
  const int rank = static_cast<int>(dims.size());
  xfiInitCreateProps(&props, rank, deflate != -1, deflate);
  for (int d = 0; d < rank; ++d) xfiSetCreateDim(&props, d, dims[d], dims[d], dims[d]);
  return props;
}

// The sizes of a dataset of exactly `rank` dimensions, else ZQOtherError "Invalid dataset.".
std::vector<hsize_t> requireRank(hid_t loc, const char* name, int rank) {
  int found = 0;
  std::vector<hsize_t> dims;
  // A failed query and a wrong rank end in the same error. Callers index the result up to rank - 1
  // without checking again.
  if (xfiGetDatasetDims(loc, name, &found, &dims, nullptr) < 0 || found != rank)
    throw ZQOtherError("Invalid dataset.");
  return dims;
}

template <typename T, typename Reader>
int read2D(hid_t loc, const char* name, std::vector<T>* values, std::array<int, 2>* dims, Reader read) {
  const std::vector<hsize_t> sizes = requireRank(loc, name, 2);
  *dims = {static_cast<int>(sizes[0]), static_cast<int>(sizes[1])};
  // The product is taken in hsize_t: 70000 × 70000 is 4900000000, which an int could not hold.
  values->assign(static_cast<size_t>(sizes[0] * sizes[1]), T(-1));
  const int status = read(loc, name, 2, sizes.data(), values->data());
  if (status < 0) throw ZQOtherError("Error reading dataset.");
  return status;
}

template <typename T, typename SlabReader>
int read3D(hid_t loc, const char* name, std::vector<T>* values, std::array<int, 3>* dims, SlabReader read) {
  bool exists = false;
  // Absence is asked about separately so that it can be an ordinary result, while a dataset of the
  // wrong rank still throws.
  xfDatasetExists(loc, name, &exists);
  if (!exists) return 0;
  int rank = 0;
  std::vector<hsize_t> sizes;
  if (xfiGetDatasetDims(loc, name, &rank, &sizes, nullptr) < 0 || rank != 3) throw ZQFileError();
  *dims = {static_cast<int>(sizes[0]), static_cast<int>(sizes[1]), static_cast<int>(sizes[2])};
  values->assign(static_cast<size_t>(sizes[0] * sizes[1] * sizes[2]), T(0));
  // A dataset with a zero dimension, such as [0, 5, 5], counts as read: dims is set, the vector is
  // empty and no read is issued.
  if (values->empty()) return 1;
  const hsize_t start[3] = {0, 0, 0};
  zqCheckStatus(read(loc, name, start, sizes.data(), values->data()));
  return 1;
}

}  // namespace

int zqWriteIntArray2D(hid_t loc, const char* name, const int* values, int d1, int d2, int deflate) {
  const XfCreateProps props = wholeArrayProps({static_cast<hsize_t>(d1), static_cast<hsize_t>(d2)}, deflate);
  // The status is only checked here and then dropped for a fixed 1, unlike zqWriteArray3D, which
  // passes it on.
  zqCheckStatus(xfiCreateIntDataset(loc, name, H5T_NATIVE_INT, props, values));
  return 1;
}

int zqWriteDoubleArray2D(hid_t loc, const char* name, const double* values, int d1, int d2, int deflate) {
  const XfCreateProps props = wholeArrayProps({static_cast<hsize_t>(d1), static_cast<hsize_t>(d2)}, deflate);
  zqCheckStatus(xfiCreateDoubleDataset(loc, name, props, values));
  return 1;
}

int zqReadDoubleArray2D(hid_t loc, const char* name, std::vector<double>* values, std::array<int, 2>* dims) {
  return read2D(loc, name, values, dims, xfiReadDoubleND);
}

int zqReadIntArray2D(hid_t loc, const char* name, std::vector<int>* values, std::array<int, 2>* dims) {
  return read2D(loc, name, values, dims, xfiReadIntND);
}

int zqReadPointList(hid_t loc, const char* name, std::vector<Point3d>* points) {
  const std::vector<hsize_t> sizes = requireRank(loc, name, 2);
  if (sizes[1] != 3) throw ZQOtherError("Invalid dataset.");
  points->assign(static_cast<size_t>(sizes[0]), Point3d{});
  // The coordinates go through a flat buffer, so the read does not depend on how Point3d lies in
  // memory. Row i starts at 3 * i: point 2 takes elements 6, 7 and 8.
  std::vector<double> coordinates(static_cast<size_t>(sizes[0]) * 3, 0.0);
  const int status = xfiReadDoubleND(loc, name, 2, sizes.data(), coordinates.data());
  // By now the list already holds one default point per row, so after this error its length says
  // nothing about success.
  if (status < 0) throw ZQOtherError("Error reading dataset.");
  for (size_t i = 0; i < points->size(); ++i)
    (*points)[i] = {coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]};
  return status;
}

int zqWriteArray3D(hid_t loc, const char* name, const double* values, int d1, int d2, int d3) {
  const XfCreateProps props =
      wholeArrayProps({static_cast<hsize_t>(d1), static_cast<hsize_t>(d2), static_cast<hsize_t>(d3)}, -1);
  return zqCheckStatus(xfiCreateDoubleDataset(loc, name, props, values));
}

int zqReadArray3D(hid_t loc, const char* name, std::vector<double>* values, std::array<int, 3>* dims) {
  return read3D(loc, name, values, dims, xfiReadDoubleSlab3D);
}

int zqReadFloatArray3D(hid_t loc, const char* name, std::vector<float>* values, std::array<int, 3>* dims) {
  return read3D(loc, name, values, dims, xfiReadFloatSlab3D);
}
