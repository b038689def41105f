#include "zopa/ZopaGrid.h"

#include "zopa/CreateProps.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"

namespace {

// Both bounds are allowed values. The caller chooses the refusal, so a bad number of dimensions
// can be told from the other range failures.
int writeIntInRange(hid_t grid, const char* name, int value, int low, int high, int refusal) {
  if (value < low || value > high) return refusal;
  return xfiWriteIntValue(grid, name, value);
}

// A contiguous double array of exactly n values, without filters.
int writeDoubleArray(hid_t grid, const char* name, int n, const double* values) {
  const hsize_t size = static_cast<hsize_t>(n);
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, false, -1);
  // The size serves as the limit too, because a contiguous dataset can't grow.
  xfiSetCreateDim(&props, 0, size, size, size);
  return xfiCreateDoubleDataset(grid, name, props, values);
}

// n goes along as the expected extent, so it must be the stored length and not just the room in
// the buffer.
int readDoubleArray(hid_t grid, const char* name, int n, double* values) {
  const hsize_t size = static_cast<hsize_t>(n);
  return xfiReadDoubleND(grid, name, 1, &size, values);
}

// The number of extrusion values that the extrusion type and the grid size call for, or a refusal.
int expectedExtrusionCount(hid_t grid, int layers, int* count) {
  int type = 0;
  const int status = xfiReadIntValue(grid, "Extrudetype", &type);
  if (status < 0) return status;
  // With NumI = 4, NumJ = 3 and 2 layers, type 0 wants 2 values, type 2 wants 5 × 4 × 2 = 40 and
  // type 3 wants 4 × 3 × 2 = 24. Type 0 is settled before the counts are read, so it works on a
  // grid without them.
  if (type == 0) {
    *count = layers;
    return 0;
  }
  // Type 1 is accepted by xfSetExtrusionType but refused here, as is a stored type outside 0 to 3.
  if (type != 2 && type != 3) return XF_EXTRUSION_TYPE;
  int numI = 0;
  int numJ = 0;
  if (xfiReadIntValue(grid, "NumI", &numI) < 0) numI = 0;
  const int readJ = xfiReadIntValue(grid, "NumJ", &numJ);
  if (readJ < 0) return readJ;
  *count = type == 2 ? (numI + 1) * (numJ + 1) * layers : numI * numJ * layers;
  return 0;
}

}  // namespace

// When the creation fails, *group holds the failure as well, so it has to be tested before it is
// used as an identifier.
hid_t xfCreateGridGroup(hid_t loc, const char* path, hid_t* group) {
  *group = xfiCreateGroupOfType(loc, path, XF_GRID);
  return *group;
}

int xfSetGridType(hid_t grid, int type) { return writeIntInRange(grid, "Gridtype", type, 0, 3, XF_GRID_RANGE); }
int xfGetGridType(hid_t grid, int* type) { return xfiReadIntValue(grid, "Gridtype", type); }
int xfSetNumberOfDimensions(hid_t grid, int numDimensions) {
  return writeIntInRange(grid, "Numdimensions", numDimensions, 2, 3, XF_GRID_DIMENSIONS);
}
int xfGetNumberOfDimensions(hid_t grid, int* numDimensions) { return xfiReadIntValue(grid, "Numdimensions", numDimensions); }
int xfSetExtrusionType(hid_t grid, int type) {
  return writeIntInRange(grid, "Extrudetype", type, 0, 3, XF_GRID_RANGE);
}
int xfGetExtrusionType(hid_t grid, int* type) { return xfiReadIntValue(grid, "Extrudetype", type); }
int xfSetOrientation(hid_t grid, int orientation) {
  return writeIntInRange(grid, "Orientation", orientation, 0, 1, XF_GRID_RANGE);
}
int xfGetOrientation(hid_t grid, int* orientation) { return xfiReadIntValue(grid, "Orientation", orientation); }
int xfSetCompOrigin(hid_t grid, int compOrigin) { return xfiWriteIntValue(grid, "CompOrigin", compOrigin); }
int xfGetCompOrigin(hid_t grid, int* compOrigin) { return xfiReadIntValue(grid, "CompOrigin", compOrigin); }
int xfSetDirection(hid_t grid, int direction) { return xfiWriteIntValue(grid, "Direction", direction); }
int xfGetDirection(hid_t grid, int* direction) { return xfiReadIntValue(grid, "Direction", direction); }
// xfSetExtrusion multiplies by NumI and NumJ for types 2 and 3, so they have to be set before it.
// Changing them afterwards leaves the stored extrusion array as it was.
int xfSetNumI(hid_t grid, int numI) { return xfiWriteIntValue(grid, "NumI", numI); }
int xfGetNumI(hid_t grid, int* numI) { return xfiReadIntValue(grid, "NumI", numI); }
int xfSetNumJ(hid_t grid, int numJ) { return xfiWriteIntValue(grid, "NumJ", numJ); }
int xfGetNumJ(hid_t grid, int* numJ) { return xfiReadIntValue(grid, "NumJ", numJ); }
int xfSetNumK(hid_t grid, int numK) { return xfiWriteIntValue(grid, "NumK", numK); }
int xfGetNumK(hid_t grid, int* numK) { return xfiReadIntValue(grid, "NumK", numK); }

// The three coordinates share one attribute, so they are present or missing together and a single
// probe in xfOriginExists covers them.
int xfSetOrigin(hid_t grid, double x, double y, double z) {
  const double origin[3] = {x, y, z};
  return xfiWriteDoubleAttribute(grid, "Origin", 3, origin);
}
int xfGetOrigin(hid_t grid, double* x, double* y, double* z) {
  // Read into a local array first, so that x, y and z keep their old values when the read fails.
  double origin[3];
  const int status = xfiReadDoubleAttribute(grid, "Origin", 3, origin);
  if (status < 0) return status;
  *x = origin[0];
  *y = origin[1];
  *z = origin[2];
  return status;
}
int xfSetBearing(hid_t grid, double bearing) { return xfiWriteDoubleValue(grid, "Bearing", bearing); }
int xfGetBearing(hid_t grid, double* bearing) { return xfiReadDoubleValue(grid, "Bearing", bearing); }
int xfSetDip(hid_t grid, double dip) { return xfiWriteDoubleValue(grid, "Dip", dip); }
int xfGetDip(hid_t grid, double* dip) { return xfiReadDoubleValue(grid, "Dip", dip); }
int xfSetRoll(hid_t grid, double roll) { return xfiWriteDoubleValue(grid, "Roll", roll); }
int xfGetRoll(hid_t grid, double* roll) { return xfiReadDoubleValue(grid, "Roll", roll); }

// The probes let a caller tell an attribute that was never set from one that can't be read; the
// getters report both as a failed read.
int xfOriginExists(hid_t grid, bool* exists) { return xfiAttributeExists(grid, "Origin", exists); }
int xfBearingExists(hid_t grid, bool* exists) { return xfiAttributeExists(grid, "Bearing", exists); }
int xfDipExists(hid_t grid, bool* exists) { return xfiAttributeExists(grid, "Dip", exists); }
int xfRollExists(hid_t grid, bool* exists) { return xfiAttributeExists(grid, "Roll", exists); }
int xfCompOriginExists(hid_t grid, bool* exists) { return xfiAttributeExists(grid, "CompOrigin", exists); }
int xfDirectionExists(hid_t grid, bool* exists) { return xfiAttributeExists(grid, "Direction", exists); }

int xfSetCoordsI(hid_t grid, int n, const double* values) { return writeDoubleArray(grid, "CoordsI", n, values); }
int xfSetCoordsJ(hid_t grid, int n, const double* values) { return writeDoubleArray(grid, "CoordsJ", n, values); }
int xfSetCoordsK(hid_t grid, int n, const double* values) {
  // The number of dimensions is read back from the group, so xfSetNumberOfDimensions must come
  // first. Setting it to 2 later doesn't remove "CoordsK".
  int numDimensions = 0;
  const int status = xfGetNumberOfDimensions(grid, &numDimensions);
  if (status < 0) return status;
  if (numDimensions != 3) return XF_GRID_DIMENSIONS;
  return writeDoubleArray(grid, "CoordsK", n, values);
}
int xfGetCoordsI(hid_t grid, int n, double* values) { return readDoubleArray(grid, "CoordsI", n, values); }
int xfGetCoordsJ(hid_t grid, int n, double* values) { return readDoubleArray(grid, "CoordsJ", n, values); }
// Unlike the setter, this doesn't look at "Numdimensions"; only the array itself decides whether
// the read works.
int xfGetCoordsK(hid_t grid, int n, double* values) { return readDoubleArray(grid, "CoordsK", n, values); }

int xfSetExtrusion(hid_t grid, int layers, int n, const double* values) {
  int expected = 0;
  const int check = expectedExtrusionCount(grid, layers, &expected);
  if (check < 0) return check;
  // The match is exact: type 3 with NumI = 4, NumJ = 3 and 2 layers refuses 23 and 25 values
  // alike.
  if (n != expected) return XF_EXTRUSION_COUNT;
  // Values before their layer count, so that a failure leaves no count without values behind it.
  const int written = writeDoubleArray(grid, "Extrudevals", n, values);
  if (written < 0) return written;
  const int status = xfiWriteIntValue(grid, "Extrudelayers", layers);
  // Unlinks the new array so that a retry can create it again, since HDF5 won't create a dataset
  // under a name already in use. The failed count write is what gets returned, whatever the
  // unlinking gives.
  if (status < 0) H5Ldelete(grid, "Extrudevals", H5P_DEFAULT);
  return status;
}
int xfGetExtrusionLayerCount(hid_t grid, int* layers) { return xfiReadIntValue(grid, "Extrudelayers", layers); }
int xfGetExtrusionValues(hid_t grid, int n, double* values) {
  return readDoubleArray(grid, "Extrudevals", n, values);
}
