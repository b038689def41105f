/*
 * Creates and opens the groups that datasets are written into, and stores the small attributes
 * that describe them. xfSetupToWriteDatasets is the broad entry point: it opens or creates the
 * file, finds or creates the container with the matching "Guid", and returns both ids for the
 * caller to close. The dataset creators then add a typed group with units, time units and
 * compression level below such a container. The remaining functions read and write optional
 * attributes on an open dataset group. Group ids handed out are owned by the caller, and failures
 * come back as negative codes.
 */
#include "zopa/ZopaDatasets.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"
#include "zopa/ZopaStringArrays.h"

#include <vector>

namespace {

// An upper bound only: readGuidFrom refuses longer text and lets shorter text through.
constexpr size_t kGuidLength = 36;

// On success the open id is returned and also stored in *group. If an attribute cannot be written,
// the group is closed and *group receives the error code, so the caller has nothing to close.
hid_t createDatasetGroup(hid_t loc, const char* path, const char* type, const char* units, const char* timeUnits,
                         int compression, hid_t* group) {
  const std::string text(path);
  const size_t slash = text.find('/');
  bool exists = false;
  {
    // A missing group is the usual case here, so HDF5 error reporting is off for the test. The
    // block also ends the temporary handle before the link is deleted.
    XfErrorsOff probe;
    H5Handle existing = h5OpenGroup(loc, path);
    exists = existing.valid();
  }
  if (exists && slash != std::string::npos) {
    // The path is split at its first slash: for "Datasets/Run/Depth" the group "Datasets" is
    // opened and "Run/Depth" is deleted relative to it. A path without a slash skips the deletion.
    H5Handle first = h5OpenGroup(loc, text.substr(0, slash).c_str());
    if (first.valid()) H5Ldelete(first.get(), text.substr(slash + 1).c_str(), H5P_DEFAULT);
  }
  *group = xfiCreateGroupOfType(loc, path, type);
  if (*group < 0) return *group;
  int status = xfiWriteStringAttribute(*group, "TimeUnits", timeUnits);
  if (status >= 0) status = xfiWriteStringAttribute(*group, "DatasetUnits", units);
  // The level is only recorded here; this function creates no dataset to apply it to.
  if (status >= 0) status = xfiWriteIntAttribute(*group, "DatasetCompression", 1, &compression);
  if (status < 0) {
    H5Gclose(*group);
    *group = status;
    return status;
  }
  return *group;
}

// The name may be a path, which lets xfOpenDatasetsGroup read a GUID from a subgroup. *guid
// changes only on success.
int readGuidFrom(hid_t loc, const char* name, std::string* guid) {
  std::string text;
  const int status = xfiReadStringDataset(loc, name, &text);
  if (status < 0) return status;
  if (text.size() > kGuidLength) return XF_BAD_DATASET;
  *guid = text;
  return status;
}

// Returns an open container or a negative code. If "Guid" cannot be written the group is closed
// again, because containerMatches could not recognise such a container later.
hid_t createContainer(hid_t file, const char* path, const char* guid) {
  const hid_t group = xfiCreateGroupOfType(file, path, XF_MULTI_DATASETS);
  if (group < 0) return group;
  if (xfiWriteStringDataset(group, "Guid", guid) < 0) {
    H5Gclose(group);
    return XF_FAILURE;
  }
  return group;
}

// The type is tested first, so "Guid" is read only from a real container. The comparison is exact,
// so a difference in letter case is a mismatch.
bool containerMatches(hid_t group, const char* guid) {
  std::string stored;
  return xfiGroupIsOfType(group, XF_MULTI_DATASETS) && xfReadGuid(group, &stored) >= 0 && stored == guid;
}

// Stops at the first failure, when outputs earlier in the list may already be filled. The callers
// treat the whole set as failed in that case.
int readIntAttributes(hid_t group, std::initializer_list<std::pair<const char*, int*>> attributes) {
  int status = 0;
  for (const auto& [name, value] : attributes) {
    status = xfiReadIntAttribute(group, name, 1, value);
    if (status < 0) return status;
  }
  return status;
}

// Writes in list order and stops at the first failure; attributes written before it stay in the
// file.
int writeIntAttributes(hid_t group, std::initializer_list<std::pair<const char*, int>> attributes) {
  int status = 0;
  for (const auto& [name, value] : attributes) {
    status = xfiWriteIntAttribute(group, name, 1, &value);
    if (status < 0) return status;
  }
  return status;
}

}  // namespace

hid_t xfCreateMultiDatasetsGroup(hid_t loc, const char* path, const char* guid, hid_t* group) {
  *group = xfiCreateGroupOfType(loc, path, XF_MULTI_DATASETS);
  if (*group < 0) return *group;
  const int status = xfiWriteStringDataset(*group, "Guid", guid);
  // After a failure *group holds the error code instead of an id that has already been closed.
  if (status < 0) {
    H5Gclose(*group);
    *group = status;
  }
  return *group;
}

int xfReadGuid(hid_t group, std::string* guid) { return readGuidFrom(group, "Guid", guid); }

// Tries to open the group first and creates it only when that fails. HDF5 errors are silenced for
// the attempt, since a mesh or grid without datasets yet is normal.
hid_t xfOpenDatasetsGroup(hid_t meshOrGrid, hid_t* group) {
  if (!xfiGroupIsOfType(meshOrGrid, XF_MESH) && !xfiGroupIsOfType(meshOrGrid, XF_GRID)) return XF_FAILURE;
  {
    XfErrorsOff probe;
    *group = H5Gopen2(meshOrGrid, "Datasets", H5P_DEFAULT);
  }
  if (*group > 0) return *group;
  std::string guid;
  // The new container takes its GUID from the mesh or grid. An object without a readable GUID
  // still gets a container, but no "Guid" is written to it.
  const bool hasGuid = readGuidFrom(meshOrGrid, "PROPERTIES/Guid", &guid) >= 0;
  *group = xfiCreateGroupOfType(meshOrGrid, "Datasets", XF_MULTI_DATASETS);
  if (*group >= 0 && hasGuid) xfiWriteStringDataset(*group, "Guid", guid);
  return *group;
}

// Collects all names before deleting anything, because each deletion shifts the indices. With
// members A, B and C, deleting index 0 moves B into its place, and a loop going on to index 1
// would skip B. Attributes are not links, so those on the group itself remain.
int xfiRemoveAllMembers(hid_t group) {
  H5G_info_t info;
  if (H5Gget_info(group, &info) < 0) return XF_FAILURE;
  std::vector<std::string> names;
  for (hsize_t i = 0; i < info.nlinks; ++i) {
    const ssize_t length = H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, nullptr, 0, H5P_DEFAULT);
    if (length < 0) return static_cast<int>(length);
    // The first call returned the length without the terminator. For "Guid" that is 4, so the
    // buffer has 5 characters and is cut back to 4 after the second call.
    std::string name(static_cast<size_t>(length) + 1, '\0');
    H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, name.data(), name.size(), H5P_DEFAULT);
    name.resize(static_cast<size_t>(length));
    names.push_back(std::move(name));
  }
  for (const std::string& name : names)
    if (H5Ldelete(group, name.c_str(), H5P_DEFAULT) < 0) return XF_FAILURE;
  return 1;
}

// The outputs are set only on the two success paths. With a subPath the returned group is that
// subgroup and the container closes on return; without one it is the container itself.
int xfSetupToWriteDatasets(const char* fileName, const char* containerPath, const char* subPath, const char* guid,
                           int mode, hid_t* fileId, hid_t* group) {
  bool fresh = mode == XF_SETUP_NEW_FILE;
  hid_t file = -1;
  // If the file cannot be opened, every mode continues as for a new file.
  if (!fresh && xfOpenFile(fileName, false, &file) < 0) fresh = true;
  H5Handle container;
  if (fresh) {
    const hid_t created = xfCreateFile(fileName, &file, true);
    if (created < 0) return static_cast<int>(created);
    container = H5Handle(createContainer(file, containerPath, guid), H5Gclose);
  } else {
    hid_t existing;
    {
      XfErrorsOff probe;
      existing = H5Gopen2(file, containerPath, H5P_DEFAULT);
    }
    if (existing >= 0) {
      container = H5Handle(existing, H5Gclose);
      // Dropping the handle makes the container invalid, so a group of another type or with
      // another GUID ends in XF_FAILURE below instead of being written to.
      if (!containerMatches(existing, guid)) container = H5Handle();
    } else {
      container = H5Handle(createContainer(file, containerPath, guid), H5Gclose);
    }
  }
  if (!container.valid()) {
    xfCloseFile(file);
    return XF_FAILURE;
  }
  if (subPath && *subPath) {
    hid_t sub = -1;
    bool existed = false;
    // A container created in a new file has no subgroups, so the lookup is needed only for a file
    // that was opened.
    if (!fresh) {
      XfErrorsOff probe;
      sub = H5Gopen2(container.get(), subPath, H5P_DEFAULT);
      existed = sub >= 0;
    }
    if (sub < 0) sub = xfiCreateGroupOfType(container.get(), subPath, XF_GENERIC);
    // Only a subgroup that was already there is emptied, and only in replace mode; other modes
    // keep its members.
    if (sub < 0 || (existed && mode == XF_SETUP_REPLACE && xfiRemoveAllMembers(sub) < 0)) {
      if (sub >= 0) H5Gclose(sub);
      // The container must close before the file. xfCloseFile closes every object still open in
      // the file, and the handle would otherwise close its id a second time on return.
      container.close();
      xfCloseFile(file);
      return XF_FAILURE;
    }
    *fileId = file;
    *group = sub;
    return 1;
  }
  if (mode == XF_SETUP_REPLACE && !fresh) {
    // "Guid" is itself a member of the container, so emptying the group deletes it. It has to be
    // written again, or containerMatches would refuse this container next time.
    if (xfiRemoveAllMembers(container.get()) < 0 || xfiWriteStringDataset(container.get(), "Guid", guid) < 0) {
      container.close();
      xfCloseFile(file);
      return XF_FAILURE;
    }
  }
  *fileId = file;
  *group = container.release();
  return 1;
}

hid_t xfCreateScalarDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group) {
  return createDatasetGroup(loc, path, XF_DATASET_SCALAR, units, timeUnits, compression, group);
}

hid_t xfCreateVectorDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group) {
  return createDatasetGroup(loc, path, XF_DATASET_VECTOR, units, timeUnits, compression, group);
}

// The fill value is only recorded as an attribute on the new group; "Values" is not created here.
int xfCreateScalarDatasetExtendable(hid_t loc, const char* path, const char* units, const char* timeUnits,
                                    float fillValue, int compression, hid_t* group) {
  if (xfCreateScalarDataset(loc, path, units, timeUnits, compression, group) < 0) return XF_FAILURE;
  if (xfiWriteFloatAttribute(*group, "DatasetExtendFillValue", 1, &fillValue) < 0) {
    xfiAddErrorMessage("Error: couldn't add the fill value to this stupid data set");
    return XF_FAILURE;
  }
  return 1;
}

// Changes the second extent of "Values" and keeps the number of steps. Extents {10, 500} become
// {10, 800} for a count of 800 and stay the same for 300. HDF5 allows this only for a chunked
// dataset within its maximum extents. Success is any non-negative status, not necessarily 1.
int xfExtendScalarDataset(hid_t group, int newNumValues) {
  H5Handle values = h5OpenDataset(group, "Values");
  if (!values.valid()) {
    xfiAddErrorMessage("Error: couldn't extend this stupid data set");
    return XF_FAILURE;
  }
  H5Handle space = h5DatasetSpace(values.get());
  if (!space.valid() || H5Sis_simple(space.get()) <= 0) {
    xfiAddErrorMessage("Error-Dataset Values are not simple");
    return XF_FAILURE;
  }
  hsize_t dims[2];
  // The rank is tested first because dims has room for two sizes and the second call writes one
  // for each dimension.
  if (H5Sget_simple_extent_ndims(space.get()) != 2 || H5Sget_simple_extent_dims(space.get(), dims, nullptr) < 0) {
    xfiAddErrorMessage("Error-Can't get dataset info or rank is wrong");
    return XF_FAILURE;
  }
  // Widening never narrows: a smaller count leaves the values as they are.
  if (static_cast<hsize_t>(newNumValues) > dims[1]) dims[1] = static_cast<hsize_t>(newNumValues);
  const herr_t status = H5Dset_extent(values.get(), dims);
  if (status < 0) xfiAddErrorMessage("Error-Can't extend the space of the Data Set");
  return status;
}

int xfWriteReftime(hid_t group, double reftime) { return xfiWriteDoubleAttribute(group, "Reftime", 1, &reftime); }
int xfReftimeExists(hid_t group, bool* exists) { return xfiAttributeExists(group, "Reftime", exists); }
int xfReadReftime(hid_t group, double* reftime) { return xfiReadDoubleAttribute(group, "Reftime", 1, reftime); }

int xfSetDatasetLocation(hid_t group, int location) {
  return writeIntAttributes(group, {{"DatasetLocation", location}});
}
int xfSetDatasetLocationIJ(hid_t group, int i, int j) {
  return writeIntAttributes(group, {{"DatasetLocationI", i}, {"DatasetLocationJ", j}});
}
int xfSetDatasetLocationIJK(hid_t group, int i, int j, int k) {
  return writeIntAttributes(group, {{"DatasetLocationI", i}, {"DatasetLocationJ", j}, {"DatasetLocationK", k}});
}
int xfGetDatasetLocation(hid_t group, int* location) { return readIntAttributes(group, {{"DatasetLocation", location}}); }
int xfGetDatasetLocationIJ(hid_t group, int* i, int* j) {
  return readIntAttributes(group, {{"DatasetLocationI", i}, {"DatasetLocationJ", j}});
}
int xfGetDatasetLocationIJK(hid_t group, int* i, int* j, int* k) {
  return readIntAttributes(group, {{"DatasetLocationI", i}, {"DatasetLocationJ", j}, {"DatasetLocationK", k}});
}

int xfSetLocalCoords(hid_t group) { return writeIntAttributes(group, {{"LocalCoords", 1}}); }

// When the attribute cannot be read, *local is false and the negative status is returned as well,
// so a caller can treat absence as "not local".
int xfGetLocalCoords(hid_t group, bool* local) {
  int value = 0;
  const int status = xfiReadIntAttribute(group, "LocalCoords", 1, &value);
  *local = status >= 0 && value == 1;
  return status;
}
