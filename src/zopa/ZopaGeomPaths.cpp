/*
 * Appends particle locations to an HDF5 group one time step at a time and reads slabs of them
 * back. Creating the group stores the compression and the null value, which the first step reads
 * to lay out its datasets, so both must be there before a step is written. A step checks and if
 * needed widens the locations, appends the time, then the locations, and updates the range
 * attributes last, undoing its work on failure. The location readers turn 1-based times and paths
 * into 0-based slabs and take d from the stored extent, so they fail until a first step exists.
 */
#include "zopa/ZopaGeomPaths.h"

#include "zopa/CreateProps.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaAppend.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaRollback.h"
#include "zopa/ZopaSlabs.h"
#include "zopa/ZopaState.h"
#include "zopa/ZopaStringArrays.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr char kTimes[] = "Times";
constexpr char kLocations[] = "Locations";
constexpr char kMins[] = "GeompathMins";
constexpr char kMaxs[] = "GeompathMaxs";
constexpr char kNull[] = "GeompathNullvalue";

int failWith(const char* message, int status) {
  xfiAddErrorMessage(message);
  return status;
}

// The running range of every coordinate: the stored one, or an empty range for a first step.
struct PathRange {
  // Whether both attributes existed before the step. writeRange goes by it to overwrite or create
  // them and, on failure, to restore or delete them.
  bool stored = false;
  std::vector<double> mins;
  std::vector<double> maxs;
};

// One attribute without the other is refused, since there is no full range to carry on. With
// neither, the start values let the first location set both ends: a first x of -5 gives a minimum
// and a maximum of -5.
int readRange(hid_t group, int d, PathRange* range) {
  bool hasMins = false;
  bool hasMaxs = false;
  xfiAttributeExists(group, kMins, &hasMins);
  xfiAttributeExists(group, kMaxs, &hasMaxs);
  if (hasMins != hasMaxs) return failWith("Error-Inconsistend mins and maxes of Geometric Paths", XF_FAILURE);
  range->stored = hasMins;
  range->mins.assign(d, std::numeric_limits<double>::max());
  // The negated maximum is the lowest double. numeric_limits min() is the smallest positive normal
  // value, so coordinates that are all negative would leave it standing as a false maximum.
  range->maxs.assign(d, -std::numeric_limits<double>::max());
  if (!hasMins) return 0;
  int status = xfiReadDoubleAttribute(group, kMins, d, range->mins.data());
  if (status >= 0) status = xfiReadDoubleAttribute(group, kMaxs, d, range->maxs.data());
  return status;
}

// H5Awrite takes no count: it reads as many values as the attribute holds, so the vector must be
// at least that long.
int overwriteDoubles(hid_t group, const char* name, const std::vector<double>& values) {
  H5Handle attribute = h5OpenAttribute(group, name);
  if (!attribute.valid()) return static_cast<int>(attribute.get());
  return H5Awrite(attribute.get(), H5T_NATIVE_DOUBLE, values.data());
}

// Writes the new range; on failure the attributes are put back as they were before the step.
int writeRange(hid_t group, const PathRange& before, const PathRange& after) {
  const int d = static_cast<int>(after.mins.size());
  int status;
  if (before.stored) {
    status = overwriteDoubles(group, kMins, after.mins);
    if (status >= 0) status = overwriteDoubles(group, kMaxs, after.maxs);
  } else {
    status = xfiWriteDoubleAttribute(group, kMins, d, after.mins.data());
    if (status >= 0) status = xfiWriteDoubleAttribute(group, kMaxs, d, after.maxs.data());
  }
  if (status >= 0) return status;
  // Undoing can fail in its turn, for instance when deleting a maximum that was never created.
  // Those errors are kept quiet and the status of the first failure is returned.
  XfErrorsOff quiet;
  if (before.stored) {
    overwriteDoubles(group, kMins, before.mins);
    overwriteDoubles(group, kMaxs, before.maxs);
  } else {
    H5Adelete(group, kMins);
    H5Adelete(group, kMaxs);
  }
  return status;
}

// Refuses a step that doesn't fit the stored locations; widens them for more paths (the earlier steps
// read the null value there). 0 or -1 with a message.
int fitLocations(hid_t group, int d, int p) {
  H5Handle dataset = h5OpenDataset(group, kLocations);
  H5Handle space = h5DatasetSpace(dataset.get());
  if (!space.valid() || H5Sis_simple(space.get()) <= 0)
    return failWith("Error-Geometric Paths data is not simple", XF_FAILURE);
  std::vector<hsize_t> dims;
  if (!xfiSimpleExtent(space.get(), &dims, nullptr) || static_cast<int>(dims.size()) != d || dims.size() != 3)
    return failWith("Error-Can't get Geometric Paths data info", XF_FAILURE);
  const hsize_t paths = static_cast<hsize_t>(p);
  if (paths < dims[1]) return failWith("Error-Can't reduce the number of Geometric Paths", XF_FAILURE);
  // With stored extents 4 × 10 × 3, p = 8 was refused above, p = 10 changes nothing and p = 12
  // widens to 4 × 12 × 3. The time extent stays at 4, because the append adds the new step.
  if (paths == dims[1]) return 0;
  dims[1] = paths;
  if (H5Dset_extent(dataset.get(), dims.data()) < 0)
    return failWith("Error-Can't extend the space of the Geometric Paths", XF_FAILURE);
  return 0;
}

int createTimes(hid_t group, double time, int compression) {
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, true, compression);
  // HDF5 lets a dataset grow past its first size only when it is chunked, so the unlimited
  // dimension comes with chunks of 10 times.
  xfiSetCreateDim(&props, 0, 1, H5S_UNLIMITED, 10);
  const int status = xfiCreateDoubleDataset(group, kTimes, props, &time);
  return status < 0 ? failWith("Error-Unable to write Geometric Path times", status) : status;
}

// The null value becomes the fill value, which is why paths added later read as null in earlier
// steps. HDF5 fixes the fill when the dataset is created, so the value has to be read first.
int createLocations(hid_t group, int d, int p, const double* locations, int compression) {
  double nullValue = 0.0;
  const int read = xfiReadDoubleValue(group, kNull, &nullValue);
  if (read < 0) return failWith("Error-Unable to read Geometric Path NullValue", read);
  XfCreateProps props;
  xfiInitCreateProps(&props, 3, true, compression);
  xfiSetCreateDim(&props, 0, 1, H5S_UNLIMITED, 1);
  // Paths are unlimited as well, because fitLocations widens this dimension. d is fixed and as
  // wide as its chunk, so the coordinates of one location stay in one chunk.
  xfiSetCreateDim(&props, 1, static_cast<hsize_t>(p), H5S_UNLIMITED, 20);
  xfiSetCreateDim(&props, 2, static_cast<hsize_t>(d), static_cast<hsize_t>(d), static_cast<hsize_t>(d));
  xfiSetFillValue(&props, H5T_NATIVE_DOUBLE, &nullValue);
  return xfiCreateDoubleDataset(group, kLocations, props, locations);
}

// The query's own status is replaced by XF_FAILURE, so callers can't tell a dataset that won't
// open from one of the wrong rank.
int dimensionalityOrMessage(hid_t group, int* d) {
  const int status = xfGetPathDimensionality(group, d);
  return status < 0 ? failWith("Error-Unable to get particle dimensionality", XF_FAILURE) : status;
}

// The extent of one dimension of a dataset of the wanted rank.
int extentOf(hid_t group, const char* name, int rank, int dimension, int* extent) {
  H5Handle dataset = h5OpenDataset(group, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr)) return XF_BAD_DATASPACE;
  // The rank is compared before dims is indexed, so a dataset of lower rank can't cause a read
  // past the end of the vector.
  if (static_cast<int>(dims.size()) != rank) return XF_FAILURE;
  *extent = static_cast<int>(dims[dimension]);
  return 1;
}

// hsize_t is unsigned and a negative number becomes a huge one, so the 1-based times and paths
// must be at least 1 before 1 is taken off.
hsize_t hsizeOf(int n) { return static_cast<hsize_t>(n); }

}  // namespace

// Once the group is created its identifier stays in *group and isn't closed here when a later
// write fails, so the caller still has it to close.
int xfCreateGeometricPathGroup(hid_t loc, const char* path, const char* guid, int compression, hid_t* group,
                               double nullValue) {
  *group = xfiCreateGroupOfType(loc, path, XF_GEOMETRIC_PATHS);
  if (*group < 0) return failWith("Failure creating Geometric Path Group", static_cast<int>(*group));
  int status = xfiWriteStringDataset(*group, "Guid", guid);
  if (status < 0) return failWith("Failure writing GUID for Geometric Path Group", status);
  status = xfiWriteIntValue(*group, "GeompathCompression", compression);
  if (status < 0) return failWith("Failure writing compression type for Geometric Path Group", status);
  status = xfiWriteDoubleValue(*group, kNull, nullValue);
  if (status < 0) return failWith("Failure writing NULLVALUE for Geometric Path Group", status);
  return status;
}

// Undoing is shared out: the rollback object covers the two datasets, writeRange its own
// attributes. With the range written last, a failed dataset write has no attribute to put back.
int xfWriteParticleTimestep(hid_t group, int d, double time, int p, const double* locations) {
  if (p < 1) return failWith("Error-Trying to save a timestep with 0 Geometric Paths", XF_FAILURE);
  int compression = -1;
  const int read = xfiReadIntValue(group, "GeompathCompression", &compression);
  if (read < 0) return read;
  // Made before fitLocations, which may already widen the stored dataset, so that later failures
  // can go back to the earlier state. The compression read above changes nothing and needs no
  // undo.
  const XfStepRollback before(group, {kLocations, kTimes});

  // Every check runs before the first write.
  const bool hasLocations = before.existed(kLocations);
  if (hasLocations && fitLocations(group, d, p) < 0) return before.undo(XF_FAILURE);
  PathRange oldRange;
  const int ranged = readRange(group, d, &oldRange);
  if (ranged < 0) return before.undo(ranged);
  PathRange newRange = oldRange;
  // Locations come path by path, so i % d is the coordinate: with d = 3, i = 7 is the y of the
  // third path.
  for (int i = 0; i < p * d; ++i) {
    const int k = i % d;
    newRange.mins[k] = std::min(newRange.mins[k], locations[i]);
    newRange.maxs[k] = std::max(newRange.maxs[k], locations[i]);
  }

  // A dataset that is missing is created with this step's data already in it; otherwise the data
  // is appended.
  int status = before.existed(kTimes) ? xfiAppendDoubles1D(group, kTimes, 1, &time)
                                      : createTimes(group, time, compression);
  if (status < 0) return before.undo(status);
  status = hasLocations ? xfiAppendDoubleBlock3D(group, kLocations, 1, p, d, locations)
                        : createLocations(group, d, p, locations, compression);
  if (status < 0) return before.undo(status);
  if (writeRange(group, oldRange, newRange) < 0)
    return before.undo(failWith("Error-Can't setup mins and maxes of Geometric Paths", XF_FAILURE));
  return status;
}

int xfGetPathNullValue(hid_t group, double* nullValue) { return xfiReadDoubleValue(group, kNull, nullValue); }
int xfGetNumberOfPaths(hid_t group, int* numPaths) { return extentOf(group, kLocations, 3, 1, numPaths); }
int xfGetNumberOfPathTimes(hid_t group, int* numTimes) { return extentOf(group, kTimes, 1, 0, numTimes); }
int xfGetPathDimensionality(hid_t group, int* d) { return extentOf(group, kLocations, 3, 2, d); }
int xfGetPathTimes(hid_t group, int numTimes, double* times) {
  return xfReadDoubleArray(group, kTimes, numTimes, times);
}

// With d = 3, time 3, firstPath 5 and numPaths 2 select start {2, 4, 0} and count {1, 2, 3}, so
// locations must have room for 6 doubles.
int xfReadPathLocationsAtTime(hid_t group, int time, int firstPath, int numPaths, double* locations) {
  int d = 0;
  if (dimensionalityOrMessage(group, &d) < 0) return XF_FAILURE;
  const hsize_t start[3] = {hsizeOf(time - 1), hsizeOf(firstPath - 1), 0};
  const hsize_t count[3] = {1, hsizeOf(numPaths), hsizeOf(d)};
  return xfiReadDoubleSlab3D(group, kLocations, start, count, locations);
}

// Path 2 over 4 times from time 1 gives start {0, 1, 0} and count {4, 1, 3}: 12 doubles, one
// location after the other in time.
int xfReadPathLocationsForParticle(hid_t group, int path, int firstTime, int numTimes, double* locations) {
  int d = 0;
  if (dimensionalityOrMessage(group, &d) < 0) return XF_FAILURE;
  const hsize_t start[3] = {hsizeOf(firstTime - 1), hsizeOf(path - 1), 0};
  const hsize_t count[3] = {hsizeOf(numTimes), 1, hsizeOf(d)};
  return xfiReadDoubleSlab3D(group, kLocations, start, count, locations);
}

int xfReadPathLocationsForParticles(hid_t group, int k, const int* paths, int firstTime, int numTimes,
                                    double* locations) {
  int d = 0;
  if (dimensionalityOrMessage(group, &d) < 0) return XF_FAILURE;
  // The selection is one block per listed path, described by parallel arrays of k entries: the
  // same times and the full width d for all, with only the path start differing. locations needs
  // room for k × numTimes × d doubles. For paths {5, 2} the values of path 2 come first within a
  // time.
  const size_t n = static_cast<size_t>(std::max(k, 0));
  const std::vector<hsize_t> timeStarts(n, hsizeOf(firstTime - 1));
  const std::vector<hsize_t> timeCounts(n, hsizeOf(numTimes));
  std::vector<hsize_t> pathStarts(n);
  for (size_t i = 0; i < n; ++i) pathStarts[i] = hsizeOf(paths[i] - 1);
  const std::vector<hsize_t> ones(n, 1);
  const std::vector<hsize_t> zeros(n, 0);
  const std::vector<hsize_t> widths(n, hsizeOf(d));
  return xfiReadDoublePoints3D(group, kLocations, k, timeStarts.data(), timeCounts.data(), pathStarts.data(),
                               ones.data(), zeros.data(), widths.data(), locations);
}
