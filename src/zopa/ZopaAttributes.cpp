/*
 * Writes and reads small one-dimensional attributes on an open group or dataset. Writers share
 * createAndWrite, which needs an unused name; the integer writer therefore first looks for an
 * existing attribute and updates or removes it. Numeric readers share readChecked, while strings
 * have their own reader because their memory type depends on the stored length. Failures are
 * returned as negative values, and the one-value forms are arrays of length 1.
 */
#include "zopa/ZopaAttributes.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"

#include <vector>

namespace {

int createAndWrite(hid_t loc, const char* name, hid_t fileType, hid_t memType, int n, const void* values) {
  hsize_t dims[1] = {static_cast<hsize_t>(n)};
  // Passing dims twice makes the current size the maximum as well. An attribute is written whole,
  // so values must hold n elements.
  H5Handle space = h5Space(1, dims, dims);
  if (!space.valid()) return static_cast<int>(space.get());
  H5Handle attr(H5Acreate2(loc, name, fileType, space.get(), H5P_DEFAULT, H5P_DEFAULT), H5Aclose);
  if (!attr.valid()) return static_cast<int>(attr.get());
  return H5Awrite(attr.get(), memType, values);
}

// Checks an open attribute's class and shape, then reads n values.
int readChecked(hid_t loc, const char* name, H5T_class_t wanted, hid_t memType, int n, void* values) {
  // The order of the checks decides which code a caller sees: an attribute wrong in both class and
  // length reports the class.
  H5Handle attr = h5OpenAttribute(loc, name);
  if (!attr.valid()) return static_cast<int>(attr.get());
  H5Handle type(H5Aget_type(attr.get()), H5Tclose);
  // Only the class is compared, so a 64-bit integer or a double passes and HDF5 converts it to the
  // memory type.
  if (!type.valid() || H5Tget_class(type.get()) != wanted) return XF_BAD_CLASS;
  H5Handle space(H5Aget_space(attr.get()), H5Sclose);
  if (!space.valid() || H5Sis_simple(space.get()) <= 0 || H5Sget_simple_extent_ndims(space.get()) != 1)
    return XF_BAD_DATASPACE;
  // H5Aread fills the buffer with every element of the attribute, so a larger count would write
  // past the caller's n values.
  if (H5Sget_simple_extent_npoints(space.get()) != n) return XF_BAD_COUNT;
  return H5Aread(attr.get(), memType, values);
}

}  // namespace

int xfiWriteIntAttribute(hid_t loc, const char* name, int n, const int* values) {
  // An integer attribute is the one kind that callers update, so an existing one is overwritten.
  // One of another length is made anew: writing through its own dataspace would read past the
  // caller's values or keep only some of them.
  if (H5Aexists(loc, name) > 0) {
    H5Handle attr = h5OpenAttribute(loc, name);
    if (!attr.valid()) return static_cast<int>(attr.get());
    H5Handle space(H5Aget_space(attr.get()), H5Sclose);
    if (!space.valid()) return static_cast<int>(space.get());
    // Overwriting in place keeps the attribute's stored type, and HDF5 converts the ints to it.
    if (H5Sget_simple_extent_npoints(space.get()) == n) return H5Awrite(attr.get(), H5T_NATIVE_INT, values);
    // Both handles are let go before the attribute behind them is deleted. Writing 3 values over
    // an attribute of 5 takes this path: delete, then create with length 3.
    space.close();
    attr.close();
    const herr_t removed = H5Adelete(loc, name);
    if (removed < 0) return removed;
  }
  return createAndWrite(loc, name, H5T_NATIVE_INT, H5T_NATIVE_INT, n, values);
}

int xfiWriteFloatAttribute(hid_t loc, const char* name, int n, const float* values) {
  return createAndWrite(loc, name, xfGetFloatType(), H5T_NATIVE_FLOAT, n, values);
}

int xfiWriteDoubleAttribute(hid_t loc, const char* name, int n, const double* values) {
  return createAndWrite(loc, name, xfGetDoubleType(), H5T_NATIVE_DOUBLE, n, values);
}

int xfiWriteStringAttribute(hid_t loc, const char* name, const std::string& text) {
  H5Handle type(H5Tcopy(H5T_C_S1), H5Tclose);
  if (!type.valid()) return static_cast<int>(type.get());
  // The extra byte holds the terminator: "abc" takes 4 bytes. It also keeps an empty text valid,
  // since HDF5 allows no string type of size 0.
  H5Tset_size(type.get(), text.size() + 1);
  H5Tset_strpad(type.get(), H5T_STR_NULLTERM);
  // The same type describes file and memory, so the characters are stored unconverted.
  return createAndWrite(loc, name, type.get(), type.get(), 1, text.c_str());
}

int xfiReadIntAttribute(hid_t loc, const char* name, int n, int* values) {
  return readChecked(loc, name, H5T_INTEGER, H5T_NATIVE_INT, n, values);
}

int xfiReadFloatAttribute(hid_t loc, const char* name, int n, float* values) {
  return readChecked(loc, name, H5T_FLOAT, H5T_NATIVE_FLOAT, n, values);
}

int xfiReadDoubleAttribute(hid_t loc, const char* name, int n, double* values) {
  return readChecked(loc, name, H5T_FLOAT, H5T_NATIVE_DOUBLE, n, values);
}

int xfiReadStringAttribute(hid_t loc, const char* name, std::string* text) {
  H5Handle attr;
  {
    // Error reporting is off only within this block, so failures after the open are reported as
    // usual. The handle is declared outside to outlive it.
    XfErrorsOff probe;
    attr = h5OpenAttribute(loc, name);
  }
  if (!attr.valid()) return static_cast<int>(attr.get());
  H5Handle stored(H5Aget_type(attr.get()), H5Tclose);
  if (!stored.valid() || H5Tget_class(stored.get()) != H5T_STRING) return XF_BAD_CLASS;
  // A damaged header may give any size: no string is longer than the file that holds it.
  if (!xfiFileCanHold(loc, H5Tget_size(stored.get()))) return XF_BAD_DATASPACE;
  // A stored string may fill its full size without a terminator. Reading 4 such characters into a
  // 4-byte null-terminated type would lose the last one, so the memory type gets 5.
  const size_t size = H5Tget_size(stored.get()) + 1;
  H5Handle memType(H5Tcopy(H5T_C_S1), H5Tclose);
  H5Tset_size(memType.get(), size);
  H5Tset_strpad(memType.get(), H5T_STR_NULLTERM);
  H5Handle space(H5Aget_space(attr.get()), H5Sclose);
  if (!space.valid() || H5Sis_simple(space.get()) <= 0 || H5Sget_simple_extent_ndims(space.get()) != 1)
    return XF_BAD_DATASPACE;
  if (H5Sget_simple_extent_npoints(space.get()) != 1) return XF_BAD_COUNT;
  std::vector<char> buffer(size, '\0');
  const herr_t status = H5Aread(attr.get(), memType.get(), buffer.data());
  // The text is replaced only after a successful read, so it keeps its old value on every error
  // path. The copy ends at the first null character, which drops any padding after it.
  if (status >= 0) *text = buffer.data();
  return status;
}

int xfiWriteIntValue(hid_t loc, const char* name, int value) { return xfiWriteIntAttribute(loc, name, 1, &value); }
int xfiReadIntValue(hid_t loc, const char* name, int* value) { return xfiReadIntAttribute(loc, name, 1, value); }
int xfiWriteDoubleValue(hid_t loc, const char* name, double value) {
  return xfiWriteDoubleAttribute(loc, name, 1, &value);
}
int xfiReadDoubleValue(hid_t loc, const char* name, double* value) {
  return xfiReadDoubleAttribute(loc, name, 1, value);
}

// A failed query gives false as well, so false does not prove that the attribute is absent.
int xfiAttributeExists(hid_t loc, const char* name, bool* exists) {
  XfErrorsOff probe;
  *exists = H5Aexists(loc, name) > 0;
  return 1;
}
