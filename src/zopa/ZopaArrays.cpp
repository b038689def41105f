/*
 * Creates numeric datasets and fills them in one go, and reads one-dimensional arrays back. Every
 * writer ends in xfiCreateDataset, which turns a properties record into a dataspace and a property
 * list, creates the dataset and writes all of it. The plain array writers first build that record
 * from length and compression level; the other creators take it from the caller. Readers only
 * choose the class to demand and the memory type to deliver, and leave the checks to
 * xfiReadWhole1D.
 */
#include "zopa/ZopaArrays.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaState.h"

namespace {

int writeArray(hid_t loc, const char* name, int n, hid_t fileType, hid_t memType, const void* values,
               int compression) {
  const hsize_t size = static_cast<hsize_t>(n);
  // Small arrays gain nothing from compression; a level of 0 or below means no filter at all here,
  // because an unchunked dataset cannot carry one.
  const bool compressed = compression > 0 && n >= 50;
  XfCreateProps props;
  // Flag and level are kept in step: 49 values at level 6 give false and -1, 50 values at level 6
  // give true and 6.
  xfiInitCreateProps(&props, 1, compressed, compressed ? compression : -1);
  xfiSetCreateDim(&props, 0, size, size, xfiArrayChunkSize(size));
  return xfiCreateDataset(loc, name, fileType, memType, props, values);
}

}  // namespace

// The file type decides how values are stored and the memory type how the caller's buffer is laid
// out; HDF5 converts between them during the write. A step that fails returns its negative
// identifier as the status.
int xfiCreateDataset(hid_t loc, const char* name, hid_t fileType, hid_t memType, const XfCreateProps& props,
                     const void* values) {
  // Each handle is paired with the close function of its own kind of identifier, so early returns
  // release what was opened.
  H5Handle space(xfiMakeCreateSpace(props), H5Sclose);
  if (!space.valid()) return static_cast<int>(space.get());
  H5Handle plist(xfiMakeCreatePlist(props), H5Pclose);
  if (!plist.valid()) return static_cast<int>(plist.get());
  // The default link properties create no missing parent groups, so a path in the name must
  // already exist up to its last part.
  H5Handle dataset(H5Dcreate2(loc, name, fileType, space.get(), H5P_DEFAULT, plist.get(), H5P_DEFAULT), H5Dclose);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  // H5S_ALL on both sides means the whole dataset, so values must hold as many elements as the
  // record's sizes multiply to.
  return H5Dwrite(dataset.get(), memType, H5S_ALL, H5S_ALL, H5P_DEFAULT, values);
}

int xfiCreateIntDataset(hid_t loc, const char* name, hid_t fileType, const XfCreateProps& props, const int* values) {
  return xfiCreateDataset(loc, name, fileType, H5T_NATIVE_INT, props, values);
}
int xfiCreateUIntDataset(hid_t loc, const char* name, hid_t fileType, const XfCreateProps& props,
                         const unsigned* values) {
  return xfiCreateDataset(loc, name, fileType, H5T_NATIVE_UINT, props, values);
}
int xfiCreateByteDataset(hid_t loc, const char* name, hid_t fileType, const XfCreateProps& props,
                         const unsigned char* values) {
  return xfiCreateDataset(loc, name, fileType, H5T_NATIVE_UCHAR, props, values);
}
// The stored type is asked for at each call while the memory type stays native, so the file's
// precision can differ from the caller's.
int xfiCreateFloatDataset(hid_t loc, const char* name, const XfCreateProps& props, const float* values) {
  return xfiCreateDataset(loc, name, xfGetFloatType(), H5T_NATIVE_FLOAT, props, values);
}
int xfiCreateDoubleDataset(hid_t loc, const char* name, const XfCreateProps& props, const double* values) {
  return xfiCreateDataset(loc, name, xfGetDoubleType(), H5T_NATIVE_DOUBLE, props, values);
}

int xfWriteIntArray(hid_t loc, const char* name, int n, const int* values, int compression) {
  return writeArray(loc, name, n, H5T_NATIVE_INT, H5T_NATIVE_INT, values, compression);
}
int xfWriteUIntArray(hid_t loc, const char* name, int n, const unsigned* values, int compression) {
  return writeArray(loc, name, n, H5T_NATIVE_UINT, H5T_NATIVE_UINT, values, compression);
}
int xfWriteFloatArray(hid_t loc, const char* name, int n, const float* values, int compression) {
  return writeArray(loc, name, n, xfGetFloatType(), H5T_NATIVE_FLOAT, values, compression);
}
int xfWriteDoubleArray(hid_t loc, const char* name, int n, const double* values, int compression) {
  return writeArray(loc, name, n, xfGetDoubleType(), H5T_NATIVE_DOUBLE, values, compression);
}

// Bypasses the array rule of writeArray: a single byte can be compressed, and level 0 still counts
// as chunked because only -1 switches it off.
int xfWriteByteValue(hid_t loc, const char* name, const unsigned char* value, int deflate) {
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, deflate != -1, deflate);
  xfiSetCreateDim(&props, 0, 1, 1, 1);
  return xfiCreateByteDataset(loc, name, H5T_NATIVE_UCHAR, props, value);
}

int xfReadIntArray(hid_t loc, const char* name, int n, int* values) {
  return xfiReadWhole1D(loc, name, H5T_INTEGER, H5T_NATIVE_INT, n, values);
}
// Signed and unsigned data share the class H5T_INTEGER, so a signed dataset passes the check. HDF5
// clips what does not fit: a stored -1 arrives as 0.
int xfReadUIntArray(hid_t loc, const char* name, int n, unsigned* values) {
  return xfiReadWhole1D(loc, name, H5T_INTEGER, H5T_NATIVE_UINT, n, values);
}
// H5T_FLOAT covers every floating-point width, so stored doubles are accepted here and lose
// precision on the way.
int xfReadFloatArray(hid_t loc, const char* name, int n, float* values) {
  return xfiReadWhole1D(loc, name, H5T_FLOAT, H5T_NATIVE_FLOAT, n, values);
}
int xfReadDoubleArray(hid_t loc, const char* name, int n, double* values) {
  return xfiReadWhole1D(loc, name, H5T_FLOAT, H5T_NATIVE_DOUBLE, n, values);
}
