/*
 * Reads and writes HDF5 data sets of one, two and three dimensions, whole or as blocks, on top of
 * the zq and xfi calls. The readers first compare the set's rank and extents with the request
 * through bcDims and blockInside. The one- and two-dimensional readers then fill a local buffer
 * and hand it over only on success, so the caller's vector survives a failure. Library statuses of
 * writes pass through bcStored and those of data reads through bcReadBack, which turn them into
 * true or false and count the failures for the whole process.
 */
#include "models/modflow/bc/BcDataSets.h"

#include <stdexcept>

#include "zopa/ZQExtendable.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaSlabs.h"

namespace {

// The static lives inside the function and is returned by reference, so bcStored can raise it and
// bcStoreFailures can report it. Nothing here sets it back to zero.
long& storeFailures() {
  static long failures = 0;
  return failures;
}

long& readBackFailures() {
  static long failures = 0;
  return failures;
}

// Reads as many entries of offset and count as there are dimensions, so the rank must be checked
// first. In a dimension of 10, offset 8 with count 2 fits and count 3 does not; offset 10 with
// count 0 also fits. The sum is taken in 64 bits so that two large ints cannot overflow.
bool blockInside(const std::vector<int>& dims, const int* offset, const int* count) {
  for (size_t d = 0; d < dims.size(); ++d)
    if (offset[d] < 0 || count[d] < 0 || static_cast<int64_t>(offset[d]) + count[d] > dims[d]) return false;
  return true;
}

bool anyEmpty(const std::vector<int>& dims) {
  for (int size : dims)
    if (size < 1) return true;
  return false;
}

// A set of length 0 succeeds with an empty vector and without a library read. The wanted class and
// the memory type must suit T, as the callers below pair them.
template <typename T>
bool readWhole1D(hid_t file, const std::string& path, H5T_class_t wanted, hid_t memType, std::vector<T>* out) {
  std::vector<int> dims;
  if (!bcDims(file, path, 1, &dims)) return false;
  std::vector<T> values(static_cast<size_t>(dims[0]));
  if (!values.empty() && !bcReadBack(xfiReadWhole1D(file, path.c_str(), wanted, memType, dims[0], values.data())))
    return false;
  *out = std::move(values);
  return true;
}

// A set shorter than n is a failure rather than being padded. Five values with n = 3 give the
// first three. The values are moved out, so the caller's vector is used up on success.
template <typename T>
bool cutToFirst(int n, std::vector<T>& values, std::vector<T>* out) {
  if (n < 0 || static_cast<int>(values.size()) < n) return false;
  values.resize(static_cast<size_t>(n));
  *out = std::move(values);
  return true;
}

// The function passed as read decides the element type; the checks and the buffer are shared. The
// block arrives row by row, entry (r, c) at r x count2 + c.
template <typename T>
bool readBlock2D(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                 std::vector<T>* out, int (*read)(hid_t, const char*, int, int, int, int, T*)) {
  std::vector<int> dims;
  const int offset[2] = {offset1, offset2}, count[2] = {count1, count2};
  // The order matters: bcDims guarantees two dimensions before blockInside indexes the two-entry
  // arrays. It also rules out negative counts, which the size computed next relies on.
  if (!bcDims(file, path, 2, &dims) || !blockInside(dims, offset, count)) return false;
  std::vector<T> values(static_cast<size_t>(count1) * count2);
  if (!values.empty() && !bcReadBack(read(file, path.c_str(), offset1, count1, offset2, count2, values.data())))
    return false;
  *out = std::move(values);
  return true;
}

// The rank check protects the three-entry arrays in the same way for value blocks.
bool valueBlockInside(hid_t file, const std::string& path, const int offset[3], const int count[3]) {
  std::vector<int> dims;
  return bcDims(file, path, 3, &dims) && blockInside(dims, offset, count);
}

}  // namespace

// The number of chunk sizes is the rank of the new set, so a list of three creates a
// three-dimensional one.
bool bcCreateSet(hid_t file, const std::string& path, hid_t type, std::vector<int> chunks) {
  return bcStored(zqCreateExtendibleDataSet(file, path.c_str(), type, chunks.data(), static_cast<int>(chunks.size())));
}

// An invalid file, a set whose extents cannot be read or one of another rank gives false and
// leaves dims alone. None of these is counted as a failed read, so callers can use this to test
// whether a set is there.
bool bcDims(hid_t file, const std::string& path, int rank, std::vector<int>* dims) {
  if (file < 0) return false;
  std::vector<int> sizes;
  if (zqGetDatasetDims(file, path.c_str(), &sizes) < 0 || static_cast<int>(sizes.size()) != rank) return false;
  *dims = std::move(sizes);
  return true;
}

bool bcReadInts(hid_t file, const std::string& path, std::vector<int>* out) {
  return readWhole1D(file, path, H5T_INTEGER, H5T_NATIVE_INT, out);
}
bool bcReadDoubles(hid_t file, const std::string& path, std::vector<double>* out) {
  return readWhole1D(file, path, H5T_FLOAT, H5T_NATIVE_DOUBLE, out);
}

// Reads the whole set and then drops the tail, so the cost follows the stored length and not n.
bool bcReadFirstInts(hid_t file, const std::string& path, int n, std::vector<int>* out) {
  std::vector<int> values;
  return bcReadInts(file, path, &values) && cutToFirst(n, values, out);
}
bool bcReadFirstDoubles(hid_t file, const std::string& path, int n, std::vector<double>* out) {
  std::vector<double> values;
  return bcReadDoubles(file, path, &values) && cutToFirst(n, values, out);
}

// An empty vector counts as stored, without a library call.
bool bcWriteInts(hid_t file, const std::string& path, int offset, const std::vector<int>& values) {
  if (values.empty()) return true;
  return bcStored(zqWriteIntHyperslab1D(file, path.c_str(), offset, static_cast<int>(values.size()), values.data()));
}
bool bcWriteDoubles(hid_t file, const std::string& path, int offset, const std::vector<double>& values) {
  if (values.empty()) return true;
  return bcStored(
      zqWriteDoubleHyperslab1D(file, path.c_str(), offset, static_cast<int>(values.size()), values.data()));
}

bool bcReadIntBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                    std::vector<int>* out) {
  return readBlock2D(file, path, offset1, count1, offset2, count2, out, zqReadIntHyperslab2D);
}

bool bcReadDoubleBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                       std::vector<double>* out) {
  return readBlock2D(file, path, offset1, count1, offset2, count2, out, zqReadDoubleHyperslab2D);
}

bool bcReadIntSet2D(hid_t file, const std::string& path, std::vector<int>* out, int* rows, int* columns) {
  std::vector<int> dims;
  // A set with a zero extent is refused here, whereas a block with a zero count succeeds. On true,
  // rows and columns are therefore at least 1 and can be used as divisors; on false they keep
  // their old values.
  if (!bcDims(file, path, 2, &dims) || anyEmpty(dims)) return false;
  if (!bcReadIntBlock(file, path, 0, dims[0], 0, dims[1], out)) return false;
  *rows = dims[0];
  *columns = dims[1];
  return true;
}

bool bcReadDoubleSet2D(hid_t file, const std::string& path, std::vector<double>* out, int* rows, int* columns) {
  std::vector<int> dims;
  if (!bcDims(file, path, 2, &dims) || anyEmpty(dims)) return false;
  if (!bcReadDoubleBlock(file, path, 0, dims[0], 0, dims[1], out)) return false;
  *rows = dims[0];
  *columns = dims[1];
  return true;
}

bool bcWriteIntBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                     const int* values) {
  // An empty block is nothing to store and counts as success, so values may be null in that case,
  // as the data of an empty vector can be.
  if (count1 <= 0 || count2 <= 0) return true;
  return bcStored(zqWriteHyperslab(file, path.c_str(), offset1, count1, offset2, count2, values));
}

bool bcWriteDoubleBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                        const double* values) {
  if (count1 <= 0 || count2 <= 0) return true;
  return bcStored(zqWriteDoubleHyperslab(file, path.c_str(), offset1, count1, offset2, count2, values));
}

bool bcReadValueBlock(hid_t file, const std::string& path, const int offset[3], const int count[3],
                      EContinuousArray3D* block) {
  // The block is resized before the read, so a read that fails afterwards leaves it changed; go by
  // the result, not by the block's size.
  if (!valueBlockInside(file, path, offset, count) || !block->SetSize(count[0], count[1], count[2], 0.0)) return false;
  return !block->Items() || bcReadBack(zqReadDoubleHyperslab3D(file, path.c_str(), offset, count, block->Items()));
}

// Fills memory of the caller, which must have room for count[0] x count[1] x count[2] doubles. A
// zero product succeeds without touching it.
bool bcReadValues(hid_t file, const std::string& path, const int offset[3], const int count[3], double* values) {
  if (!valueBlockInside(file, path, offset, count)) return false;
  return static_cast<int64_t>(count[0]) * count[1] * count[2] == 0 ||
         bcReadBack(zqReadDoubleHyperslab3D(file, path.c_str(), offset, count, values));
}

bool bcReadValueSet(hid_t file, const std::string& path, EContinuousArray3D* block) {
  std::vector<int> dims;
  if (!bcDims(file, path, 3, &dims) || anyEmpty(dims)) return false;
  const int offset[3] = {0, 0, 0};
  // The extents serve as the counts, so the block covers the whole set from its origin.
  return bcReadValueBlock(file, path, offset, dims.data(), block);
}

bool bcWriteValueBlock(hid_t file, const std::string& path, const int offset[3], const EContinuousArray3D& block) {
  // A block without items has nothing to store and counts as success. CopyTo relies on this for a
  // set that was not read.
  if (!block.Items()) return true;
  const int count[3] = {block.Ni(), block.Nj(), block.Nk()};
  return bcWriteValues(file, path, offset, count, block.Items());
}

bool bcWriteValues(hid_t file, const std::string& path, const int offset[3], const int count[3], const double* values) {
  return bcStored(zqWriteDoubleHyperslab3D(file, path.c_str(), offset, count, values));
}

// A negative status is a failure, zero and above a success. Writes have to pass through here to
// show up in bcStoreFailures.
bool bcStored(int status) {
  if (status >= 0) return true;
  ++storeFailures();
  return false;
}

bool bcReadBack(int status) {
  if (status >= 0) return true;
  ++readBackFailures();
  return false;
}

// Both totals only grow, so comparing them before and after a series of calls shows whether one
// failed even where a result was ignored.
long bcStoreFailures() { return storeFailures(); }
long bcReadBackFailures() { return readBackFailures(); }

// Always throws, so control does not come back to the caller.
void bcThrowOutOfRange() { throw std::out_of_range("Index is out of range."); }
